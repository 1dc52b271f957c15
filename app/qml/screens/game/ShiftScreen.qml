import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// A shift of work, over the whole game: the choice between the clicker and the Schulte table,
// the instructions, the game itself, the pay and the way out (with the offer when it comes).
NodePanel {
    id: root
    nodeId: "game/shift"
    readonly property var picture: Bridge.node("game/shift/image")
    readonly property var grid: Bridge.node("game/shift/table/grid")

    // Taps must not fall through to the screens below.
    MouseArea {
        anchors.fill: parent
    }
    WoodBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: 10

        // The work, its heading and the three statistics.
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Medallion {
                sprite: root.picture.sprite
                designSize: 84
                Layout.preferredWidth: 84
                Layout.preferredHeight: 84
            }
            NodeLabel {
                nodeId: "game/shift/heading"
                textStyle: "title"
                font.pixelSize: 40
                Layout.fillWidth: true
                fit: Text.HorizontalFit
                minimumPixelSize: 24
            }
            NodeAskButton {
                nodeId: "game/shift/ask_shift"
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: [
                    { id: "game/top_bar/health_text", sprite: "stat_health" },
                    { id: "game/top_bar/glory_text", sprite: "stat_glory" },
                    { id: "game/top_bar/money_text", sprite: "stat_money" }
                ]
                StatPill {
                    required property var modelData
                    nodeId: modelData.id
                    sprite: modelData.sprite
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }

        // The game area: one of the two games, with the instructions or the result over it.
        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The clicker: the seconds left, the money tapped, the big button.
            NodePanel {
                nodeId: "game/shift/cliker"
                anchors.fill: parent
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 14
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 28
                        ColumnLayout {
                            spacing: 0
                            NodeLabel {
                                nodeId: "game/shift/cliker/timer_caption"
                                textStyle: "small"
                                Layout.alignment: Qt.AlignHCenter
                            }
                            RowLayout {
                                Layout.alignment: Qt.AlignHCenter
                                Image {
                                    Layout.preferredWidth: 40
                                    Layout.preferredHeight: 40
                                    source: "image://icons/ui_timer.svg"
                                    sourceSize: Theme.raster(40, 40)
                                }
                                NodeLabel {
                                    nodeId: "game/shift/cliker/timer"
                                    textStyle: "heading"
                                    font.pixelSize: 44
                                    font.family: Theme.textFamily
                                }
                            }
                        }
                        ColumnLayout {
                            spacing: 0
                            NodeLabel {
                                nodeId: "game/shift/cliker/total_caption"
                                textStyle: "small"
                                Layout.alignment: Qt.AlignHCenter
                            }
                            RowLayout {
                                Layout.alignment: Qt.AlignHCenter
                                Image {
                                    Layout.preferredWidth: 40
                                    Layout.preferredHeight: 40
                                    source: "image://icons/stat_money.svg"
                                    sourceSize: Theme.raster(40, 40)
                                }
                                NodeLabel {
                                    nodeId: "game/shift/cliker/total"
                                    textStyle: "heading"
                                    font.pixelSize: 44
                                    font.family: Theme.textFamily
                                }
                            }
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        TapButton {
                            anchors.centerIn: parent
                            height: Math.min(parent.width + 60, parent.height, 380)
                            width: height - 60
                        }
                    }
                }
            }

            // The Schulte table: the next number, the money so far, the grid.
            NodePanel {
                nodeId: "game/shift/table"
                anchors.fill: parent
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 10
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 28
                        Repeater {
                            model: [
                                { caption: "game/shift/table/next_caption",
                                  value: "game/shift/table/next", sprite: "ui_table" },
                                { caption: "game/shift/table/money_caption",
                                  value: "game/shift/table/money", sprite: "stat_money" }
                            ]
                            ColumnLayout {
                                required property var modelData
                                spacing: 0
                                NodeLabel {
                                    nodeId: modelData.caption
                                    textStyle: "small"
                                    Layout.alignment: Qt.AlignHCenter
                                }
                                RowLayout {
                                    Layout.alignment: Qt.AlignHCenter
                                    Image {
                                        Layout.preferredWidth: 36
                                        Layout.preferredHeight: 36
                                        source: "image://icons/" + modelData.sprite + ".svg"
                                        sourceSize: Theme.raster(36, 36)
                                    }
                                    NodeLabel {
                                        nodeId: modelData.value
                                        textStyle: "heading"
                                        font.pixelSize: 40
                                        font.family: Theme.textFamily
                                    }
                                }
                            }
                        }
                        NodeAskButton {
                            nodeId: "game/shift/table/ask_table"
                            Layout.alignment: Qt.AlignVCenter
                        }
                    }
                    Item {
                        id: board
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        readonly property int columns: Math.max(1, root.grid.gridColumns)
                        readonly property int rows: Math.ceil(root.grid.childIds.length / columns)
                        readonly property real wantedW: columns * root.grid.gridCellX
                                                        + (columns - 1) * root.grid.gridSpacingX
                        readonly property real wantedH: rows * root.grid.gridCellY
                                                        + Math.max(0, rows - 1) * root.grid.gridSpacingY
                        // As large as the room allows, up to 0.7 pixels a layout unit.
                        readonly property real unit: wantedW > 0 && wantedH > 0
                            ? Math.min(0.7, width / wantedW, height / wantedH) : 0.5
                        Grid {
                            objectName: "game/shift/table/grid"
                            anchors.centerIn: parent
                            columns: board.columns
                            columnSpacing: root.grid.gridSpacingX * board.unit
                            rowSpacing: root.grid.gridSpacingY * board.unit
                            Repeater {
                                model: root.grid.childIds
                                ShulteCell {
                                    required property string modelData
                                    nodeId: modelData
                                    unit: board.unit
                                    width: root.grid.gridCellX * board.unit
                                    height: root.grid.gridCellY * board.unit
                                }
                            }
                        }
                    }
                }
            }

            // The instructions before the game, the result after it.
            NodePanel {
                nodeId: "game/shift/messenger"
                anchors.fill: parent
                visible: n.shown && (Bridge.node("game/shift/messenger/des_cliker").shown
                                     || Bridge.node("game/shift/messenger/des_table").shown
                                     || Bridge.node("game/shift/messenger/finish").shown)
                // The page covers the game: no taps reach it.
                MouseArea {
                    anchors.fill: parent
                }
                Rectangle {
                    anchors.fill: parent
                    color: Qt.rgba(0, 0, 0, 0.45)
                }
                ParchmentCard {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacing
                    Repeater {
                        model: ["game/shift/messenger/des_cliker", "game/shift/messenger/des_table",
                                "game/shift/messenger/finish"]
                        NodeLabel {
                            required property string modelData
                            nodeId: modelData
                            onParchment: true
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                    // The pay, large, under the result.
                    NodeLabel {
                        visible: Bridge.node("game/shift/messenger/finish").shown
                        nodeId: "game/shift/menu/pay"
                        onParchment: true
                        textStyle: "title"
                        font.pixelSize: 56
                        font.family: Theme.textFamily
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            // The choice of game.
            NodePanel {
                nodeId: "game/shift/choice"
                anchors.fill: parent
                MouseArea {
                    anchors.fill: parent
                }
                ParchmentCard {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacing
                    NodeLabel {
                        nodeId: "game/shift/choice/text"
                        onParchment: true
                        textStyle: "heading"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                    }
                    NodeCard {
                        nodeId: "game/shift/choice/cliker"
                        iconSprite: "ui_tap"
                        horizontal: true
                        iconSize: 56
                        captionSize: 26
                        Layout.fillWidth: true
                    }
                    NodeCard {
                        nodeId: "game/shift/choice/table"
                        iconSprite: "ui_table"
                        horizontal: true
                        iconSize: 56
                        captionSize: 26
                        Layout.fillWidth: true
                    }
                }
            }
        }

        // The pay line, the begin button, the way out and the offer.
        NodePanel {
            nodeId: "game/shift/menu"
            Layout.fillWidth: true
            Layout.preferredHeight: menu.implicitHeight
            ColumnLayout {
                id: menu
                width: parent.width
                spacing: 8
                NodeLabel {
                    visible: !Bridge.node("game/shift/messenger/finish").shown
                    nodeId: "game/shift/menu/pay"
                    textStyle: "heading"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                }
                NodePanel {
                    nodeId: "game/shift/menu/offer"
                    Layout.fillWidth: true
                    Layout.preferredHeight: offer.implicitHeight
                    RowLayout {
                        id: offer
                        width: parent.width
                        spacing: 10
                        Image {
                            Layout.preferredWidth: 44
                            Layout.preferredHeight: 44
                            source: "image://icons/ui_ad.svg"
                            sourceSize: Theme.raster(44, 44)
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            NodeLabel {
                                nodeId: "game/shift/menu/offer/text"
                                textStyle: "small"
                                Layout.fillWidth: true
                            }
                            NodeLabel {
                                nodeId: "game/shift/menu/offer/amount"
                                textStyle: "heading"
                            }
                        }
                        NodeButton {
                            nodeId: "game/shift/menu/offer/button"
                            iconSprite: "ui_ad"
                        }
                    }
                }
                Repeater {
                    model: [
                        { id: "game/shift/menu/begin", sprite: "ui_continue", kind: "primary" },
                        { id: "game/shift/menu/exit", sprite: "ui_back", kind: "primary" },
                        { id: "game/shift/menu/exit_with", sprite: "ui_back", kind: "secondary" }
                    ]
                    NodeButton {
                        required property var modelData
                        nodeId: modelData.id
                        iconSprite: modelData.sprite
                        kind: modelData.kind
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 320
                    }
                }
            }
        }
    }
}
