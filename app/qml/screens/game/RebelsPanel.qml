import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The rebels: the strength of the army raised against you and the call to attack it, or, when
// no one is in arms, word that the land is quiet.
NodePanel {
    id: root
    nodeId: "game/rebels"

    // Taller than the room there is (a long language), the screen scrolls.
    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.height
        interactive: contentHeight > height + 1
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        ColumnLayout {
            id: page
            x: 14
            width: flick.width - 2 * x
            height: Math.max(flick.height, implicitHeight)
            spacing: 14

            // The way back, the heading and the help on rebellions.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 8
                NodeIconButton {
                    nodeId: root.nodeId + "/back"
                    kind: "secondary"
                    iconSprite: "ui_back"
                    faceSize: 44
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                }
                NodeLabel {
                    nodeId: root.nodeId + "/heading"
                    textStyle: "title"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 52
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 40
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 22
                    style: Text.Raised
                    styleColor: Theme.woodDark
                }
                NodeAskButton {
                    nodeId: root.nodeId + "/ask_rebels"
                }
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 8
            }

            Medallion {
                sprite: "rebels"
                glow: true
                designSize: 176
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 176
                Layout.preferredHeight: 176
            }

            // The rebels' strength on a dark plate.
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(page.width, 380)
                Layout.preferredHeight: force.implicitHeight + 24
                radius: Theme.radius + 2
                border.width: Theme.border
                border.color: Theme.goldDark
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.woodLight }
                    GradientStop { position: 1; color: Theme.leather }
                }
                ColumnLayout {
                    id: force
                    anchors.centerIn: parent
                    width: parent.width - 28
                    spacing: 4
                    NodeLabel {
                        nodeId: root.nodeId + "/force_caption"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.gold
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 1
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 11
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 46
                        NodeStat {
                            anchors.centerIn: parent
                            nodeId: root.nodeId + "/force"
                            sprite: "stat_strength"
                            iconSize: 38
                            spacing: 10
                            maxWidth: parent.width
                            label.color: Theme.danger
                            label.font.pixelSize: 38
                            label.font.weight: Font.DemiBold
                        }
                    }
                }
            }

            // The call to arms while there are rebels, the quiet notice when there are none.
            NodeButton {
                nodeId: root.nodeId + "/attack"
                kind: "danger"
                iconSprite: "ui_war"
                captionSize: 24
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(page.width, 320)
                implicitHeight: 60
            }
            ParchmentCard {
                visible: Bridge.node(root.nodeId + "/quiet").shown
                padding: 18
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(page.width, 440)
                NodeLabel {
                    nodeId: root.nodeId + "/quiet"
                    onParchment: true
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 21
                    font.italic: true
                }
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 8
                Layout.preferredHeight: 2
            }
        }
    }
}
