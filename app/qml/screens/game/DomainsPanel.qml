import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The domains: the villages, towns and castles you rule beside the farm villages and craft towns
// of your business, the people they have room for, the mayors and governors who oversee the
// fields, what unruled fields and salaries cost a day, and the realm's taxes, costs and result.
NodePanel {
    id: root
    nodeId: "game/domains"

    // One count of domains: its picture, the number and the caption under them. The business
    // ones sit on leather, apart from the domains that are ruled.
    component CountTile: Rectangle {
        id: tile
        required property int number
        required property string sprite
        property bool business: false
        readonly property string base: root.nodeId + "/count_" + number

        implicitHeight: 110
        radius: Theme.radius
        color: business ? Theme.leatherDark : Theme.woodDark
        border.width: 1
        border.color: Theme.goldDark

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 5
            anchors.topMargin: 6
            spacing: 0
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: tile.business ? 28 : 34
                Layout.preferredHeight: 34
                fillMode: Image.PreserveAspectFit
                source: "qrc:/HumbleCrown/icons/" + tile.sprite + ".svg"
                sourceSize: Theme.raster(34, 34)
            }
            NodeLabel {
                nodeId: tile.base
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 25
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 13
            }
            NodeLabel {
                nodeId: tile.base + "_caption"
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                color: Theme.gold
                font.pixelSize: 15
                lineHeight: 0.85
                maximumLineCount: 2
                // A long word shrinks the caption rather than being cut.
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
            }
        }
    }

    // One people limit: its caption over a picture and the number.
    component Limit: ColumnLayout {
        id: limit
        required property string key
        required property string sprite
        spacing: 2
        NodeLabel {
            nodeId: root.nodeId + "/" + limit.key + "_caption"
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
                nodeId: root.nodeId + "/" + limit.key
                sprite: limit.sprite
                iconSize: 28
                spacing: 6
                maxWidth: parent.width
                label.font.pixelSize: 24
                label.font.weight: Font.DemiBold
            }
        }
    }

    // Mayors or governors: the seal, the caption, how many serve against how many the realm
    // manages without corruption, and the hire and dismiss buttons. Until learning allows them a
    // parchment veil lies over the row with what it takes, and takes the taps.
    component OfficialRow: Item {
        id: row
        // "mayor" or "governor".
        required property string kind
        required property string sprite
        readonly property string base: root.nodeId + "/" + kind
        readonly property bool covered: Bridge.node(base + "_cover").shown

        implicitHeight: 52

        RowLayout {
            anchors.fill: parent
            spacing: 10
            Medallion {
                sprite: row.sprite
                designSize: 48
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: -2
                NodeLabel {
                    nodeId: row.base + "s_caption"
                    Layout.fillWidth: true
                    color: Theme.gold
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 13
                    elide: Text.ElideRight
                }
                NodeLabel {
                    nodeId: row.base + "s"
                    Layout.fillWidth: true
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 13
                }
            }
            NodeButton {
                nodeId: row.base + "_hire"
                captionSize: 20
                implicitHeight: 48
                Layout.preferredWidth: 118
            }
            NodeButton {
                nodeId: row.base + "_dismiss"
                kind: "secondary"
                captionSize: 20
                implicitHeight: 48
                Layout.preferredWidth: 118
            }
        }
        // The veil: parchment over the row, the text on it, and no tap through it.
        Rectangle {
            objectName: row.base + "_cover"
            visible: row.covered
            anchors.fill: parent
            anchors.margins: -4
            radius: Theme.radius
            color: Theme.parchment
            opacity: 0.97
            border.width: 1
            border.color: Theme.goldDark
            MouseArea {
                anchors.fill: parent
            }
        }
        RowLayout {
            visible: row.covered
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 10
            Image {
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                source: "qrc:/HumbleCrown/icons/ui_lock.svg"
                sourceSize: Theme.raster(30, 30)
            }
            NodeLabel {
                nodeId: row.base + "_cover/text"
                onParchment: true
                Layout.fillWidth: true
                font.pixelSize: 19
                font.italic: true
                lineHeight: 0.95
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }

    // One of the developer's buttons, each as wide as the next.
    component TestButton: NodeButton {
        required property string modelData
        nodeId: root.nodeId + "/" + modelData
        kind: "secondary"
        captionSize: 17
        leftPadding: 4
        rightPadding: 4
        implicitHeight: 48
        Layout.fillWidth: true
        Layout.preferredWidth: 1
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

            // The way back, the heading and the help on domains.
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
                    nodeId: root.nodeId + "/ask_domains"
                }
            }

            // The domains ruled, then those of the business.
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: [
                        { number: 1, sprite: "domain_selo" },
                        { number: 2, sprite: "domain_town" },
                        { number: 3, sprite: "domain_castle" }
                    ]
                    CountTile {
                        required property var modelData
                        number: modelData.number
                        sprite: modelData.sprite
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
                Item {
                    Layout.preferredWidth: 4
                }
                Repeater {
                    model: [
                        { number: 4, sprite: "goods_1" },
                        { number: 5, sprite: "goods_2" }
                    ]
                    CountTile {
                        required property var modelData
                        number: modelData.number
                        sprite: modelData.sprite
                        business: true
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }

            // The people the domains have room for.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: limits.implicitHeight + 16
                radius: Theme.radius
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark
                RowLayout {
                    id: limits
                    anchors.centerIn: parent
                    width: parent.width - 20
                    spacing: 10
                    Limit {
                        key: "peasant_limit"
                        sprite: "people_1"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    Rectangle {
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        color: Theme.goldDark
                    }
                    Limit {
                        key: "worker_limit"
                        sprite: "people_2"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }

            // The officials, on a leather card.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: officials.implicitHeight + 20
                radius: Theme.radius + 2
                border.width: Theme.border
                border.color: Theme.goldDark
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.woodLight }
                    GradientStop { position: 1; color: Theme.leather }
                }
                ColumnLayout {
                    id: officials
                    x: 12
                    y: 10
                    width: parent.width - 24
                    spacing: 8
                    OfficialRow {
                        kind: "mayor"
                        sprite: "official_mer"
                        Layout.fillWidth: true
                    }
                    Ornament {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: parent.width * 0.7
                        Layout.preferredHeight: 8
                    }
                    OfficialRow {
                        kind: "governor"
                        sprite: "official_guber"
                        Layout.fillWidth: true
                    }
                }
            }

            // What the fields and the officials cost, and the realm's money a day.
            ParchmentCard {
                Layout.fillWidth: true
                padding: 14
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 5
                    LedgerLine {
                        nodeId: root.nodeId + "/fields"
                        sprite: "hunt_area_2"
                        Layout.fillWidth: true
                    }
                    LedgerLine {
                        nodeId: root.nodeId + "/glory_lose"
                        sprite: "stat_glory"
                        kind: "loss"
                        Layout.fillWidth: true
                    }
                    LedgerLine {
                        nodeId: root.nodeId + "/money_lose"
                        sprite: "ui_loan"
                        kind: "loss"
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

            // The developer's domain buttons, in the test mode only: the three raises, then
            // the three cuts.
            RowLayout {
                visible: Bridge.node(root.nodeId + "/test_selo_plus").shown
                Layout.fillWidth: true
                spacing: 5
                Repeater {
                    model: ["test_selo_plus", "test_town_plus", "test_castle_plus"]
                    TestButton {}
                }
                Item {
                    Layout.preferredWidth: 3
                }
                Repeater {
                    model: ["test_selo_minus", "test_town_minus", "test_castle_minus"]
                    TestButton {}
                }
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 4
            }
        }
    }
}
