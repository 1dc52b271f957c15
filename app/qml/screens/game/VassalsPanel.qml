import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The vassals: the four lords who hold land under you, each on a card with his shield, his
// fields, his power, his loyalty and how it moves a day. Tap a lord and his card stays alone,
// with what you may offer him to please him and what you may demand of him, each with its
// price or gain and what it does to his loyalty. Tap him again and all the cards come back.
NodePanel {
    id: root
    nodeId: "game/vassals"

    // A lord is chosen while the demands show; his card then takes the whole width.
    readonly property bool chosen: Bridge.node(nodeId + "/positive").shown

    // One of a lord's numbers: a picture, the caption and the number at the right.
    component Figure: RowLayout {
        id: figure
        // The number's label; its caption is "<base>/<key>_caption".
        required property string base
        required property string key
        property string captionKey: key
        property string sprite: ""
        property bool change: false
        spacing: 6
        Image {
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            source: figure.sprite ? "qrc:/HumbleCrown/icons/" + figure.sprite + ".svg" : ""
            sourceSize: Theme.raster(22, 22)
        }
        NodeLabel {
            nodeId: figure.base + "/" + figure.captionKey + "_caption"
            Layout.fillWidth: true
            color: Theme.gold
            font.pixelSize: 16
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            elide: Text.ElideRight
        }
        // A change is coloured by its sign, with a plus when it grows.
        NodeLabel {
            id: number
            nodeId: figure.base + "/" + figure.key
            readonly property string value: n.text
            readonly property int tone: !figure.change || value === ""
                                        || /^-?0([.,]0*)?$/.test(value) ? 0
                                        : value.startsWith("-") ? -1 : 1
            text: tone > 0 ? "+" + value : value
            color: !figure.change ? Theme.parchment : tone > 0 ? Theme.success
                                  : tone < 0 ? Theme.danger : Theme.inactiveText
            Layout.maximumWidth: 110
            horizontalAlignment: Text.AlignRight
            font.pixelSize: 20
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }

    // One lord on a leather card: a tap chooses him, or, when he is the one chosen, brings all
    // the cards back. Wide (he alone), his numbers stand in two columns.
    component VassalCard: ButtonBase {
        id: card
        required property int vassal
        readonly property string base: root.nodeId + "/vassal_" + vassal
        readonly property var n: Bridge.node(base)
        readonly property bool wide: width > 400

        objectName: base
        visible: n.shown
        enabled: n.interactable
        implicitHeight: body.implicitHeight + 24
        padding: 12
        leftPadding: 12
        rightPadding: 12
        onClicked: n.click()

        contentItem: ColumnLayout {
            id: body
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Medallion {
                    sprite: "vassal_" + card.vassal
                    designSize: 60
                    Layout.preferredWidth: 60
                    Layout.preferredHeight: 60
                }
                NodeLabel {
                    nodeId: card.base + "/name"
                    Layout.fillWidth: true
                    color: Theme.goldBright
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                    lineHeight: 0.9
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                Layout.topMargin: 2
                Layout.bottomMargin: 2
                color: Theme.gold
                opacity: 0.35
            }
            GridLayout {
                Layout.fillWidth: true
                columns: card.wide ? 2 : 1
                columnSpacing: 18
                rowSpacing: 5
                Figure {
                    base: card.base
                    key: "fields"
                    sprite: "hunt_area_2"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                Figure {
                    base: card.base
                    key: "power"
                    sprite: "stat_strength"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                Figure {
                    base: card.base
                    key: "loyalty"
                    sprite: "loyalty"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                Figure {
                    base: card.base
                    key: "loyalty_change"
                    captionKey: "change"
                    sprite: "stat_day"
                    change: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }

        background: Item {
            // The card's shadow on the planks.
            Rectangle {
                x: 2
                y: 4
                width: parent.width
                height: parent.height
                radius: Theme.radius + 2
                color: Qt.rgba(0, 0, 0, 0.35)
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius + 2
                border.width: Theme.border
                border.color: card.down || root.chosen ? Theme.gold : Theme.goldDark
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: card.down ? Theme.leather : Theme.woodLight
                    }
                    GradientStop {
                        position: 1
                        color: card.down ? Theme.leatherDark : Theme.leather
                    }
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
            }
        }
    }

    // What a demand costs or brings, or does to the lord's loyalty: a picture and the number,
    // in green ink for what you gain and red for what you give, or plain ink.
    component Amount: RowLayout {
        id: amount
        required property string amountId
        required property string sprite
        property bool signed: true
        readonly property string value: Bridge.node(amountId).text
        readonly property int tone: !signed || value === "" ? 0
                                    : value.startsWith("-") ? -1 : 1
        spacing: 4
        // The picture in a dark well, as the ledgers have them: gold would fade on the paper.
        Rectangle {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            radius: width / 2
            color: Theme.woodDark
            border.width: 1
            border.color: Theme.goldDark
            Image {
                anchors.centerIn: parent
                width: 20
                height: 20
                source: "qrc:/HumbleCrown/icons/" + amount.sprite + ".svg"
                sourceSize: Theme.raster(20, 20)
            }
        }
        NodeLabel {
            nodeId: amount.amountId
            onParchment: true
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            color: amount.tone > 0 ? Theme.gainInk : amount.tone < 0 ? Theme.lossInk : Theme.ink
            font.pixelSize: 21
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }

    // One demand: its button, what it costs or brings you, and the lord's loyalty after it.
    component DemandRow: RowLayout {
        id: row
        required property int demand
        required property string amountId
        required property string sprite
        // The lord's fields change, not yours: written in plain ink.
        property bool land: false
        required property string loyalId
        spacing: 8
        NodeButton {
            nodeId: root.nodeId + "/demand_" + row.demand
            kind: row.demand <= 3 ? "primary" : "secondary"
            captionSize: 20
            leftPadding: 8
            rightPadding: 8
            Layout.fillWidth: true
            Layout.preferredWidth: 20
        }
        Amount {
            amountId: row.amountId
            sprite: row.sprite
            signed: !row.land
            Layout.fillWidth: true
            Layout.preferredWidth: 13
        }
        Amount {
            amountId: row.loyalId
            sprite: "loyalty"
            Layout.fillWidth: true
            Layout.preferredWidth: 8
        }
    }

    // Three demands on parchment under their title.
    component DemandPanel: ParchmentCard {
        id: demands
        required property string panel
        default property alias rows: list.data
        objectName: root.nodeId + "/" + panel
        visible: Bridge.node(root.nodeId + "/" + panel).shown
        padding: 14
        NodeLabel {
            nodeId: root.nodeId + "/" + demands.panel + "/title"
            onParchment: true
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.displayFamily
            font.pixelSize: 28
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
        }
        ColumnLayout {
            id: list
            Layout.fillWidth: true
            spacing: 6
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
            spacing: 10

            // The way back, the heading and the help on vassals.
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
                    nodeId: root.nodeId + "/ask_vassals"
                }
            }

            // No lord holds land of you yet: a shield and a line on parchment.
            ParchmentCard {
                visible: Bridge.node(root.nodeId + "/none").shown
                Layout.fillWidth: true
                Layout.topMargin: 24
                padding: 20
                Medallion {
                    sprite: "vassal_1"
                    designSize: 120
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 120
                }
                NodeLabel {
                    nodeId: root.nodeId + "/none"
                    onParchment: true
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    font.italic: true
                    font.pixelSize: 22
                    lineHeight: 1.05
                }
            }

            // The lords, two by two, or the chosen one alone.
            GridLayout {
                Layout.fillWidth: true
                columns: root.chosen ? 1 : 2
                columnSpacing: 10
                rowSpacing: 10
                Repeater {
                    model: 4
                    VassalCard {
                        required property int index
                        vassal: index + 1
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }

            DemandPanel {
                panel: "positive"
                Layout.fillWidth: true
                DemandRow {
                    demand: 1
                    amountId: root.nodeId + "/cost_1"
                    sprite: "stat_money"
                    loyalId: root.nodeId + "/loyal_1"
                    Layout.fillWidth: true
                }
                DemandRow {
                    demand: 2
                    amountId: root.nodeId + "/cost_2"
                    sprite: "stat_glory"
                    loyalId: root.nodeId + "/change_1"
                    Layout.fillWidth: true
                }
                DemandRow {
                    demand: 3
                    amountId: root.nodeId + "/land_3"
                    sprite: "hunt_area_2"
                    land: true
                    loyalId: root.nodeId + "/change_2"
                    Layout.fillWidth: true
                }
            }

            DemandPanel {
                panel: "negative"
                Layout.fillWidth: true
                DemandRow {
                    demand: 4
                    amountId: root.nodeId + "/cost_3"
                    sprite: "stat_money"
                    loyalId: root.nodeId + "/loyal_4"
                    Layout.fillWidth: true
                }
                DemandRow {
                    demand: 5
                    amountId: root.nodeId + "/cost_4"
                    sprite: "stat_strength"
                    loyalId: root.nodeId + "/change_3"
                    Layout.fillWidth: true
                }
                DemandRow {
                    demand: 6
                    amountId: root.nodeId + "/land_6"
                    sprite: "hunt_area_2"
                    land: true
                    loyalId: root.nodeId + "/change_4"
                    Layout.fillWidth: true
                }
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 4
            }
        }
    }
}
