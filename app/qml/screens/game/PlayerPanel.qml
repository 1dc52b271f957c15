import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The home screen, a character sheet: the portrait in a gold frame with the name, title and
// day beside it; the four goods one lives by; the player's numbers; what each day brings and
// costs; and the ways to the family and the settings.
NodePanel {
    id: root
    nodeId: "game/player"

    // One of the four goods: its picture, its name and what the player has of it.
    component GoodsCard: Rectangle {
        id: card
        required property string sprite
        required property string key
        radius: Theme.radius
        color: Theme.woodDark
        border.width: 1
        border.color: Theme.goldDark
        implicitHeight: 104

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 6
            anchors.topMargin: 7
            spacing: 1
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                source: "image://icons/" + card.sprite + ".svg"
                sourceSize: Theme.raster(36, 36)
            }
            NodeLabel {
                nodeId: "game/player/" + card.key + "_label"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.gold
                font.pixelSize: 16
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.5
                wrapMode: Text.NoWrap
                fit: Text.HorizontalFit
                minimumPixelSize: 11
            }
            NodeLabel {
                nodeId: "game/player/" + card.key
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                font.pixelSize: 18
                lineHeight: 0.9
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }

    // One of the player's numbers: its picture and value, and its name under them.
    component StatChip: Rectangle {
        id: chip
        required property string sprite
        required property string key
        radius: Theme.radius
        color: Theme.woodDark
        border.width: 1
        border.color: Theme.goldDark
        implicitHeight: 80

        NodeStat {
            id: stat
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            nodeId: "game/player/" + chip.key
            sprite: chip.sprite
            iconSize: 28
            spacing: 5
            maxWidth: chip.width - 10
            label.font.pixelSize: 24
            label.font.weight: Font.DemiBold
        }
        NodeLabel {
            nodeId: "game/player/" + chip.key + "_label"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 4
            anchors.top: stat.bottom
            anchors.topMargin: 2
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
            font.pixelSize: 15
            lineHeight: 0.9
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    // A gift of the patrons: its picture and what it pays, lit while its advertisement is ready.
    component GiftButton: NodeButton {
        required property string sprite
        kind: "secondary"
        iconSprite: sprite
        captionSize: 20
        implicitHeight: 48
    }

    // Taller than the room there is (a long language), the sheet scrolls.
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
            spacing: 4

            Item {
                Layout.preferredHeight: 2
            }

            // Who the player is.
            Panel {
                Layout.fillWidth: true
                padding: 12

                RowLayout {
                    width: parent.width
                    spacing: Theme.spacing

                    // The portrait in a gold frame with a stud at each corner.
                    Rectangle {
                        Layout.preferredWidth: 124
                        Layout.preferredHeight: 124
                        radius: 6
                        border.width: 1
                        border.color: Theme.goldDark
                        gradient: Gradient {
                            GradientStop { position: 0; color: Theme.goldBright }
                            GradientStop { position: 0.5; color: Theme.gold }
                            GradientStop { position: 1; color: Theme.goldDark }
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 7
                            radius: 3
                            border.width: 1
                            border.color: Theme.goldDark
                            gradient: Gradient {
                                GradientStop { position: 0; color: Theme.leather }
                                GradientStop { position: 1; color: Theme.woodDark }
                            }
                            NodeImage {
                                nodeId: "game/player/portrait"
                                anchors.fill: parent
                                anchors.margins: 12
                                pictureSize: Qt.size(86, 86)
                            }
                        }
                        Repeater {
                            model: 4
                            Rectangle {
                                required property int index
                                x: index % 2 === 0 ? 1 : parent.width - width - 1
                                y: index < 2 ? 1 : parent.height - height - 1
                                width: 9
                                height: 9
                                radius: 4.5
                                color: Theme.goldBright
                                border.width: 1
                                border.color: Theme.goldDark
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 4

                        NodeLabel {
                            nodeId: "game/player/heading"
                            visible: n.shown && text !== ""
                            Layout.fillWidth: true
                            color: Theme.gold
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                            font.capitalization: Font.AllUppercase
                            font.letterSpacing: 2
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                        NodeLabel {
                            nodeId: "game/player/name"
                            visible: n.shown && text !== ""
                            Layout.fillWidth: true
                            font.family: Theme.displayFamily
                            font.pixelSize: 36
                            font.weight: Font.Medium
                            wrapMode: Text.NoWrap
                            // A long name shrinks first, then ends in an ellipsis.
                            fit: Text.HorizontalFit
                            minimumPixelSize: 20
                            elide: Text.ElideRight
                        }
                        // The title, with the help on how titles are earned.
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            NodeLabel {
                                nodeId: "game/player/titul"
                                visible: n.shown && text !== ""
                                Layout.fillWidth: true
                                textStyle: "heading"
                                font.family: Theme.displayFamily
                                font.italic: true
                                wrapMode: Text.NoWrap
                                fit: Text.HorizontalFit
                                minimumPixelSize: 18
                            }
                            NodeAskButton {
                                nodeId: "game/player/ask_titul"
                                faceSize: 30
                                Layout.rightMargin: -8
                            }
                        }
                        // The day and the glory the title brings each day.
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            spacing: 8
                            Repeater {
                                model: [
                                    { id: "game/player/day", sprite: "stat_day" },
                                    { id: "game/player/titul_glory", sprite: "stat_glory" }
                                ]
                                Rectangle {
                                    required property var modelData
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    Layout.preferredHeight: 40
                                    radius: 20
                                    color: Theme.woodDark
                                    border.width: 1
                                    border.color: Theme.goldDark
                                    NodeStat {
                                        anchors.centerIn: parent
                                        nodeId: modelData.id
                                        sprite: modelData.sprite
                                        iconSize: 26
                                        spacing: 6
                                        maxWidth: parent.width - 16
                                        label.font.pixelSize: 21
                                        label.font.weight: Font.DemiBold
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // What the player eats, wears, rides and lives in.
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                spacing: 8
                Repeater {
                    model: [
                        { key: "food", sprite: "being_1" },
                        { key: "clothes", sprite: "being_6" },
                        { key: "horse", sprite: "being_31" },
                        { key: "house", sprite: "being_36" }
                    ]
                    GoodsCard {
                        required property var modelData
                        key: modelData.key
                        sprite: modelData.sprite
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }

            // The player's numbers.
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                spacing: 6
                Repeater {
                    model: [
                        { key: "reserve", sprite: "stat_reserve" },
                        { key: "streng", sprite: "stat_strength" },
                        { key: "army", sprite: "army_regular" },
                        { key: "buildings", sprite: "domain_selo" },
                        { key: "domains", sprite: "domain_castle" }
                    ]
                    StatChip {
                        required property var modelData
                        key: modelData.key
                        sprite: modelData.sprite
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }

            // What each day brings and what it costs.
            Panel {
                id: ledger
                Layout.fillWidth: true
                padding: 10

                ColumnLayout {
                    width: parent.width
                    spacing: 6

                    BalanceRow {
                        captionId: "game/player/balance/plus_caption"
                        askId: "game/player/balance/ask_plus"
                        gains: true
                        healthId: "game/player/balance/plus_health"
                        gloryId: "game/player/balance/plus_glory"
                        moneyId: "game/player/balance/plus_money"
                        Layout.fillWidth: true
                    }
                    Ornament {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: parent.width * 0.8
                    }
                    BalanceRow {
                        captionId: "game/player/balance/minus_caption"
                        askId: "game/player/balance/ask_minus"
                        gains: false
                        healthId: "game/player/balance/minus_health"
                        gloryId: "game/player/balance/minus_glory"
                        moneyId: "game/player/balance/minus_money"
                        Layout.fillWidth: true
                    }
                }
            }

            // A faint castle in the room a tall screen leaves below the ledger.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 0
                Image {
                    anchors.centerIn: parent
                    width: Math.min(parent.width * 0.8, parent.height * 0.9)
                    height: width
                    visible: height > 80
                    // Drawn once, at the most the screen's width allows, and only when it shows.
                    source: height > 80 ? "image://icons/menu_backdrop.svg" : ""
                    sourceSize: Theme.raster(Theme.designWidth * 0.8, Theme.designWidth * 0.8)
                    opacity: 0.1
                }
            }

            // The patrons' gifts: an advertisement watched to its end pays one of them.
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                spacing: 8
                Repeater {
                    model: [
                        { id: "game/player/ads/health", sprite: "stat_health" },
                        { id: "game/player/ads/glory", sprite: "stat_glory" },
                        { id: "game/player/ads/money", sprite: "stat_money" }
                    ]
                    GiftButton {
                        required property var modelData
                        nodeId: modelData.id
                        sprite: modelData.sprite
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }

            // The ways off the home screen.
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                spacing: 8
                NodeButton {
                    nodeId: "game/player/family_button"
                    kind: "secondary"
                    iconSprite: "ui_family"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                NodeButton {
                    nodeId: "game/player/settings_button"
                    kind: "secondary"
                    iconSprite: "ui_settings"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                NodeButton {
                    nodeId: "game/player/tutorial_button"
                    kind: "secondary"
                    iconSprite: "ui_tutorial"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                NodeButton {
                    nodeId: "game/player/developer_button"
                    kind: "secondary"
                    iconSprite: "ui_tutorial"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
            Item {
                Layout.preferredHeight: 2
            }
        }
    }
}
