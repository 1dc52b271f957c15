import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The people: the peasants, the workers and the townsfolk, how many there are and how that
// changes by tomorrow, how loyal they are and how that changes a day; the tax set for each on a
// slider with what it brings; and the realm's taxes, costs and result.
NodePanel {
    id: root
    nodeId: "game/people"

    // A change written after its number: green with a plus when it grows, red when it falls,
    // faint when it stands still.
    component Change: NodeLabel {
        readonly property string value: n.text
        readonly property int tone: value === "" || /^-?0([.,]0*)?$/.test(value) ? 0
                                    : value.startsWith("-") ? -1 : 1
        text: tone > 0 ? "+" + value : value
        color: tone > 0 ? Theme.success : tone < 0 ? Theme.danger : Theme.inactiveText
        font.pixelSize: 17
        font.weight: Font.DemiBold
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
    }

    // A veil of parchment with a line on it, which takes the taps meant for what lies under it.
    component Veil: Item {
        id: veil
        // The veil's node; its text is "<id>/text".
        required property string veilId
        property string sprite: "ui_lock"
        property color ink: Theme.ink
        visible: Bridge.node(veilId).shown
        Rectangle {
            objectName: veil.veilId
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.parchment
            opacity: 0.96
            border.width: 1
            border.color: Theme.goldDark
            MouseArea {
                anchors.fill: parent
            }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10
            Image {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                source: "qrc:/HumbleCrown/icons/" + veil.sprite + ".svg"
                sourceSize: Theme.raster(32, 32)
            }
            NodeLabel {
                nodeId: veil.veilId + "/text"
                onParchment: true
                color: veil.ink
                Layout.fillWidth: true
                font.pixelSize: 19
                font.italic: true
                lineHeight: 0.95
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
    }

    // One group of people on a leather card: its picture and name, how many and how loyal, each
    // with its change. While the group is in revolt a veil lies over the card.
    component GroupCard: Rectangle {
        id: card
        required property int group
        readonly property string base: root.nodeId + "/group_" + group

        implicitHeight: 78
        radius: Theme.radius + 2
        border.width: Theme.border
        border.color: Theme.goldDark
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.woodLight }
            GradientStop { position: 1; color: Theme.leather }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 12
            spacing: 10
            Medallion {
                sprite: "people_" + card.group
                designSize: 56
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
            }
            // The name over the number of people and tomorrow's change.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                spacing: -2
                NodeLabel {
                    nodeId: card.base + "/name"
                    Layout.fillWidth: true
                    color: Theme.gold
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 13
                    elide: Text.ElideRight
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    NodeLabel {
                        nodeId: card.base + "/amount"
                        font.pixelSize: 25
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                        Layout.maximumWidth: 130
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 13
                    }
                    Change {
                        nodeId: card.base + "/amount_change"
                        Layout.fillWidth: true
                    }
                }
            }
            // Loyalty out of a hundred, and its change a day.
            Rectangle {
                Layout.preferredWidth: 150
                Layout.preferredHeight: 54
                radius: Theme.radius
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 10
                    spacing: 6
                    Image {
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                        source: "qrc:/HumbleCrown/icons/loyalty.svg"
                        sourceSize: Theme.raster(28, 28)
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: -4
                        NodeLabel {
                            nodeId: card.base + "/loyalty"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            font.pixelSize: 23
                            font.weight: Font.DemiBold
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                        }
                        Change {
                            nodeId: card.base + "/loyalty_change"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                        }
                    }
                }
            }
        }
        Veil {
            veilId: card.base + "/rebels"
            sprite: "rebels"
            ink: Theme.lossInk
            anchors.fill: parent
            anchors.margins: 2
        }
    }

    // One group's tax: its picture, the slider of its level and what the level brings a day.
    component TaxRow: RowLayout {
        id: tax
        required property int group
        readonly property string base: root.nodeId + "/group_" + group
        spacing: 8
        Image {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            source: "qrc:/HumbleCrown/icons/people_" + tax.group + ".svg"
            sourceSize: Theme.raster(30, 30)
        }
        NodeSlider {
            nodeId: tax.base + "/tax_slider"
            stepSize: 1
            snapMode: Slider.SnapAlways
            implicitWidth: 100
            Layout.fillWidth: true
        }
        // The level the slider stands at, in a small well.
        Rectangle {
            Layout.preferredWidth: 34
            Layout.preferredHeight: 30
            radius: Theme.radius - 4
            color: Theme.woodDark
            border.width: 1
            border.color: Theme.goldDark
            Text {
                anchors.centerIn: parent
                text: Math.round(Bridge.node(tax.base + "/tax_slider").value)
                color: Theme.gold
                font.family: Theme.textFamily
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
        }
        NodeStat {
            nodeId: tax.base + "/tax"
            sprite: "stat_money"
            iconSize: 24
            spacing: 5
            maxWidth: 112
            Layout.preferredWidth: 112
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            layoutDirection: Qt.RightToLeft
            label.horizontalAlignment: Text.AlignRight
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

            // The way back, the heading and the help on the people.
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
                    nodeId: root.nodeId + "/ask_people"
                }
            }

            Repeater {
                model: 3
                GroupCard {
                    required property int index
                    group: index + 1
                    Layout.fillWidth: true
                }
            }

            // The three taxes, under a veil until the first art of learning allows them.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: taxes.implicitHeight + 16
                Layout.topMargin: 2
                radius: Theme.radius
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark
                ColumnLayout {
                    id: taxes
                    x: 10
                    y: 8
                    width: parent.width - 20
                    spacing: 0
                    Repeater {
                        model: 3
                        TaxRow {
                            required property int index
                            group: index + 1
                            Layout.fillWidth: true
                        }
                    }
                }
                Veil {
                    veilId: root.nodeId + "/need_tech"
                    anchors.fill: parent
                    anchors.margins: 3
                }
            }

            // All the people, and the realm's money a day.
            ParchmentCard {
                Layout.fillWidth: true
                padding: 14
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    LedgerLine {
                        nodeId: root.nodeId + "/sum"
                        sprite: "people_2"
                        Layout.fillWidth: true
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        Layout.topMargin: 2
                        Layout.bottomMargin: 2
                        color: Theme.inkSoft
                        opacity: 0.5
                    }
                    LedgerLine {
                        nodeId: root.nodeId + "/income"
                        sprite: "tax"
                        kind: "gain"
                        Layout.fillWidth: true
                    }
                    LedgerLine {
                        nodeId: root.nodeId + "/loses"
                        sprite: "corruption"
                        kind: "loss"
                        Layout.fillWidth: true
                    }
                    LedgerLine {
                        nodeId: root.nodeId + "/result"
                        sprite: "stat_money"
                        kind: "signed"
                        numberSize: 26
                        captionSize: 21
                        Layout.fillWidth: true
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
