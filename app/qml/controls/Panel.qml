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
    Repeater {
        model: 4
        Row {
            required property int index
            readonly property bool horizontal: index < 2
            x: horizontal ? 14 : index === 2 ? 9 : root.width - 7
            y: horizontal ? (index === 0 ? 7 : root.height - 9) : 14
            spacing: 6
            Repeater {
                model: Math.max(0, Math.floor(((parent.horizontal ? root.width : root.height) - 28) / 14))
                Rectangle {
                    width: 8
                    height: 2
                    color: Theme.gold
                    opacity: 0.55
                }
            }
            // Rows lay out horizontally; the side stitches stack by rotating the row.
            rotation: horizontal ? 0 : 90
            transformOrigin: Item.TopLeft
        }
    }
    Text {
        id: heading
        visible: root.title !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacing + 4
        text: root.title
        color: Theme.gold
        font.family: Theme.displayFamily
        font.pixelSize: Theme.headingSize + 4
    }
    Item {
        id: body
        x: root.padding
        y: heading.visible ? heading.y + heading.height + Theme.spacing : root.padding
        width: root.width - 2 * x
        height: root.height - y - root.padding
    }
}
