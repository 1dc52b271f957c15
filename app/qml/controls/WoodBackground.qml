import QtQuick
import HumbleCrown

// Dark planks behind every screen.
Image {
    source: "qrc:/HumbleCrown/qml/images/wood.svg"
    fillMode: Image.Stretch
    sourceSize: Qt.size(width, height)
    smooth: true
}
