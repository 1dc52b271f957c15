import QtQuick
import HumbleCrown

// A leather panel with a stitched gold edge; put content inside, below the optional title.
Rectangle {
    id: root
    property string title: ""
    default property alias content: body.data
    // Space the content may use, below the title.
    readonly property alias body: body
    // Room between the stitched edge and the content.
    property real padding: Theme.spacing * 1.5

    radius: Theme.radius + 4
    color: Theme.leather
    border.color: Theme.goldDark
    border.width: Theme.border
    implicitWidth: 440
    implicitHeight: body.childrenRect.height + body.y + padding + Theme.spacing / 2

    // Stitching: a dashed line just inside the edge.
    readonly property int stitchesAcross: Math.max(0, Math.floor((width - 28) / 14))
    readonly property int stitchesDown: Math.max(0, Math.floor((height - 28) / 14))
    Stitches {
        x: 14
        y: 7
        count: root.stitchesAcross
        color: Theme.gold
        opacity: 0.55
    }
    Stitches {
        x: 14
        y: root.height - 9
        count: root.stitchesAcross
        color: Theme.gold
        opacity: 0.55
    }
    Stitches {
        x: 7
        y: 14
        vertical: true
        count: root.stitchesDown
        color: Theme.gold
        opacity: 0.55
    }
    Stitches {
        x: root.width - 9
        y: 14
        vertical: true
        count: root.stitchesDown
        color: Theme.gold
        opacity: 0.55
    }
    // Built only for a panel with a title: even an empty text loads its face at its size.
    Loader {
        id: heading
        active: root.title !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacing + 4
        sourceComponent: Text {
            text: root.title
            color: Theme.gold
            font.family: Theme.displayFamily
            font.pixelSize: Theme.headingSize + 4
        }
    }
    Item {
        id: body
        x: root.padding
        y: heading.active ? heading.y + heading.height + Theme.spacing : root.padding
        width: root.width - 2 * x
        height: root.height - y - root.padding
    }
}
