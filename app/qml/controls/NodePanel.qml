import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// A container bound to a ui node: shown while the node and all its ancestors are active.
Item {
    required property string nodeId
    readonly property var n: Bridge.node(nodeId)

    objectName: nodeId
    visible: n.shown
}
