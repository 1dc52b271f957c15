import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// One save slot in the slot list: a tappable card with the player's name, day and title.
NodeButton {
    id: row
    required property string slotId
    nodeId: slotId
    kind: "secondary"
    implicitHeight: 84

    contentItem: RowLayout {
        spacing: Theme.spacing
        Image {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            source: "image://icons/ui_slot.svg"
            sourceSize: Theme.raster(44, 44)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            NodeLabel {
                nodeId: row.slotId + "/name"
                font.weight: Font.DemiBold
                Layout.fillWidth: true
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            NodeLabel {
                nodeId: row.slotId + "/titul"
                textStyle: "small"
                color: Theme.gold
                Layout.fillWidth: true
            }
        }
        NodeLabel {
            nodeId: row.slotId + "/day"
            textStyle: "small"
        }
    }
}
