import QtQuick
import HumbleCrown

// A statistic as the game shows it: its picture and, beside it, a label bound to a ui node.
Row {
    id: root
    required property string nodeId
    // Sprite id of the statistic's picture.
    property string sprite: ""
    property int iconSize: 36
    // The widest the whole row may grow; a longer number shrinks to fit.
    property real maxWidth: 100000
    // The number's label, for its colour and size.
    readonly property alias label: value

    spacing: 10
    Image {
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconSize
        height: root.iconSize
        source: root.sprite ? "image://icons/" + root.sprite + ".svg" : ""
        sourceSize: Theme.raster(width, height)
    }
    NodeLabel {
        id: value
        nodeId: root.nodeId
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.maxWidth - root.iconSize - root.spacing)
        wrapMode: Text.NoWrap
        fit: Text.HorizontalFit
        minimumPixelSize: 12
    }
}
