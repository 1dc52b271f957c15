import QtQuick
import HumbleCrown

// Dark planks behind every screen, drawn once for the design size and stretched to the stage.
Image {
    source: "qrc:/HumbleCrown/qml/images/wood.svg"
    fillMode: Image.Stretch
    sourceSize: Theme.raster(Theme.designWidth, Theme.designHeight)
    smooth: true
}
