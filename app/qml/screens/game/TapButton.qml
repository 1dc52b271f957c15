import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// The clicker's big round button: a gold seal that sinks a little under each tap. Taps count
// on the press, so fast fingers are not lost.
Item {
    id: root
    readonly property var n: Bridge.node("game/shift/cliker/tap")
    readonly property var caption: Bridge.node("game/shift/cliker/tap/text")

    objectName: "game/shift/cliker/tap"
    visible: n.shown
    enabled: n.interactable
    opacity: enabled ? 1 : 0.6

    Medallion {
        id: seal
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.height - caption.height - 8
        height: width
        // The seal is drawn for the largest button the shift screen makes.
        designSize: 380 - caption.height - 8
        pictureScale: 0.6
        sprite: "ui_tap"
        glow: root.enabled
        scale: area.pressed ? 0.94 : 1
        Behavior on scale { NumberAnimation { duration: 60 } }
    }
    Text {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: root.caption.text
        font.family: Theme.displayFamily
        font.pixelSize: Theme.headingSize + 8
        color: Theme.goldBright
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: root.n.click()
    }
}
