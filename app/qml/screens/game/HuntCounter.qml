import QtQuick
import HumbleCrown

// A number over the hunting field (the score, the seconds left): a dark pill with its picture
// on the left end, readable over any landscape.
Item {
    id: root
    required property string nodeId
    property string sprite: ""

    implicitWidth: 120
    implicitHeight: 44

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: icon.width / 2
        width: parent.width - x
        height: 34
        radius: height / 2
        color: Qt.rgba(0.1, 0.066, 0.043, 0.85)
        border.width: 1
        border.color: Theme.goldDark
        NodeLabel {
            nodeId: root.nodeId
            anchors.fill: parent
            anchors.leftMargin: icon.width / 2 + 4
            anchors.rightMargin: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            font.pixelSize: 22
            font.weight: Font.DemiBold
            fit: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }
    Image {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        height: 38
        source: root.sprite ? "image://icons/" + root.sprite + ".svg" : ""
        sourceSize: Theme.raster(width, height)
    }
}
