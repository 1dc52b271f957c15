import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// A word from our patrons: a merchant's bill nailed to a board over the whole screen, with the
// seconds it still runs, Skip, and Close once it has run out. A tap on the bill is the
// patron's.
NodePanel {
    id: root
    nodeId: "game/ad"
    anchors.fill: parent

    readonly property var card: Bridge.node("game/ad/card")
    readonly property var cardText: Bridge.node("game/ad/card/text")

    // Everything under the board waits.
    Rectangle {
        anchors.fill: parent
        color: Theme.overlay
        MouseArea {
            anchors.fill: parent
        }
    }

    // The notice board: dark planks in a gold-rimmed frame, two nails at the top.
    Rectangle {
        id: board
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing, 500)
        height: column.implicitHeight + 2 * 26
        radius: Theme.radius
        border.width: Theme.border
        border.color: Theme.goldDark
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.woodLight }
            GradientStop { position: 1; color: Theme.leatherDark }
        }
        Repeater {
            model: 2
            Rectangle {
                required property int index
                x: index === 0 ? 14 : board.width - width - 14
                y: 12
                width: 12
                height: 12
                radius: 6
                color: Theme.goldBright
                border.width: 1
                border.color: Theme.goldDark
            }
        }

        ColumnLayout {
            id: column
            x: 22
            y: 26
            width: board.width - 2 * x
            spacing: 14

            NodeLabel {
                nodeId: "game/ad/title"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.displayFamily
                font.pixelSize: Theme.headingSize + 4
                font.italic: true
                color: Theme.goldBright
                wrapMode: Text.WordWrap
            }

            // The patron's bill.
            ParchmentCard {
                id: bill
                objectName: "game/ad/card"
                Layout.fillWidth: true
                padding: 26
                opacity: area.pressed ? 0.92 : 1

                NodeImage {
                    nodeId: "game/ad/card/picture"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 120
                    pictureSize: Qt.size(120, 120)
                }
                // The ware's name is the first line, what it is good for the rest.
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.cardText.text.split("\n")[0]
                    font.family: Theme.displayFamily
                    font.pixelSize: Theme.headingSize
                    font.weight: Font.DemiBold
                    color: Theme.ink
                    wrapMode: Text.WordWrap
                }
                Ornament {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: parent.width * 0.5
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.cardText.text.split("\n").slice(1).join("\n")
                    font.family: Theme.textFamily
                    font.pixelSize: Theme.bodySize
                    font.italic: true
                    lineHeight: 1.1
                    color: Theme.ink
                    wrapMode: Text.WordWrap
                }
                NodeLabel {
                    nodeId: "game/ad/test"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: "small"
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 1.5
                    color: Theme.lossInk
                }

                MouseArea {
                    id: area
                    // Over the whole bill, not laid out in its column.
                    parent: bill
                    anchors.fill: parent
                    enabled: root.card.interactable
                    onClicked: root.card.click()
                }
            }

            NodeLabel {
                nodeId: "game/ad/countdown"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                textStyle: "small"
                color: Theme.gold
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                NodeButton {
                    nodeId: "game/ad/skip"
                    kind: "secondary"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                NodeButton {
                    nodeId: "game/ad/close"
                    iconSprite: "ui_close"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }
}
