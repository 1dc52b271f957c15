import QtQuick
import QtQuick.Controls
import HumbleCrown
import HumbleCrown.Bridge

// A button bound to a ui node: a tap goes to the node; its caption is the node's "/text" label.
Button {
    id: root
    required property string nodeId
    readonly property var n: Bridge.node(nodeId)
    readonly property string captionId: nodeId + "/text"
    readonly property var caption: Bridge.hasNode(captionId) ? Bridge.node(captionId) : null

    objectName: nodeId
    visible: n.active
    enabled: n.interactable
    implicitHeight: Theme.touchTarget
    implicitWidth: Math.max(220, contentItem.implicitWidth + 48)
    onClicked: n.click()

    contentItem: Text {
        text: root.caption ? root.caption.text : ""
        visible: !root.caption || root.caption.active
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.bold: true
        color: root.enabled ? Theme.woodDark : Theme.inactiveText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Theme.radius
        color: !root.enabled ? Theme.leather : root.down ? Theme.goldDark : Theme.gold
        border.color: Theme.goldDark
        border.width: 2
    }
}
