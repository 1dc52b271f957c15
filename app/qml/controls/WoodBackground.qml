import QtQuick
import HumbleCrown

// Dark planks behind every screen, drawn once for the design size and stretched to the stage.
// The build draws them at the design size (raw pixels) and twice it (PNG), which loads far
// faster than drawing the SVG; a larger screen draws the SVG for its own size.
Image {
    readonly property real pixels: Theme.rasterScale * Screen.devicePixelRatio
    source: "qrc:/HumbleCrown/qml/images/"
            + (pixels <= 1 ? "wood.ppm" : pixels <= 2 ? "wood-2x.png" : "wood.svg")
    fillMode: Image.Stretch
    sourceSize: Theme.raster(Theme.designWidth, Theme.designHeight)
    smooth: true
}
