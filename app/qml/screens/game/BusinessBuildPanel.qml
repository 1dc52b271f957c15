import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// Villages and towns: what each kind owned brings a day, buying and selling them, whether their
// produce is sold each day or kept in the storehouse, the day's yield, and the bank's loan.
NodePanel {
    id: root
    nodeId: "game/business_build"

    // One half of the keep-or-sell switch, bound to its button: the mode in force is lit gold
    // and cannot be tapped; the other is tapped to change to it.
    component ModeHalf: T.Button {
        id: half
        required property string nodeId
        property string iconSprite: ""
        readonly property var n: Bridge.node(nodeId)
        readonly property var caption: Bridge.node(nodeId + "/text")
        readonly property bool current: n.shown && !n.interactable

        objectName: nodeId
        visible: n.shown
        enabled: n.interactable
        implicitHeight: 52
        padding: 3
        onClicked: n.click()

        contentItem: RowLayout {
            spacing: 3
            // The picture in a dark well, so that it shows on the gold as on the leather.
            Rectangle {
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                Layout.alignment: Qt.AlignVCenter
                radius: width / 2
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark
                Image {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    source: half.iconSprite ? "qrc:/HumbleCrown/icons/" + half.iconSprite + ".svg"
                                            : ""
                    sourceSize: Theme.raster(20, 20)
                    opacity: half.current ? 1 : 0.7
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: half.caption.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // A long word shrinks the caption rather than being cut.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPixelSize: 11
                lineHeight: 0.9
                font.family: Theme.textFamily
                font.pixelSize: 17
                font.weight: half.current ? Font.Bold : Font.DemiBold
                color: half.current ? Theme.ink : Theme.parchment
            }
        }
        background: Rectangle {
            radius: Theme.radius - 2
            border.width: half.current ? 1 : 0
            border.color: Theme.goldDark
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: half.current ? Qt.lighter(Theme.gold, 1.12)
                                        : half.down ? Theme.leather : Theme.woodLight
                }
                GradientStop {
                    position: 1
                    color: half.current ? Theme.gold : Theme.leatherDark
                }
            }
        }
    }

    // What one unit brings a day: its picture and the number, in the colour the game gives it
    // (bright for the mode in force, faded for the other).
    component YieldChip: Rectangle {
        id: chip
        required property string nodeId
        property string sprite: ""
        implicitHeight: 34
        radius: height / 2
        color: Theme.woodDark
        border.width: 1
        border.color: Theme.goldDark
        NodeStat {
            anchors.centerIn: parent
            nodeId: chip.nodeId
            sprite: chip.sprite
            iconSize: 24
            spacing: 5
            maxWidth: chip.width - 12
            label.tinted: true
            label.font.pixelSize: 21
            label.font.weight: Font.DemiBold
        }
    }

    // Villages or towns: the picture, the name and how many are owned; what one brings sold and
    // kept, the switch between the two, and the buy and sell buttons.
    component KindCard: Rectangle {
        id: card
        required property string kind
        required property string sprite
        required property string produceSprite
        readonly property string base: root.nodeId + "/" + kind

        implicitHeight: cardColumn.implicitHeight + 24
        radius: Theme.radius + 2
        border.width: Theme.border
        border.color: Theme.goldDark
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.woodLight }
            GradientStop { position: 1; color: Theme.leather }
        }
        // A worked inner edge.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: Theme.radius - 2
            color: "transparent"
            border.width: 1
            border.color: Theme.gold
            opacity: 0.25
        }

        ColumnLayout {
            id: cardColumn
            x: 12
            y: 12
            width: card.width - 24
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Medallion {
                    sprite: card.sprite
                    designSize: 64
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    NodeLabel {
                        nodeId: card.base + "/heading"
                        Layout.fillWidth: true
                        color: Theme.gold
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 13
                    }
                    NodeLabel {
                        nodeId: card.base + "/count"
                        Layout.fillWidth: true
                        font.pixelSize: 36
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 18
                    }
                }
            }

            // Sold for money, or kept as goods: each number above its half of the switch.
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                YieldChip {
                    nodeId: card.base + "/profit"
                    sprite: "stat_money"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                YieldChip {
                    nodeId: card.base + "/produce"
                    sprite: card.produceSprite
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                radius: Theme.radius
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 4
                    spacing: 4
                    ModeHalf {
                        nodeId: card.base + "/market"
                        iconSprite: "ui_market"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                    }
                    ModeHalf {
                        nodeId: card.base + "/house"
                        iconSprite: "ui_storehouse"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                    }
                }
            }

            NodeButton {
                nodeId: card.base + "/buy"
                iconSprite: "stat_money"
                captionSize: 20
                Layout.fillWidth: true
                Layout.topMargin: 2
            }
            NodeButton {
                nodeId: card.base + "/sell"
                kind: "secondary"
                captionSize: 20
                Layout.fillWidth: true
            }
        }
    }

    // A picture on the parchment, set in a dark well as the game's pictures are drawn light.
    component Well: Rectangle {
        id: well
        property string sprite: ""
        property real iconSize: 24
        implicitWidth: iconSize + 10
        implicitHeight: iconSize + 10
        radius: width / 2
        color: Theme.woodDark
        border.width: 1
        border.color: Theme.goldDark
        Image {
            anchors.centerIn: parent
            width: well.iconSize
            height: well.iconSize
            source: "qrc:/HumbleCrown/icons/" + well.sprite + ".svg"
            sourceSize: Theme.raster(well.iconSize, well.iconSize)
        }
    }

    // One of the day's totals: a picture and a plain number.
    component TodayStat: NodeStat {
        iconSize: 28
        spacing: 6
        label.font.pixelSize: 22
        label.font.weight: Font.DemiBold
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
            spacing: 10

            // The way back, the heading and the help on villages and towns.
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
                    Layout.preferredHeight: 56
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
                    nodeId: root.nodeId + "/ask_villages"
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                KindCard {
                    kind: "selo"
                    sprite: "domain_selo"
                    produceSprite: "goods_1"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                }
                KindCard {
                    kind: "town"
                    sprite: "domain_town"
                    produceSprite: "goods_2"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                }
            }

            // What the day brings in: the wheat and tools kept and the money made.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: todayColumn.implicitHeight + 16
                radius: Theme.radius
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark
                ColumnLayout {
                    id: todayColumn
                    anchors.centerIn: parent
                    width: parent.width - 24
                    spacing: 2
                    NodeLabel {
                        nodeId: root.nodeId + "/today/caption"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.gold
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        font.capitalization: Font.AllUppercase
                        font.letterSpacing: 1.5
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 11
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: [
                                { line: "wheat", sprite: "goods_1" },
                                { line: "tools", sprite: "goods_2" },
                                { line: "money", sprite: "stat_money" }
                            ]
                            Item {
                                required property var modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: 34
                                TodayStat {
                                    anchors.centerIn: parent
                                    nodeId: root.nodeId + "/today/" + modelData.line
                                    sprite: modelData.sprite
                                    maxWidth: parent.width
                                }
                            }
                        }
                    }
                }
            }

            // The storehouse could not take all that was kept today.
            RowLayout {
                visible: full.visible
                Layout.fillWidth: true
                spacing: 8
                Image {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    source: "qrc:/HumbleCrown/icons/ui_storehouse.svg"
                    sourceSize: Theme.raster(28, 28)
                }
                NodeLabel {
                    id: full
                    nodeId: root.nodeId + "/storehouse_full"
                    Layout.fillWidth: true
                    color: Theme.danger
                    font.pixelSize: 18
                    font.italic: true
                }
            }

            // The bank's loan, on parchment: what is owed against the limit, the interest it
            // costs each day, and the amount to borrow or repay.
            ParchmentCard {
                Layout.fillWidth: true
                padding: 16

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    Well {
                        sprite: "ui_loan"
                        iconSize: 28
                    }
                    NodeLabel {
                        nodeId: root.nodeId + "/loan/caption"
                        onParchment: true
                        Layout.fillWidth: true
                        font.family: Theme.displayFamily
                        font.pixelSize: 30
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 18
                    }
                    NodeAskButton {
                        nodeId: root.nodeId + "/ask_loan"
                        Layout.topMargin: -6
                        Layout.bottomMargin: -6
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 3
                        spacing: 0
                        NodeLabel {
                            nodeId: root.nodeId + "/loan/owed_caption"
                            onParchment: true
                            Layout.fillWidth: true
                            color: Theme.inkSoft
                            font.pixelSize: 16
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 11
                        }
                        NodeLabel {
                            nodeId: root.nodeId + "/loan/amount"
                            onParchment: true
                            Layout.fillWidth: true
                            font.pixelSize: 24
                            font.weight: Font.DemiBold
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 14
                        }
                    }
                    Rectangle {
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        color: Theme.inkSoft
                        opacity: 0.4
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        spacing: 0
                        NodeLabel {
                            nodeId: root.nodeId + "/loan/interest_caption"
                            onParchment: true
                            Layout.fillWidth: true
                            color: Theme.inkSoft
                            font.pixelSize: 16
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 11
                        }
                        // A daily loss: a minus, the coin and the amount, in the ink of losses.
                        RowLayout {
                            spacing: 4
                            Text {
                                visible: interest.text !== "" && interest.text !== "0"
                                text: "\u2212"
                                color: Theme.lossInk
                                font.family: Theme.textFamily
                                font.pixelSize: 24
                                font.weight: Font.DemiBold
                            }
                            Well {
                                sprite: "stat_money"
                                iconSize: 20
                            }
                            NodeLabel {
                                id: interest
                                nodeId: root.nodeId + "/loan/interest"
                                color: Theme.lossInk
                                font.pixelSize: 24
                                font.weight: Font.DemiBold
                                wrapMode: Text.NoWrap
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    spacing: 8
                    NodeInput {
                        nodeId: root.nodeId + "/loan/input"
                        inputMethodHints: Qt.ImhDigitsOnly
                        horizontalAlignment: TextInput.AlignRight
                        Layout.preferredWidth: 150
                        Layout.fillWidth: true
                    }
                    NodeButton {
                        nodeId: root.nodeId + "/loan/borrow"
                        captionSize: 20
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
                    }
                    NodeButton {
                        nodeId: root.nodeId + "/loan/repay"
                        kind: "secondary"
                        captionSize: 20
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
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
