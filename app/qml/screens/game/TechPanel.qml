import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import HumbleCrown
import HumbleCrown.Bridge

// Learning: the fourteen arts in their tree, each leading to the next, the ones that can be
// studied now ringed with light; and under the tree the chosen art with its picture, what it
// costs in money, glory and days, what it does, how far its study has come, and the button that
// begins it.
NodePanel {
    id: root
    nodeId: "game/tech"

    // Where each art stands in the tree: its column of five and its row of three. The trunk
    // runs along the top, one branch winds back through the middle row and the bottom one, the
    // other runs down the right-hand side, and both meet in the last art.
    readonly property var places: ({
        1: [0, 0], 2: [1, 0], 3: [2, 0], 6: [3, 0], 8: [4, 0],
        7: [0, 1], 5: [1, 1], 4: [2, 1], 10: [4, 1],
        9: [0, 2], 11: [1, 2], 14: [2, 2], 13: [3, 2], 12: [4, 2]
    })
    readonly property var links: [[1, 2], [2, 3], [3, 4], [3, 6], [4, 5], [5, 7], [6, 8],
                                  [7, 9], [8, 10], [9, 11], [10, 12], [11, 14], [12, 13],
                                  [14, 13]]
    // The art shown in the box, by its picture.
    readonly property string boxSprite: Bridge.node(nodeId + "/box/image").sprite

    // The road from one art to the next: a line between their seals with a chevron midway that
    // points on. It is lit once the next art can be reached.
    component Link: Item {
        id: link
        required property var modelData
        required property real cellWidth
        required property real rowHeight
        readonly property var from: root.places[modelData[0]]
        readonly property var to: root.places[modelData[1]]
        readonly property real x1: (from[0] + 0.5) * cellWidth
        readonly property real y1: (from[1] + 0.5) * rowHeight
        readonly property real x2: (to[0] + 0.5) * cellWidth
        readonly property real y2: (to[1] + 0.5) * rowHeight
        readonly property bool lit: Bridge.node(root.nodeId + "/tech_" + modelData[1]).interactable
        readonly property color ink: lit ? Theme.gold : Theme.goldDark

        x: (x1 + x2) / 2
        y: (y1 + y2) / 2
        rotation: Math.atan2(y2 - y1, x2 - x1) * 180 / Math.PI
        Rectangle {
            width: Math.hypot(link.x2 - link.x1, link.y2 - link.y1)
            height: 4
            x: -width / 2
            y: -height / 2
            radius: 2
            color: link.ink
            opacity: link.lit ? 1 : 0.7
        }
        // The chevron: two short strokes meeting at the point.
        Repeater {
            model: [45, -45]
            Rectangle {
                required property var modelData
                width: 12
                height: 4
                radius: 2
                x: -width + 3
                y: -height / 2
                transformOrigin: Item.Right
                rotation: modelData
                color: link.ink
            }
        }
    }

    // One art: its picture on a dark seal, a ring of light around it while it can be studied,
    // greyed while it cannot yet be reached. A tap shows it in the box.
    component TechSeal: T.Button {
        id: seal
        required property int number
        readonly property string base: root.nodeId + "/tech_" + number
        readonly property var n: Bridge.node(base)
        readonly property var picture: Bridge.node(base + "/image")
        readonly property var shadow: Bridge.node(base + "/shadow")
        readonly property bool chosen: picture.sprite !== "" && picture.sprite === root.boxSprite
        // The light takes the colour the game gives it; plain white is the gold of a study that
        // can begin.
        readonly property color glowColor: shadow.color.r > 0.99 && shadow.color.g > 0.99
                                           && shadow.color.b > 0.99 ? Theme.goldBright
                                                                    : shadow.color
        property real sealSize: 64

        objectName: base
        visible: n.shown
        enabled: n.interactable
        implicitWidth: sealSize + 12
        implicitHeight: sealSize + 12
        padding: 0
        onClicked: n.click()

        background: Item {
            // The ring of light, fading outwards.
            Item {
                objectName: seal.base + "/shadow"
                property string nodeId: seal.base + "/shadow"
                anchors.fill: parent
                visible: seal.shadow.shown
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        anchors.centerIn: parent
                        width: seal.sealSize + 4 + index * 5
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 3
                        border.color: seal.glowColor
                        opacity: 0.95 - index * 0.35
                    }
                }
            }
            // The seal.
            Rectangle {
                anchors.centerIn: parent
                width: seal.sealSize
                height: width
                radius: width / 2
                border.width: seal.chosen ? 3 : 2
                border.color: seal.chosen ? Theme.goldBright
                                          : seal.enabled ? Theme.gold : Theme.goldDark
                gradient: Gradient {
                    GradientStop { position: 0; color: seal.down ? Theme.leather : Theme.woodLight }
                    GradientStop { position: 1; color: Theme.woodDark }
                }
            }
        }
        contentItem: Item {
            Image {
                objectName: seal.base + "/image"
                property string nodeId: seal.base + "/image"
                anchors.centerIn: parent
                width: seal.sealSize * 0.62
                height: width
                visible: seal.picture.shown
                source: seal.picture.sprite
                        ? "qrc:/HumbleCrown/icons/" + seal.picture.sprite + ".svg" : ""
                sourceSize: Theme.raster(width, height)
                // The game's tint: the picture dims on the dark seal as much as the tint is
                // dark.
                opacity: Math.max(seal.picture.color.r, seal.picture.color.g,
                                  seal.picture.color.b) * seal.picture.color.a
            }
        }
    }

    // One cost of the art in the box: its picture and the number.
    component Cost: Item {
        id: cost
        required property string key
        required property string sprite
        implicitHeight: 34
        NodeStat {
            anchors.centerIn: parent
            nodeId: root.nodeId + "/box/" + cost.key
            sprite: cost.sprite
            iconSize: 26
            spacing: 6
            maxWidth: cost.width
            label.onParchment: true
            label.font.pixelSize: 22
            label.font.weight: Font.DemiBold
        }
    }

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
            spacing: 8

            // The way back, the heading and the help on learning.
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
                    nodeId: root.nodeId + "/ask_tech"
                }
            }

            // The tree, on a dark board.
            Rectangle {
                id: board
                Layout.fillWidth: true
                Layout.preferredHeight: tree.height + 16
                radius: Theme.radius + 2
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark
                Item {
                    id: tree
                    readonly property real cellWidth: width / 5
                    readonly property real rowHeight: Math.min(112, cellWidth * 1.08)
                    readonly property real sealSize: Math.min(72, rowHeight - 26)
                    x: 6
                    y: 8
                    width: board.width - 12
                    height: 3 * rowHeight
                    Repeater {
                        model: root.links
                        Link {
                            cellWidth: tree.cellWidth
                            rowHeight: tree.rowHeight
                        }
                    }
                    Repeater {
                        model: 14
                        TechSeal {
                            required property int index
                            number: index + 1
                            sealSize: tree.sealSize
                            x: (root.places[number][0] + 0.5) * tree.cellWidth - width / 2
                            y: (root.places[number][1] + 0.5) * tree.rowHeight - height / 2
                        }
                    }
                }
            }

            // The chosen art.
            ParchmentCard {
                Layout.fillWidth: true
                padding: 14
                // Its picture beside what it does.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Rectangle {
                        Layout.preferredWidth: 84
                        Layout.preferredHeight: 84
                        Layout.alignment: Qt.AlignTop
                        radius: width / 2
                        border.width: 2
                        border.color: Theme.goldDark
                        gradient: Gradient {
                            GradientStop { position: 0; color: Theme.leather }
                            GradientStop { position: 1; color: Theme.woodDark }
                        }
                        NodeImage {
                            nodeId: root.nodeId + "/box/image"
                            anchors.centerIn: parent
                            width: 52
                            height: 52
                        }
                    }
                    NodeLabel {
                        nodeId: root.nodeId + "/box/des"
                        onParchment: true
                        Layout.fillWidth: true
                        Layout.minimumHeight: 84
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 19
                        lineHeight: 0.95
                    }
                }
                // What it costs.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Cost {
                        key: "money"
                        sprite: "stat_money"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    Cost {
                        key: "glory"
                        sprite: "stat_glory"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    Cost {
                        key: "days"
                        sprite: "stat_day"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
                // How far the study has come, and the days it still needs.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    Rectangle {
                        id: bar
                        readonly property string nodeId: root.nodeId + "/box/timer"
                        readonly property var n: Bridge.node(nodeId)
                        objectName: nodeId
                        visible: n.shown
                        Layout.fillWidth: true
                        Layout.preferredHeight: 18
                        radius: 9
                        color: Theme.woodDark
                        border.width: 1
                        border.color: Theme.goldDark
                        Rectangle {
                            x: 2
                            y: 2
                            height: parent.height - 4
                            width: Math.max(0, Math.min(1, bar.n.fill)) * (parent.width - 4)
                            visible: bar.n.fill > 0
                            radius: height / 2
                            // The colour of study under way, as the rings of light take it.
                            color: Qt.rgba(0.204, 0.894, 1, 1)
                        }
                    }
                    NodeLabel {
                        id: timerText
                        nodeId: root.nodeId + "/box/timer_text"
                        onParchment: true
                        Layout.preferredWidth: 44
                        horizontalAlignment: Text.AlignRight
                        font.pixelSize: 22
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                    }
                    Image {
                        visible: timerText.text.trim() !== ""
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        source: "qrc:/HumbleCrown/icons/stat_day.svg"
                        sourceSize: Theme.raster(24, 24)
                        opacity: 0.8
                    }
                }
                // What can be done with it, and the button that begins its study.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(invite.implicitHeight,
                                                         done.implicitHeight)
                        NodeLabel {
                            id: invite
                            nodeId: root.nodeId + "/box/invite"
                            onParchment: true
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 18
                            font.italic: true
                            lineHeight: 0.95
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        NodeLabel {
                            id: done
                            nodeId: root.nodeId + "/box/done"
                            onParchment: true
                            color: Theme.gainInk
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 19
                            font.weight: Font.DemiBold
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                    NodeButton {
                        nodeId: root.nodeId + "/box/button"
                        captionSize: 21
                        implicitHeight: 52
                        Layout.preferredWidth: 190
                    }
                }
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 4
            }
        }
    }
}
