import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The battles: the strength you command, then the rows of cards from road bandits to the siege
// of a town, three to a row, and the three wars, one card each beside its four medals. A card
// shows its picture, the health it costs and how strong the enemy may be; a war still closed
// says what it waits for, and its card stays dim.
NodePanel {
    id: root
    nodeId: "game/battle"

    // One battle to choose: the picture in a dark well, the health it takes (a loss) and the
    // range of the enemy's strength. A wide card puts the picture beside the two lines.
    component BattleCard: T.Button {
        id: card
        required property int number
        property bool wide: false
        readonly property string base: root.nodeId + "/card_" + number
        readonly property var n: Bridge.node(base)

        objectName: base
        visible: n.shown
        enabled: n.interactable
        implicitHeight: wide ? 112 : 150
        padding: 8
        onClicked: n.click()

        contentItem: GridLayout {
            columns: card.wide ? 2 : 1
            columnSpacing: 12
            rowSpacing: 4
            Rectangle {
                Layout.alignment: card.wide ? Qt.AlignVCenter : Qt.AlignHCenter
                Layout.rowSpan: card.wide ? 2 : 1
                Layout.preferredWidth: card.wide ? 84 : 66
                Layout.preferredHeight: Layout.preferredWidth
                radius: width / 2
                color: Theme.woodDark
                border.width: 1
                border.color: card.down ? Theme.gold : Theme.goldDark
                NodeImage {
                    nodeId: card.base + "/image"
                    anchors.centerIn: parent
                    width: Math.round(parent.width * 0.72)
                    height: width
                    opacity: card.enabled ? 1 : 0.4
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 2
                // What it costs: health, written as the loss it is.
                NodeStat {
                    nodeId: card.base + "/health"
                    sprite: "stat_health"
                    iconSize: 22
                    spacing: 5
                    maxWidth: card.availableWidth - (card.wide ? 96 : 0)
                    Layout.alignment: card.wide ? Qt.AlignLeft : Qt.AlignHCenter
                    opacity: card.enabled ? 1 : 0.6
                    label.color: card.enabled ? Theme.danger : Theme.inactiveText
                    label.font.pixelSize: card.wide ? 24 : 21
                    label.font.weight: Font.DemiBold
                }
                // How strong the enemy may be.
                NodeStat {
                    nodeId: card.base + "/strength"
                    sprite: "ui_war"
                    iconSize: 22
                    spacing: 5
                    maxWidth: card.availableWidth - (card.wide ? 96 : 0)
                    Layout.alignment: card.wide ? Qt.AlignLeft : Qt.AlignHCenter
                    opacity: card.enabled ? 1 : 0.6
                    label.color: card.enabled ? Theme.parchment : Theme.inactiveText
                    label.font.pixelSize: card.wide ? 22 : 18
                    label.minimumPixelSize: 11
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
                border.color: !card.enabled ? Theme.inactiveText
                                            : card.down ? Theme.gold : Theme.goldDark
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: !card.enabled ? Theme.woodDark
                                             : card.down ? Theme.leather : Theme.woodLight
                    }
                    GradientStop {
                        position: 1
                        color: !card.enabled ? Theme.woodDark
                                             : card.down ? Theme.leatherDark : Theme.leather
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

    // A war's medal: bright in its gold well once that battle is won, a shadow until then.
    component Medal: Rectangle {
        id: medal
        required property string nodeId
        readonly property var n: Bridge.node(nodeId)
        // The game tints a won medal white and one still to win black.
        readonly property bool won: n.color.r + n.color.g + n.color.b > 1.5

        visible: n.shown
        implicitWidth: 50
        implicitHeight: 50
        radius: width / 2
        color: Theme.woodDark
        border.width: won ? 2 : 1
        border.color: won ? Theme.gold : Theme.goldDark
        NodeImage {
            nodeId: medal.nodeId
            anchors.centerIn: parent
            width: 36
            height: 36
            opacity: medal.won ? 1 : 0.3
        }
    }

    // One row of battles: its name, then its three cards, or a war's card beside its medals
    // with, while the war is closed, what it waits for.
    component BattleRow: NodePanel {
        id: row
        required property int number
        readonly property bool war: number > 8
        // The war's medals ("king", "emp", "africa") and its notice, for rows 9 to 11.
        readonly property string medals: number === 9 ? "king" : number === 10 ? "emp" : "africa"
        readonly property string needId: number === 10 ? root.nodeId + "/emp_need"
                                       : number === 11 ? root.nodeId + "/africa_need" : ""
        nodeId: root.nodeId + "/row_" + number
        implicitHeight: rowColumn.implicitHeight

        ColumnLayout {
            id: rowColumn
            width: row.width
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    radius: 14
                    color: Theme.woodDark
                    border.width: 1
                    border.color: Theme.goldDark
                    Text {
                        anchors.centerIn: parent
                        text: row.number
                        color: Theme.gold
                        font.family: Theme.displayFamily
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }
                }
                NodeLabel {
                    nodeId: row.nodeId + "/caption"
                    Layout.fillWidth: true
                    color: Theme.gold
                    font.family: Theme.displayFamily
                    font.pixelSize: 24
                    font.weight: Font.Medium
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    elide: Text.ElideRight
                }
            }

            Loader {
                active: row.needId !== ""
                visible: active && Bridge.node(row.needId).shown
                Layout.fillWidth: true
                sourceComponent: NodeLabel {
                    nodeId: row.needId
                    color: Theme.danger
                    font.pixelSize: 17
                    font.italic: true
                    lineHeight: 0.95
                }
            }

            // Three battles side by side.
            RowLayout {
                visible: !row.war
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: row.war ? 0 : 3
                    BattleCard {
                        required property int index
                        number: 3 * (row.number - 1) + index + 1
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }

            // The war's one battle, and the four battles of it won so far.
            RowLayout {
                visible: row.war
                Layout.fillWidth: true
                spacing: 10
                Loader {
                    active: row.war
                    Layout.fillWidth: true
                    Layout.preferredHeight: 112
                    sourceComponent: BattleCard {
                        number: 16 + row.number
                        wide: true
                    }
                }
                GridLayout {
                    columns: 2
                    columnSpacing: 6
                    rowSpacing: 6
                    Repeater {
                        model: row.war ? 4 : 0
                        Medal {
                            required property int index
                            nodeId: root.nodeId + "/medal_" + row.medals + "_" + (index + 1)
                        }
                    }
                }
            }
        }
    }

    // Taller than the room there is, the list scrolls.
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
            x: 12
            width: flick.width - 2 * x
            height: Math.max(flick.height, implicitHeight)
            spacing: 12

            // The way back, the heading and the help on battles.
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
                    nodeId: root.nodeId + "/ask_battle"
                }
            }

            // The strength you command, and the way to the map of your conquests.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                radius: Theme.radius
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 8
                    spacing: 8
                    Image {
                        Layout.preferredWidth: 34
                        Layout.preferredHeight: 34
                        source: "qrc:/HumbleCrown/icons/stat_strength.svg"
                        sourceSize: Theme.raster(34, 34)
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: -2
                        NodeLabel {
                            nodeId: root.nodeId + "/strength_caption"
                            Layout.fillWidth: true
                            color: Theme.gold
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            font.capitalization: Font.AllUppercase
                            font.letterSpacing: 1
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                        }
                        NodeLabel {
                            nodeId: root.nodeId + "/strength"
                            Layout.fillWidth: true
                            font.pixelSize: 26
                            font.weight: Font.DemiBold
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 13
                        }
                    }
                    NodeButton {
                        nodeId: root.nodeId + "/map_button"
                        kind: "secondary"
                        iconSprite: "ui_map"
                        captionSize: 20
                        implicitHeight: 50
                        Layout.maximumWidth: 230
                    }
                }
            }

            Repeater {
                model: 11
                BattleRow {
                    required property int index
                    number: index + 1
                    Layout.fillWidth: true
                }
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 8
            }
        }
    }
}
