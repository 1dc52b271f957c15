import QtQuick
import HumbleCrown

// Dark planks behind every screen, drawn once for the design size and stretched to the stage.
// The build draws them at the design size (raw pixels, in the pack of the first screens'
// pictures) and twice it (PNG), which loads far faster than drawing the SVG; a larger screen
// draws the SVG for its own size.
Image {
    readonly property real pixels: Theme.rasterScale * Screen.devicePixelRatio
    source: pixels > 1 && pixels <= 2 ? "qrc:/HumbleCrown/qml/images/wood-2x.png"
                                      : "image://wood/wood.svg"
    fillMode: Image.Stretch
    sourceSize: Theme.raster(Theme.designWidth, Theme.designHeight)
    smooth: true
}
