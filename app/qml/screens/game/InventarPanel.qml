import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The storehouse: the ten goods with what is held of each and this city's prices, what the
// storehouse holds against its room and what the goods are worth, the trade box for the good
// chosen, and the rumours of the markets bought with glory.
NodePanel {
    id: root
    nodeId: "game/inventar"

    // The widths of the table's columns, shared by the headings and the rows. The text face's
    // figures are lining and all of one width, so right-aligned numbers line up by the digit.
    readonly property real pictureColumn: 32
    readonly property real heldColumn: 86
    readonly property real priceColumn: 68
    readonly property real trendColumn: 22
    readonly property real columnGap: 6

    // A number in a column: right-aligned, shrinking rather than spilling.
    component Figure: NodeLabel {
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        font.pixelSize: 20
    }

    // One good of the table; a tap puts it in the trade box, and the row in the box is lit.
    component GoodsRow: T.Button {
        id: row
        required property int good
        readonly property string base: root.nodeId + "/goods_" + good
        readonly property var n: Bridge.node(base)
        readonly property bool chosen: Bridge.node(base + "/chosen").shown

        objectName: base
        visible: n.shown
        enabled: n.interactable
        implicitHeight: 48
        leftPadding: 8
        rightPadding: 8
        topPadding: 0
        bottomPadding: 0
        onClicked: n.click()

        contentItem: RowLayout {
            spacing: root.columnGap
            Image {
                Layout.preferredWidth: root.pictureColumn
                Layout.preferredHeight: root.pictureColumn
                Layout.alignment: Qt.AlignVCenter
                source: "qrc:/HumbleCrown/icons/goods_" + row.good + ".svg"
                sourceSize: Theme.raster(root.pictureColumn, root.pictureColumn)
            }
            NodeLabel {
                nodeId: row.base + "/name"
                Layout.fillWidth: true
                Layout.fillHeight: true
                verticalAlignment: Text.AlignVCenter
                color: row.chosen ? Theme.goldBright : Theme.parchment
                font.pixelSize: 20
                font.weight: row.chosen ? Font.DemiBold : Font.Normal
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 13
                elide: Text.ElideRight
            }
            Figure {
                nodeId: row.base + "/amount"
                Layout.preferredWidth: root.heldColumn
                Layout.fillHeight: true
                font.weight: Font.DemiBold
            }
            Figure {
                nodeId: row.base + "/buy"
                Layout.preferredWidth: root.priceColumn
                Layout.fillHeight: true
            }
            Figure {
                nodeId: row.base + "/sell"
                Layout.preferredWidth: root.priceColumn
                Layout.fillHeight: true
            }
            // Above the city's usual price, or below it; nothing at the usual.
            Item {
                Layout.preferredWidth: root.trendColumn
                Layout.preferredHeight: root.trendColumn
                Layout.alignment: Qt.AlignVCenter
                NodeImage {
                    nodeId: row.base + "/trend"
                    anchors.fill: parent
                    pictureSize: Qt.size(root.trendColumn, root.trendColumn)
                }
            }
        }
        background: Rectangle {
            radius: 6
            color: row.chosen ? Theme.leather
                              : row.down ? Theme.woodLight
                              : row.good % 2 === 0 ? Qt.rgba(1, 1, 1, 0.045) : "transparent"
            border.width: row.chosen ? Theme.border : 0
            border.color: Theme.gold
            // A gold bar at the lit row's start.
            Rectangle {
                visible: row.chosen
                x: 3
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: parent.height - 14
                radius: 1.5
                color: Theme.goldBright
            }
        }
    }

    // A leather button whose caption may take two lines (the "all" of the trade box).
    component WrapButton: T.Button {
        id: wrap
        required property string nodeId
        readonly property var n: Bridge.node(nodeId)
        readonly property var caption: Bridge.node(nodeId + "/text")

        objectName: nodeId
        visible: n.shown
        enabled: n.interactable
        implicitHeight: 48
        padding: 5
        onClicked: n.click()

        contentItem: Text {
            text: wrap.caption.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            fontSizeMode: Text.Fit
            minimumPixelSize: 11
            lineHeight: 0.85
            font.family: Theme.textFamily
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: wrap.enabled ? Theme.parchment : Theme.inactiveText
        }
        background: Rectangle {
            radius: Theme.radius
            border.width: Theme.border
            border.color: wrap.enabled ? Theme.gold : Theme.inactiveText
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: !wrap.enabled ? Theme.woodDark
                                         : wrap.down ? Theme.leather : Theme.woodLight
                }
                GradientStop {
                    position: 1
                    color: !wrap.enabled ? Theme.woodDark : Theme.leatherDark
                }
            }
        }
    }

    // A rumour for sale: its name over its price in glory, on leather like the glory studs.
    component RumourButton: T.Button {
        id: rumour
        required property int level
        readonly property string base: root.nodeId + "/rumor_" + level
        readonly property var n: Bridge.node(base)

        objectName: base
        visible: n.shown
        enabled: n.interactable
        implicitHeight: 52
        padding: 4
        onClicked: n.click()

        contentItem: ColumnLayout {
            spacing: 0
            NodeLabel {
                nodeId: rumour.base + "/text"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                color: rumour.enabled ? Theme.parchment : Theme.inactiveText
                font.pixelSize: 16
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
            }
            NodeStat {
                Layout.alignment: Qt.AlignHCenter
                nodeId: rumour.base + "/cost"
                sprite: "stat_glory"
                iconSize: 18
                spacing: 3
                maxWidth: rumour.availableWidth
                label.color: rumour.enabled ? Theme.gold : Theme.inactiveText
                label.font.pixelSize: 16
                label.font.weight: Font.DemiBold
            }
        }
        background: Rectangle {
            radius: Theme.radius
            border.width: Theme.border
            border.color: rumour.enabled ? Theme.gold : Theme.inactiveText
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: !rumour.enabled ? Theme.woodDark
                                           : rumour.down ? Theme.leather : Theme.woodLight
                }
                GradientStop {
                    position: 1
                    color: !rumour.enabled ? Theme.woodDark : Theme.leatherDark
                }
            }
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
            x: 8
            width: flick.width - 2 * x
            height: Math.max(flick.height, implicitHeight)
            spacing: 5

            // The way back, the city whose prices these are under the heading, and the help.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 3
                spacing: 8
                NodeIconButton {
                    nodeId: root.nodeId + "/back"
                    kind: "secondary"
                    iconSprite: "ui_back"
                    faceSize: 44
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                }
                Medallion {
                    readonly property var picture: Bridge.node(root.nodeId + "/city_image")
                    objectName: picture.id
                    visible: picture.shown
                    sprite: picture.sprite
                    designSize: 48
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: -4
                    NodeLabel {
                        nodeId: root.nodeId + "/heading"
                        Layout.fillWidth: true
                        color: Theme.gold
                        font.family: Theme.displayFamily
                        font.pixelSize: 30
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 18
                        style: Text.Raised
                        styleColor: Theme.woodDark
                    }
                    NodeLabel {
                        nodeId: root.nodeId + "/city_name"
                        Layout.fillWidth: true
                        font.pixelSize: 18
                        font.italic: true
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                    }
                }
                NodeAskButton {
                    nodeId: root.nodeId + "/ask_trade"
                }
            }

            // The goods: headings, ten rows, and the storehouse's totals at the foot.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: table.implicitHeight + 8
                radius: Theme.radius
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark

                ColumnLayout {
                    id: table
                    x: 4
                    y: 4
                    width: parent.width - 8
                    spacing: 0

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 22
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        spacing: root.columnGap
                        Item {
                            Layout.fillWidth: true
                        }
                        Repeater {
                            model: [
                                { id: "held", width: root.heldColumn },
                                { id: "buy", width: root.priceColumn },
                                { id: "sell", width: root.priceColumn }
                            ]
                            NodeLabel {
                                required property var modelData
                                nodeId: root.nodeId + "/head/" + modelData.id
                                Layout.preferredWidth: modelData.width
                                Layout.fillHeight: true
                                horizontalAlignment: Text.AlignRight
                                verticalAlignment: Text.AlignVCenter
                                color: Theme.gold
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                font.capitalization: Font.AllUppercase
                                font.letterSpacing: 0.5
                                wrapMode: Text.NoWrap
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 10
                            }
                        }
                        Item {
                            Layout.preferredWidth: root.trendColumn
                        }
                    }
                    Repeater {
                        model: 10
                        GoodsRow {
                            required property int index
                            good: index + 1
                            Layout.fillWidth: true
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        Layout.topMargin: 2
                        color: Theme.goldDark
                    }
                    // What the storehouse holds against its room, and what it is all worth.
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 30
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        spacing: 6
                        Image {
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            source: "qrc:/HumbleCrown/icons/ui_storehouse.svg"
                            sourceSize: Theme.raster(24, 24)
                        }
                        NodeLabel {
                            nodeId: root.nodeId + "/total_caption"
                            Layout.maximumWidth: implicitWidth
                            Layout.fillWidth: true
                            color: Theme.gold
                            font.pixelSize: 17
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 11
                        }
                        Figure {
                            nodeId: root.nodeId + "/total"
                            horizontalAlignment: Text.AlignLeft
                            font.pixelSize: 19
                            font.weight: Font.DemiBold
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        NodeLabel {
                            nodeId: root.nodeId + "/value_caption"
                            Layout.maximumWidth: implicitWidth
                            Layout.fillWidth: true
                            color: Theme.gold
                            font.pixelSize: 17
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 11
                        }
                        Image {
                            Layout.preferredWidth: 22
                            Layout.preferredHeight: 22
                            source: "qrc:/HumbleCrown/icons/stat_money.svg"
                            sourceSize: Theme.raster(22, 22)
                        }
                        Figure {
                            nodeId: root.nodeId + "/value"
                            font.pixelSize: 19
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            // The trade box: the good chosen, how many, and the buy and sell buttons with sums.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: box.implicitHeight + 12
                radius: Theme.radius
                border.width: Theme.border
                border.color: Theme.goldDark
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.woodLight }
                    GradientStop { position: 1; color: Theme.leather }
                }
                RowLayout {
                    id: box
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 6
                    // The good's picture over its name.
                    ColumnLayout {
                        Layout.preferredWidth: 70
                        Layout.maximumWidth: 70
                        spacing: -2
                        NodeImage {
                            nodeId: root.nodeId + "/box/icon"
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: 30
                            Layout.preferredHeight: 30
                        }
                        NodeLabel {
                            nodeId: root.nodeId + "/box/name"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.goldBright
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                        }
                    }
                    NodeInput {
                        nodeId: root.nodeId + "/box/amount"
                        inputMethodHints: Qt.ImhDigitsOnly
                        horizontalAlignment: TextInput.AlignRight
                        minimumPixelSize: 16
                        leftPadding: 8
                        rightPadding: 10
                        implicitHeight: 48
                        Layout.preferredWidth: 84
                    }
                    WrapButton {
                        nodeId: root.nodeId + "/box/auto"
                        Layout.preferredWidth: 70
                    }
                    NodeButton {
                        nodeId: root.nodeId + "/box/buy"
                        captionSize: 18
                        implicitHeight: 48
                        leftPadding: 6
                        rightPadding: 6
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    NodeButton {
                        nodeId: root.nodeId + "/box/sell"
                        captionSize: 18
                        implicitHeight: 48
                        leftPadding: 6
                        rightPadding: 6
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }

            // The rumours: three for sale, and the last one heard.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 2
                spacing: 6
                ColumnLayout {
                    Layout.preferredWidth: 84
                    Layout.maximumWidth: 84
                    spacing: 0
                    Image {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        source: "qrc:/HumbleCrown/icons/ui_rumour.svg"
                        sourceSize: Theme.raster(20, 20)
                    }
                    NodeLabel {
                        nodeId: root.nodeId + "/rumors_caption"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 32
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: Theme.gold
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        lineHeight: 0.85
                        maximumLineCount: 2
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 10
                    }
                }
                Repeater {
                    model: 3
                    RumourButton {
                        required property int index
                        level: index + 1
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
                NodeAskButton {
                    nodeId: root.nodeId + "/ask_rumors"
                }
            }
            // What the rumour said: the city and the good it is about, and the word on them.
            NodePanel {
                id: answer
                nodeId: root.nodeId + "/rumors"
                Layout.fillWidth: true
                Layout.preferredHeight: 46
                // Dark, like every plate that carries the game's pictures, which are drawn
                // in light colours.
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    border.width: 1
                    border.color: Theme.gold
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.leatherDark }
                        GradientStop { position: 1; color: Theme.woodDark }
                    }
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 10
                    spacing: 6
                    NodeImage {
                        nodeId: answer.nodeId + "/city_image"
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                    }
                    NodeLabel {
                        nodeId: answer.nodeId + "/city"
                        color: Theme.gold
                        Layout.maximumWidth: 120
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 11
                    }
                    NodeImage {
                        nodeId: answer.nodeId + "/good_image"
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 30
                    }
                    NodeLabel {
                        nodeId: answer.nodeId + "/news"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 16
                        font.italic: true
                        lineHeight: 0.9
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 11
                    }
                }
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 2
            }
        }
    }
}
