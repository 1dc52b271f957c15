import QtQuick
import QtQuick.Window
import HumbleCrown

// The game's window: portrait, phone-sized, resizable.
Window {
    id: window
    width: Theme.designWidth
    height: Theme.designHeight
    minimumWidth: 270
    minimumHeight: 480
    visible: true
    title: "Humble Crown"
    color: Theme.woodDark

    GameRoot {
        anchors.fill: parent
    }
}
