import QtQuick
import QtQuick.Controls
import HumbleCrown
import HumbleCrown.Bridge

// A drop-down bound to a ui node: its options and choice come from the node.
ComboBox {
    id: root
    required property string nodeId
    readonly property var n: Bridge.node(nodeId)

    objectName: nodeId
    visible: n.active
    model: n.options
    currentIndex: n.value
    implicitHeight: Theme.touchTarget
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    onActivated: index => n.choose(index)
}
