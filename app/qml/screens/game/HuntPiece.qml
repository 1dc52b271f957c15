import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// A thing on the hunt's field where its node puts it: the node's position is its centre in its
// parent's frame (field units, y up), its rotation counter-clockwise, and a mirrored node is
// flipped left to right. Pieces put inside are in this one's own frame (origin at its centre).
Item {
    id: root
    required property string nodeId
    // Screen pixels per field unit at the design size: pictures are drawn for that.
    property real unit: 1
    // Draws the node's sprite over the piece, faded by its colour's alpha.
    property bool picture: true
    default property alias pieces: frame.data
    readonly property var n: Bridge.node(nodeId)

    objectName: nodeId
    visible: n.shown
    width: n.sizeX
    height: n.sizeY
    x: n.posX - width / 2
    y: -n.posY - height / 2
    rotation: -n.rotation
    transform: Scale {
        xScale: root.n.mirrored ? -1 : 1
        origin.x: root.width / 2
    }

    // Under the node's own picture: a trail lies behind its arrow.
    Item {
        id: frame
        x: root.width / 2
        y: root.height / 2
    }
    Image {
        readonly property size raster: Theme.raster(root.width * root.unit,
                                                    root.height * root.unit)
        anchors.fill: parent
        visible: root.picture
        // Loaded once there is a size to draw for, never at the picture's own, and only while
        // shown: the hunt opens without drawing every animal and bow it has.
        source: root.picture && root.n.shown && root.n.sprite && raster.width > 0
                && raster.height > 0 ? "image://icons/" + root.n.sprite + ".svg" : ""
        sourceSize: raster
        opacity: root.n.color.a
        smooth: true
    }
}
