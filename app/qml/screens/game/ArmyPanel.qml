import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The army: the three kinds of soldiers, each with what one costs, gives and is paid, how many
// serve against how many the realm can hold, and the steps to raise or dismiss them; then the
// whole army's numbers and the shares of all the strength you command.
NodePanel {
    id: root
    nodeId: "game/army"

    // One step of raising or dismissing soldiers of the card's kind; every step as wide as the
    // next.
    component StepButton: NodeButton {
        required property string modelData
        // The card's kind: "game/army/peasant" and so on.
        required property string base
        nodeId: base + "/" + modelData
        captionSize: 20
        leftPadding: 5
        rightPadding: 5
        implicitHeight: 48
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    // One kind of soldier on a leather card: the picture, the name and its terms, the count, a
    // notice of what the kind still needs, and the dismiss and raise steps, the largest at the
    // edges.
    component KindCard: Rectangle {
        id: card
        required property string kind
        required property string sprite
        // The notice shown on this card while the realm lacks what the kind needs, or "".
        property string noticeId: ""
        readonly property string base: root.nodeId + "/" + kind

        implicitHeight: cardColumn.implicitHeight + 20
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
            x: 10
            y: 10
            width: card.width - 20
            spacing: 6

            // The picture beside the name and the count, and the kind's terms under both.
            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: 10
                rowSpacing: 0
                Medallion {
                    sprite: card.sprite
                    designSize: 58
                    Layout.rowSpan: 2
                    Layout.preferredWidth: 58
                    Layout.preferredHeight: 58
                }
                NodeLabel {
                    nodeId: card.base + "/name"
                    Layout.fillWidth: true
                    color: Theme.gold
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    elide: Text.ElideRight
                }
                // How many serve, against how many the realm can hold.
                Rectangle {
                    Layout.preferredWidth: 124
                    Layout.preferredHeight: 40
                    radius: Theme.radius
                    color: Theme.woodDark
                    border.width: 1
                    border.color: Theme.goldDark
                    NodeLabel {
                        nodeId: card.base + "/count"
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 10
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 26
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 13
                    }
                }
                NodeLabel {
                    nodeId: card.base + "/about"
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                    font.pixelSize: 16
                    lineHeight: 0.9
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            Loader {
                active: card.noticeId !== ""
                visible: card.noticeId !== "" && Bridge.node(card.noticeId).shown
                Layout.fillWidth: true
                sourceComponent: NodeLabel {
                    nodeId: card.noticeId
                    color: Theme.danger
                    font.pixelSize: 17
                    font.italic: true
                    lineHeight: 0.95
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: ["sell_3", "sell_2", "sell_1"]
                    StepButton {
                        base: card.base
                        kind: "secondary"
                    }
                }
                // A little more room between dismissing and raising.
                Item {
                    Layout.preferredWidth: 4
                }
                Repeater {
                    model: ["buy_1", "buy_2", "buy_3"]
                    StepButton {
                        base: card.base
                    }
                }
            }
        }
    }

    // One of the whole army's numbers: its caption over a picture and the number.
    component Total: ColumnLayout {
        id: total
        required property string key
        required property string sprite
        property color ink: Theme.parchment
        spacing: 2
        NodeLabel {
            nodeId: root.nodeId + "/" + total.key + "_caption"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
            font.pixelSize: 15
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 34
            NodeStat {
                anchors.centerIn: parent
                nodeId: root.nodeId + "/" + total.key
                sprite: total.sprite
                iconSize: 28
                spacing: 6
                maxWidth: parent.width
                label.color: total.ink
                label.font.pixelSize: 24
                label.font.weight: Font.DemiBold
            }
        }
    }

    // One share of the strength you command, on the parchment: the caption over the number.
    component Share: ColumnLayout {
        id: share
        required property string key
        property bool sum: false
        spacing: 2
        NodeLabel {
            nodeId: root.nodeId + "/" + share.key + "_caption"
            onParchment: true
            Layout.fillWidth: true
            // Room for two lines, so that the numbers stand level whatever the captions.
            Layout.preferredHeight: 34
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            color: share.sum ? Theme.ink : Theme.inkSoft
            font.pixelSize: 15
            font.weight: share.sum ? Font.DemiBold : Font.Normal
            lineHeight: 0.9
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        NodeLabel {
            nodeId: root.nodeId + "/" + share.key
            onParchment: true
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: share.sum ? 25 : 22
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }

    readonly property string cost: Bridge.node(nodeId + "/total_cost").text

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

            // The way back, the heading and the help on soldiers.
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
                    nodeId: root.nodeId + "/ask_army"
                }
            }

            KindCard {
                kind: "peasant"
                sprite: "army_peasant"
                noticeId: root.nodeId + "/need_village"
                Layout.fillWidth: true
            }
            KindCard {
                kind: "regular"
                sprite: "army_regular"
                noticeId: root.nodeId + "/need_castle"
                Layout.fillWidth: true
            }
            KindCard {
                kind: "soldat"
                sprite: "army_soldat"
                Layout.fillWidth: true
            }

            // The whole army: how many, how strong, and what it is paid each day.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: totals.implicitHeight + 16
                radius: Theme.radius
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark
                RowLayout {
                    id: totals
                    anchors.centerIn: parent
                    width: parent.width - 20
                    spacing: 8
                    Total {
                        key: "total_people"
                        sprite: "army_regular"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    Total {
                        key: "total_strength"
                        sprite: "stat_strength"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    Total {
                        key: "total_cost"
                        sprite: "stat_money"
                        // The upkeep is a loss, once there is any.
                        ink: root.cost !== "" && root.cost.replace(/[-\s]/g, "") !== "0"
                             ? Theme.danger : Theme.parchment
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }

            // The strength you command, by whose it is, and all of it together.
            ParchmentCard {
                Layout.fillWidth: true
                padding: 16
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Share {
                        key: "str_your"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    Share {
                        key: "str_friend"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    Share {
                        key: "str_vassal"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    Rectangle {
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        color: Theme.inkSoft
                        opacity: 0.5
                    }
                    Share {
                        key: "str_all"
                        sum: true
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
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
