import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The day's news over the report: a leather letter with its title, a picture of what
// happened, the story on parchment, what it gave or took, and someone who asks to join the
// family, to be named and taken in or sent away.
NodePanel {
    id: root
    nodeId: "game/event"
    readonly property var picture: Bridge.node("game/event/picture/image")
    readonly property var rewardIcon: Bridge.node("game/event/reward/icon")
    readonly property var offer: Bridge.node("game/event/offer")
    readonly property var offerPortrait: Bridge.node("game/event/offer/portrait")
    // The picture already shows the person offered: the offer does not show them twice.
    readonly property bool pictureIsPortrait: Bridge.node("game/event/picture").shown
                                              && picture.sprite === offerPortrait.sprite

    // The report darkens behind the letter, and no tap reaches it.
    Rectangle {
        anchors.fill: parent
        color: Theme.overlay
        MouseArea {
            anchors.fill: parent
        }
    }

    NodePanel {
        nodeId: "game/event/content"
        anchors.fill: parent

        Panel {
            id: sheet
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * 20, 500)
            // As tall as the letter, up to the screen: then the story scrolls.
            height: Math.min(column.implicitHeight + 2 * padding, parent.height - 2 * 24)
            padding: 22

            ColumnLayout {
                id: column
                anchors.fill: parent
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    // As wide as the help stud, so the title stands in the middle.
                    Item {
                        Layout.preferredWidth: 48
                    }
                    NodeLabel {
                        nodeId: "game/event/title"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: Theme.gold
                        font.family: Theme.displayFamily
                        font.pixelSize: 34
                        font.weight: Font.Medium
                        lineHeight: 0.95
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        style: Text.Raised
                        styleColor: Theme.woodDark
                    }
                    NodeAskButton {
                        nodeId: "game/event/ask_event"
                        Layout.preferredWidth: 48
                        Layout.preferredHeight: 48
                        Layout.alignment: Qt.AlignTop
                    }
                }
                Ornament {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: column.width * 0.8
                }

                NodePanel {
                    nodeId: "game/event/picture"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 150
                    Layout.preferredHeight: 150
                    Layout.minimumHeight: 110
                    Layout.minimumWidth: 110
                    Medallion {
                        objectName: "game/event/picture/image"
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height)
                        height: width
                        visible: root.picture.shown
                        sprite: root.picture.sprite
                        designSize: 150
                        pictureScale: 0.6
                        glow: true
                    }
                }

                // The story; a long one scrolls inside the page.
                ParchmentCard {
                    id: page
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: story.implicitHeight + 2 * padding
                    Layout.maximumHeight: story.implicitHeight + 2 * padding
                    Layout.minimumHeight: Math.min(story.implicitHeight, 90) + 2 * padding
                    padding: 18
                    // The card lays its content out in a column: the reader takes the room
                    // inside the paper's margins.
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: page.height - 2 * page.padding
                        Flickable {
                            id: reader
                            anchors.fill: parent
                            contentWidth: width
                            contentHeight: story.implicitHeight
                            interactive: contentHeight > height + 1
                            boundsBehavior: Flickable.StopAtBounds
                            clip: true
                            NodeLabel {
                                id: story
                                nodeId: "game/event/text"
                                width: reader.width
                                onParchment: true
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: 21
                                lineHeight: 1.05
                            }
                        }
                        // A faint fade at the foot says there is more to read.
                        Rectangle {
                            visible: reader.interactive && !reader.atYEnd
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 28
                            gradient: Gradient {
                                GradientStop { position: 0; color: "transparent" }
                                GradientStop { position: 1; color: Theme.parchment }
                            }
                        }
                    }
                }

            // What the day gave or took: a gain in green, a loss in red, by its sign.
                NodePanel {
                    nodeId: "game/event/reward"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: reward.implicitWidth + 36
                    Layout.preferredHeight: 56
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Theme.woodDark
                        border.width: 1
                        border.color: Theme.goldDark
                    }
                    Row {
                        id: reward
                        anchors.centerIn: parent
                        spacing: 12
                        NodeImage {
                            nodeId: "game/event/reward/icon"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 38
                            height: 38
                        }
                        NodeLabel {
                            id: amount
                            nodeId: "game/event/reward/text"
                            anchors.verticalCenter: parent.verticalCenter
                            wrapMode: Text.NoWrap
                            font.pixelSize: 32
                            font.weight: Font.DemiBold
                            readonly property bool loss: n.text.startsWith("-")
                                                         || n.text.startsWith("\u2212")
                            text: loss ? "\u2212" + n.text.substring(1) : n.text
                            color: n.text.startsWith("+") ? Theme.success
                                 : loss ? Theme.danger : Theme.parchment
                        }
                    }
                }

                // Someone asks to join the family: who they are, the name to give them, yes or no.
                NodePanel {
                    id: offerView
                    nodeId: "game/event/offer"
                    Layout.fillWidth: true
                    Layout.preferredHeight: offerColumn.implicitHeight + 2 * 14
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: Theme.woodDark
                        border.width: 1
                        border.color: Theme.goldDark
                    }
                    ColumnLayout {
                        id: offerColumn
                        x: 14
                        y: 14
                        width: parent.width - 2 * x
                        spacing: 8

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 12
                            Medallion {
                                objectName: "game/event/offer/portrait"
                                visible: root.offerPortrait.shown && !root.pictureIsPortrait
                                sprite: root.offerPortrait.sprite
                                designSize: 84
                                Layout.preferredWidth: 84
                                Layout.preferredHeight: 84
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                NodeLabel {
                                    nodeId: "game/event/offer/title"
                                    Layout.fillWidth: true
                                    horizontalAlignment: root.pictureIsPortrait ? Text.AlignHCenter
                                                                                : Text.AlignLeft
                                    color: Theme.gold
                                    font.family: Theme.displayFamily
                                    font.pixelSize: 26
                                    font.weight: Font.Medium
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                }
                                NodeLabel {
                                    nodeId: "game/event/offer/description"
                                    Layout.fillWidth: true
                                    horizontalAlignment: root.pictureIsPortrait ? Text.AlignHCenter
                                                                                : Text.AlignLeft
                                    font.pixelSize: 18
                                    font.italic: true
                                    maximumLineCount: 3
                                    elide: Text.ElideRight
                                }
                            }
                        }
                        NodeLabel {
                            // Emptied once the field is chosen; its line stays, so nothing moves.
                            nodeId: "game/event/offer/name_hint"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.gold
                            font.pixelSize: Theme.smallSize
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                        NodeInput {
                            nodeId: "game/event/offer/name"
                            Layout.fillWidth: true
                            minimumPixelSize: 16
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 10
                            NodeButton {
                                nodeId: "game/event/offer/yes"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                            }
                            NodeButton {
                                nodeId: "game/event/offer/no"
                                kind: "secondary"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                            }
                        }
                    }
                }

                NodeButton {
                    nodeId: "game/event/close"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.max(implicitWidth, 220)
                }
            }
        }
    }
}
