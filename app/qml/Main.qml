import QtQuick
import QtQuick.Window
import HumbleCrown
import HumbleCrown.Bridge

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
    // The game decides: it ends at once when everything is saved, or asks the player first.
    onClosing: (close) => close.accepted = Bridge.requestClose()

    GameRoot {
        anchors.fill: parent
    }
}
