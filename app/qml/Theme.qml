pragma Singleton
import QtQuick
import HumbleCrown.Bridge

// The game's one look: colours, type, sizes and the pairs of colours text is drawn in.
QtObject {
    // The phone screen the layouts are drawn for; other sizes scale it.
    readonly property int designWidth: 540
    readonly property int designHeight: 960
    // Pixels per design pixel that pictures are drawn with: the stage's scale at start, rounded
    // up, so that they stay sharp on a large screen and a resize never draws them again.
    readonly property real rasterScale: Bridge.rasterScale

    // The raster size of a picture of w x h in the design layout. Pictures take their raster
    // from the sizes they are designed at, never from a size the layout is still settling.
    function raster(w, h) {
        return Qt.size(Math.round(w * rasterScale), Math.round(h * rasterScale))
    }

    // Wood and leather for backgrounds, parchment for text and cards, gold for accents.
    readonly property color woodDark: "#1a110b"
    readonly property color wood: "#2b1d14"
    readonly property color woodLight: "#3d2a1b"
    readonly property color leather: "#4a3020"
    readonly property color leatherDark: "#33210f"
    readonly property color parchment: Qt.rgba(0.968, 0.894, 0.8, 1)
    readonly property color parchmentDark: "#e2c9a6"
    readonly property color inactiveText: Qt.rgba(0.59, 0.49, 0.41, 1)
    readonly property color ink: "#2b1d14"
    readonly property color inkSoft: "#6b5443"
    readonly property color gold: "#d4a546"
    readonly property color goldBright: "#f0c96a"
    readonly property color goldDark: "#8a6420"
    readonly property color danger: "#e07a5f"
    readonly property color dangerDark: "#7a2b1c"
    readonly property color success: "#9cc47a"
    // Gains and losses written in ink on parchment (the day's chronicle).
    readonly property color gainInk: "#2e5e1f"
    readonly property color lossInk: "#8e2a17"
    readonly property color overlay: Qt.rgba(0.05, 0.03, 0.02, 0.72)

    // Linux Libertine for reading, EB Garamond for titles; both are bundled with the game, the
    // title face in a copy whose digits are lining figures, so a heading's 1 never reads as I.
    readonly property string textFamily: "Linux Libertine O"
    readonly property string displayFamily: "EB Garamond Lining"
    readonly property int titleSize: 64
    readonly property int headingSize: 32
    readonly property int bodySize: 24
    readonly property int smallSize: 19

    // A finger needs at least 48 px at the design size; controls use a little more.
    readonly property int touchTarget: 56
    readonly property int spacing: 16
    readonly property int radius: 10
    readonly property int border: 2

    // Every pair of text colour and background the controls draw, with its least contrast.
    readonly property var contrastPairs: [
        { name: "text on wood", fg: parchment, bg: wood },
        { name: "text on dark wood", fg: parchment, bg: woodDark },
        { name: "text on leather", fg: parchment, bg: leather },
        { name: "inactive text on dark wood", fg: inactiveText, bg: woodDark },
        { name: "gold title on wood", fg: gold, bg: wood },
        { name: "gold title on leather", fg: gold, bg: leather },
        { name: "button text on gold", fg: ink, bg: gold },
        { name: "button text on pressed gold", fg: ink, bg: goldBright },
        { name: "disabled button text", fg: inactiveText, bg: woodDark },
        { name: "danger button text", fg: parchment, bg: dangerDark },
        { name: "ink on parchment", fg: ink, bg: parchment },
        { name: "soft ink on parchment", fg: inkSoft, bg: parchment },
        { name: "ink on dark parchment", fg: ink, bg: parchmentDark },
        { name: "warning on wood", fg: danger, bg: wood },
        { name: "good news on wood", fg: success, bg: wood },
        { name: "good news on dark wood", fg: success, bg: woodDark },
        { name: "warning on dark wood", fg: danger, bg: woodDark },
        { name: "gain on parchment", fg: gainInk, bg: parchment },
        { name: "loss on parchment", fg: lossInk, bg: parchment },
        { name: "gain on dark parchment", fg: gainInk, bg: parchmentDark },
        { name: "loss on dark parchment", fg: lossInk, bg: parchmentDark },
        { name: "gold on dark leather", fg: gold, bg: leatherDark },
        { name: "gold on light wood", fg: gold, bg: woodLight },
        { name: "gold on dark wood", fg: gold, bg: woodDark },
        { name: "text on light wood", fg: parchment, bg: woodLight },
        { name: "text on dark leather", fg: parchment, bg: leatherDark },
        { name: "selected tab on dark wood", fg: goldBright, bg: woodDark }
    ]
}
