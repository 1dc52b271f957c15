import QtQuick
import QtTest
import HumbleCrown

TestCase {
    name: "Theme"

    // Relative luminance and contrast ratio as the accessibility guidelines define them.
    function channel(c) {
        return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
    }
    function luminance(col) {
        return 0.2126 * channel(col.r) + 0.7152 * channel(col.g) + 0.0722 * channel(col.b)
    }
    function contrast(a, b) {
        var la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function test_every_text_colour_pair_reads_well() {
        verify(Theme.contrastPairs.length >= 10)
        for (var i = 0; i < Theme.contrastPairs.length; ++i) {
            var p = Theme.contrastPairs[i]
            var ratio = contrast(p.fg, p.bg)
            verify(ratio >= 4.5, p.name + " has contrast " + ratio.toFixed(2) + ", below 4.5")
        }
    }

    function test_the_contrast_formula() {
        compare(contrast(Qt.rgba(0, 0, 0, 1), Qt.rgba(1, 1, 1, 1)).toFixed(1), "21.0")
        compare(contrast(Theme.gold, Theme.gold), 1)
    }

    function test_touch_targets_are_big_enough() {
        verify(Theme.touchTarget >= 48)
    }
}
