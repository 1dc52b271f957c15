import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The item view: one item of a shop row with its picture, what it gives and costs each day,
// the buy or sell button with the price, arrows to browse the row, and the way back.
NodePanel {
    id: root
    nodeId: "game/buy"
    readonly property var picture: Bridge.node("game/buy/image")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: 12

        NodeLabel {
            nodeId: "game/buy/heading"
            textStyle: "title"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 44
        }

        // The picture between the two arrows.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Item {
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                NodeIconButton {
                    anchors.fill: parent
                    nodeId: "game/buy/left"
                    kind: "secondary"
                    faceSize: Theme.touchTarget
                    iconSprite: "ui_left"
                }
            }
            Item { Layout.fillWidth: true }
            Medallion {
                sprite: root.picture.sprite
                designSize: 200
                Layout.preferredWidth: 200
                Layout.preferredHeight: 200
                glow: true
            }
            Item { Layout.fillWidth: true }
            Item {
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                NodeIconButton {
                    anchors.fill: parent
                    nodeId: "game/buy/right"
                    kind: "secondary"
                    faceSize: Theme.touchTarget
                    iconSprite: "ui_right"
                }
            }
        }

        NodeLabel {
            nodeId: "game/buy/name"
            textStyle: "heading"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }

        // What the item is, on parchment.
        Rectangle {
            visible: Bridge.node("game/buy/description").shown
            Layout.fillWidth: true
            Layout.preferredHeight: about.implicitHeight + 2 * Theme.spacing
            radius: Theme.radius
            color: Theme.parchment
            border.color: Theme.goldDark
            border.width: Theme.border
            NodeLabel {
                id: about
                nodeId: "game/buy/description/text"
                onParchment: true
                anchors.fill: parent
                anchors.margins: Theme.spacing
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.italic: true
            }
        }

        // What it gives and costs; a line shows only where its value is not nothing.
        Repeater {
            model: [
                { line: "health", sprite: "stat_health" },
                { line: "glory", sprite: "stat_glory" },
                { line: "streng", sprite: "stat_strength" },
                { line: "money", sprite: "stat_money" }
            ]
            RowLayout {
                required property var modelData
                visible: Bridge.node("game/buy/" + modelData.line).shown
                Layout.alignment: Qt.AlignHCenter
                spacing: 12
                Image {
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    source: "image://icons/" + modelData.sprite + ".svg"
                    sourceSize: Theme.raster(32, 32)
                }
                NodeLabel {
                    nodeId: "game/buy/" + modelData.line + "/text"
                }
            }
        }

        Item { Layout.fillHeight: true }

        NodeButton {
            nodeId: "game/buy/buy_button"
            iconSprite: "stat_money"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 300
        }
        NodeButton {
            nodeId: "game/buy/work_button"
            iconSprite: "ui_work"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 300
        }
        NodeButton {
            nodeId: "game/buy/back"
            kind: "secondary"
            iconSprite: "ui_back"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 220
        }
    }
}
