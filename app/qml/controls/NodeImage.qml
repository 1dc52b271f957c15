import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// A picture bound to a ui node: the node's sprite, tint and fill from the left.
Item {
    id: root
    required property string nodeId
    readonly property var n: Bridge.node(nodeId)
    // Where sprite ids are looked up: "<spriteBase><sprite>.svg".
    property string spriteBase: "qrc:/HumbleCrown/icons/"

    objectName: nodeId
    visible: n.shown
    clip: true
    Image {
        width: root.width
        height: root.height
        source: root.n.sprite ? root.spriteBase + root.n.sprite + ".svg" : ""
        fillMode: Image.PreserveAspectFit
        sourceSize.width: root.width
        sourceSize.height: root.height
    }
    Rectangle {
        // The unfilled part is covered, as a progress bar would be.
        anchors.right: parent.right
        width: parent.width * (1 - root.n.fill)
        height: parent.height
        color: Theme.woodDark
        opacity: 0.7
        visible: root.n.fill < 1
    }
}
