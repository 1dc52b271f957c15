import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// One half of the home screen's ledger: a caption with its help button over the three daily
// amounts, green for gains and red for costs.
ColumnLayout {
    id: root
    // Id of the caption's label; the caption's place stays empty while the scene has none.
    property string captionId: ""
    required property string askId
    required property string healthId
    required property string gloryId
    required property string moneyId
    // Gains are written in green, costs in red.
    property bool gains: true

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        Loader {
            active: root.captionId !== "" && Bridge.hasNode(root.captionId)
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            sourceComponent: NodeLabel {
                nodeId: root.captionId
                verticalAlignment: Text.AlignVCenter
                color: Theme.gold
                font.family: Theme.displayFamily
                font.pixelSize: 30
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
        NodeAskButton {
            nodeId: root.askId
            faceSize: 48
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
                Layout.preferredHeight: 50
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
