import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// A dialog bound to a ui node: open while the node and its ancestors are active.
Dialog {
    required property string nodeId
    readonly property var n: Bridge.node(nodeId)

    objectName: nodeId
    open: n.shown
}
