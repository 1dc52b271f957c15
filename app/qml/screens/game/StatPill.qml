import QtQuick
import HumbleCrown

// One statistic in the top strip: a dark pill holding the number, its picture on the pill's
// left end and, where the statistic has one, its help stud on the right end. Long numbers
// shrink to fit.
Item {
    id: root
    required property string nodeId
    property string sprite: ""
    // Id of the statistic's help button, or "" for none.
    property string askId: ""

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
            // The help stud sits over the pill's right end.
            anchors.rightMargin: root.askId !== "" ? 24 : 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            font.pixelSize: 21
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
    // A small stud on the pill's upper right corner; its finger-wide area ends a spacing past
    // the pill, short of the next control.
    Loader {
        active: root.askId !== ""
        x: root.width - 42
        y: pill.y - 24
        width: 48
        height: 48
        sourceComponent: NodeAskButton {
            nodeId: root.askId
            faceSize: 24
        }
    }
}
