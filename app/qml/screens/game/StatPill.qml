import QtQuick
import HumbleCrown

// One statistic in the top strip: a dark pill holding the number, its picture on the pill's
// left end. Long numbers shrink to fit.
Item {
    id: root
    required property string nodeId
    property string sprite: ""

    // Room for the number at full size; the top strip shares out what it has by this.
    implicitWidth: icon.width + 4 + number.implicitWidth + 12
    implicitHeight: 48

    Rectangle {
        id: pill
        anchors.verticalCenter: parent.verticalCenter
        x: icon.width / 2
        width: parent.width - x
        height: 36
        radius: height / 2
        color: Theme.woodDark
        border.width: 1
        border.color: Theme.goldDark

        NodeLabel {
            id: number
            nodeId: root.nodeId
            anchors.fill: parent
            anchors.leftMargin: icon.width / 2 + 4
            anchors.rightMargin: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            font.pixelSize: 21
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }
    Image {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        height: 38
        source: root.sprite ? "qrc:/HumbleCrown/icons/" + root.sprite + ".svg" : ""
        sourceSize: Qt.size(width, height)
    }
}
