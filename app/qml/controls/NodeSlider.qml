import QtQuick
import QtQuick.Controls
import HumbleCrown
import HumbleCrown.Bridge

// A slider bound to a ui node: the player's moves go to the node, the node's value shows.
Slider {
    id: root
    required property string nodeId
    readonly property var n: Bridge.node(nodeId)

    objectName: nodeId
    visible: n.shown
    from: n.minimum
    to: n.maximum
    value: n.value
    implicitHeight: Theme.touchTarget
    implicitWidth: 300
    onMoved: n.setValue(value)

    background: Rectangle {
        x: root.leftPadding
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.availableWidth
        height: 10
        radius: 5
        color: Theme.woodDark
        border.color: Theme.goldDark
        border.width: 1
        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 5
            color: Theme.gold
        }
    }
    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: 34
        height: 34
        radius: 17
        color: root.pressed ? Theme.goldBright : Theme.gold
        border.color: Theme.goldDark
        border.width: Theme.border
    }
}
