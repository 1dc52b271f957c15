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
    visible: n.active
    from: n.minimum
    to: n.maximum
    value: n.value
    implicitHeight: Theme.touchTarget
    onMoved: n.setValue(value)
}
