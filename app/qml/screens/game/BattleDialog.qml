import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// A battle told over the battle screen: the card's picture, then what it costs and how strong
// the enemy may be with the way in and the way back; the story step by step; and the end of it,
// won or lost, with the glory and money it gave or took and the close that ends the day.
NodePanel {
    id: root
    nodeId: "game/battle/dialog"
    readonly property string base: nodeId
    readonly property var picture: Bridge.node(base + "/image")

    // A line of what it cost or gave: the statistic's picture and the number, green with a plus
    // for a gain, red with a minus for a loss.
    component Outcome: RowLayout {
        id: outcome
        required property string nodeId
        required property string sprite
        readonly property var n: Bridge.node(nodeId)
        // Nothing won and nothing lost stays in plain ink.
        readonly property bool nothing: !/[1-9]/.test(n.text)
        readonly property bool loss: !nothing && (n.text.startsWith("-")
                                                  || n.text.startsWith("\u2212"))
        readonly property bool gain: !nothing && n.text.startsWith("+")

        visible: n.shown
        spacing: 10
        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: width / 2
            color: Theme.woodDark
            border.width: 1
            border.color: Theme.goldDark
            Image {
                anchors.centerIn: parent
                width: 28
                height: 28
                source: "qrc:/HumbleCrown/icons/" + outcome.sprite + ".svg"
                sourceSize: Theme.raster(28, 28)
            }
        }
        NodeLabel {
            nodeId: outcome.nodeId
            Layout.maximumWidth: 200
            // A true minus, as wide as the plus.
            text: outcome.loss ? "\u2212" + n.text.substring(1).trim() : n.text
            color: outcome.gain ? Theme.gainInk : outcome.loss ? Theme.lossInk : Theme.ink
            font.pixelSize: 30
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
        }
    }

    // A caption over its number on the parchment of the begin view.
    component Term: ColumnLayout {
        id: term
        required property string key
        required property string sprite
        property color ink: Theme.ink
        spacing: 2
        NodeLabel {
            nodeId: root.base + "/begin/" + term.key + "_caption"
            onParchment: true
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
            font.pixelSize: 17
            lineHeight: 0.9
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        NodeStat {
            nodeId: root.base + "/begin/" + term.key
            sprite: term.sprite
            iconSize: 26
            spacing: 6
            maxWidth: term.width
            Layout.alignment: Qt.AlignHCenter
            label.color: term.ink
            label.font.pixelSize: 26
            label.font.weight: Font.DemiBold
        }
    }

    // The battle screen darkens behind the dialog, and no tap reaches it.
    Rectangle {
        anchors.fill: parent
        color: Theme.overlay
        MouseArea {
            anchors.fill: parent
        }
    }

    Panel {
        id: sheet
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * 20, 500)
        // As tall as what it tells, up to the screen: then the story scrolls.
        height: Math.min(column.implicitHeight + 2 * padding, parent.height - 2 * 24)
        padding: 22

        ColumnLayout {
            id: column
            anchors.fill: parent
            spacing: 12

            Medallion {
                objectName: root.base + "/image"
                visible: root.picture.shown
                sprite: root.picture.sprite
                designSize: 150
                pictureScale: 0.6
                glow: true
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 150
                Layout.preferredHeight: 150
                Layout.minimumWidth: 100
                Layout.minimumHeight: 100
                Layout.fillHeight: true
                Layout.maximumHeight: 150
            }

            // Before the battle: what it takes of your health, and how strong the enemy may be.
            NodePanel {
                nodeId: root.base + "/begin"
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? beginCard.implicitHeight : 0
                ParchmentCard {
                    id: beginCard
                    width: parent.width
                    padding: 16
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        Term {
                            key: "health"
                            sprite: "stat_health"
                            ink: Theme.lossInk
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                        Rectangle {
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true
                            color: Theme.inkSoft
                            opacity: 0.5
                        }
                        Term {
                            key: "strength"
                            sprite: "ui_war"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                    }
                }
            }

            // The story, one step at a time; a long step scrolls inside the page.
            NodePanel {
                nodeId: root.base + "/continue_panel"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: visible ? story.implicitHeight + 2 * 18 : 0
                Layout.maximumHeight: visible ? story.implicitHeight + 2 * 18 : 0
                Layout.minimumHeight: visible ? Math.min(story.implicitHeight, 90) + 2 * 18 : 0
                ParchmentCard {
                    id: storyCard
                    anchors.fill: parent
                    padding: 18
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: storyCard.height - 2 * storyCard.padding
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
                                nodeId: root.base + "/story"
                                width: reader.width
                                onParchment: true
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: 22
                                lineHeight: 1.05
                            }
                        }
                    }
                }
            }

            // The end of it: won or lost, how it ended, and what it gave or took.
            NodePanel {
                nodeId: root.base + "/final_panel"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: visible ? finalColumn.implicitHeight : 0
                Layout.maximumHeight: visible ? finalColumn.implicitHeight : 0
                Layout.minimumHeight: visible ? Math.min(finalColumn.implicitHeight, 200) : 0
                ColumnLayout {
                    id: finalColumn
                    anchors.fill: parent
                    spacing: 10
                    NodeLabel {
                        nodeId: root.base + "/victory"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.success
                        font.family: Theme.displayFamily
                        font.pixelSize: 40
                        font.weight: Font.Medium
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 20
                        style: Text.Raised
                        styleColor: Theme.woodDark
                    }
                    NodeLabel {
                        nodeId: root.base + "/defeat"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.danger
                        font.family: Theme.displayFamily
                        font.pixelSize: 40
                        font.weight: Font.Medium
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 20
                        style: Text.Raised
                        styleColor: Theme.woodDark
                    }
                    ParchmentCard {
                        id: finalCard
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        padding: 16
                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: finalText.implicitHeight
                            Layout.fillHeight: true
                            Flickable {
                                id: finalReader
                                anchors.fill: parent
                                contentWidth: width
                                contentHeight: finalText.implicitHeight
                                interactive: contentHeight > height + 1
                                boundsBehavior: Flickable.StopAtBounds
                                clip: true
                                NodeLabel {
                                    id: finalText
                                    nodeId: root.base + "/final_text"
                                    width: finalReader.width
                                    onParchment: true
                                    horizontalAlignment: Text.AlignHCenter
                                    font.pixelSize: 21
                                    lineHeight: 1.05
                                }
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            color: Theme.inkSoft
                            opacity: 0.5
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 28
                            Outcome {
                                nodeId: root.base + "/glory"
                                sprite: "stat_glory"
                            }
                            Outcome {
                                nodeId: root.base + "/money"
                                sprite: "stat_money"
                            }
                        }
                    }
                }
            }

            // The way in and the way back; the next step; the close that ends the day.
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                NodeButton {
                    nodeId: root.base + "/return"
                    kind: "secondary"
                    iconSprite: "ui_back"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                NodeButton {
                    nodeId: root.base + "/begin_button"
                    iconSprite: "ui_war"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                NodeButton {
                    nodeId: root.base + "/continue"
                    Layout.fillWidth: true
                }
                NodeButton {
                    nodeId: root.base + "/final_button"
                    iconSprite: "ui_next_day"
                    Layout.fillWidth: true
                }
            }
        }
    }
}
