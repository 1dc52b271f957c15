import QtQuick
import QtQuick.Shapes
import HumbleCrown
import HumbleCrown.Bridge

// A round dial bound to an image node: a gold ring fills clockwise from the top with the
// node's fill, around the node's picture (or a fallback picture when the node has none).
Item {
    id: root
    required property string nodeId
    // The picture in the middle when the node names none.
    property string fallbackSprite: "stat_day"
    // How many marks stand around the ring.
    property int ticks: 24
    readonly property var n: Bridge.node(nodeId)
    // The dial's width in the design layout: its picture is drawn once for it. By default the
    // width it is laid out at.
    property real designSize: width
    // The part of the ring drawn, 0..1: the node's fill.
    property real fill: n.fill
    readonly property real ringWidth: Math.max(4, width * 0.085)
    readonly property real ringRadius: width / 2 - ringWidth / 2 - 5

    objectName: nodeId
    visible: n.shown
    implicitWidth: 76
    implicitHeight: 76

    // The dial's face: a dark disc in a worked gold rim.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.woodDark
        border.width: Theme.border
        border.color: Theme.goldDark
    }
    Shape {
        anchors.fill: parent
        // The empty track of the day.
        ShapePath {
            strokeColor: Theme.leather
            strokeWidth: root.ringWidth
            fillColor: "transparent"
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.ringRadius
                radiusY: root.ringRadius
                startAngle: -90
                sweepAngle: 360
            }
        }
        // The hours already spent.
        ShapePath {
            strokeColor: Theme.gold
            strokeWidth: root.ringWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.ringRadius
                radiusY: root.ringRadius
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, root.fill))
            }
        }
    }
    // Hour marks: the quarters of the day stand out.
    Repeater {
        model: root.ticks
        Item {
            required property int index
            anchors.fill: parent
            rotation: 360 * index / root.ticks
            Rectangle {
                readonly property bool major: parent.index % (root.ticks / 4) === 0
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.height / 2 - root.ringRadius - height / 2
                width: major ? 2 : 1
                height: major ? root.ringWidth + 2 : root.ringWidth * 0.6
                color: Theme.woodDark
                opacity: major ? 0.9 : 0.6
            }
        }
    }
    Image {
        anchors.centerIn: parent
        width: root.width * 0.46
        height: width
        sourceSize: Theme.raster(root.designSize * 0.46, root.designSize * 0.46)
        // Loaded once there is a size to draw for, never at the picture's own large one.
        source: sourceSize.width > 0
                ? "image://icons/" + (root.n.sprite !== "" ? root.n.sprite
                                                                     : root.fallbackSprite) + ".svg"
                : ""
        fillMode: Image.PreserveAspectFit
    }
}
