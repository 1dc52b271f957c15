import QtQuick
import QtQuick.Layouts
import HumbleCrown

// One half of the home screen's ledger: a caption with its help button over the three daily
// amounts, green for gains and red for costs.
ColumnLayout {
    id: root
    property string caption: ""
    required property string askId
    required property string healthId
    required property string gloryId
    required property string moneyId
    // Gains are written in green, costs in red.
    property bool gains: true

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        Text {
            Layout.fillWidth: true
            text: root.caption
            color: Theme.gold
            font.family: Theme.displayFamily
            font.pixelSize: Theme.headingSize
            elide: Text.ElideRight
        }
        NodeIconButton {
            nodeId: root.askId
            kind: "secondary"
            glyph: "?"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: [
                { id: root.healthId, sprite: "stat_health" },
                { id: root.gloryId, sprite: "stat_glory" },
                { id: root.moneyId, sprite: "stat_money" }
            ]
            Rectangle {
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 60
                radius: Theme.radius
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark

                NodeStat {
                    anchors.centerIn: parent
                    maxWidth: parent.width - 16
                    nodeId: modelData.id
                    sprite: modelData.sprite
                    iconSize: 32
                    spacing: 8
                    label.color: root.gains ? Theme.success : Theme.danger
                    label.font.pixelSize: 26
                    label.font.weight: Font.DemiBold
                }
            }
        }
    }
}
