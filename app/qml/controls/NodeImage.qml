import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// A picture bound to a ui node: the node's sprite, tint and fill from the left.
Item {
    id: root
    required property string nodeId
    readonly property var n: Bridge.node(nodeId)
    // Where sprite ids are looked up: "<spriteBase><sprite>.svg".
    property string spriteBase: "image://icons/"
    // The picture's size in the design layout, which its raster is drawn for; by default the
    // size it is laid out at.
    property size pictureSize: Qt.size(width, height)

    objectName: nodeId
    visible: n.shown
    clip: true
    Image {
        // The raster asked for: the image's own sourceSize changes as a picture loads, so the
        // source must not follow that one.
        readonly property size raster: Theme.raster(root.pictureSize.width,
                                                    root.pictureSize.height)
        width: root.width
        height: root.height
        // Nothing is drawn before there is a size to draw for (an empty one means the picture's
        // own, a large one); the source follows the size so that it never loads first.
        source: root.n.sprite && raster.width > 0 && raster.height > 0
                ? root.spriteBase + root.n.sprite + ".svg" : ""
        fillMode: Image.PreserveAspectFit
        sourceSize: raster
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
