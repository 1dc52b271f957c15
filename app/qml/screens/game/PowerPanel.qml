import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The realm at a glance: the strength of everything you command, what the domains hold and what
// the realm makes or loses a day, word of the vassals, and the ways to battles, the army, the
// domains, the people, the vassals, learning and the rebels.
NodePanel {
    id: root
    nodeId: "game/power"

    // A notice of what the realm still lacks, on the planks.
    component Notice: RowLayout {
        id: notice
        required property string noticeId
        property string sprite: ""
        visible: Bridge.node(noticeId).shown
        spacing: 10
        Image {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            Layout.alignment: Qt.AlignVCenter
            source: "qrc:/HumbleCrown/icons/" + notice.sprite + ".svg"
            sourceSize: Theme.raster(30, 30)
            opacity: 0.85
        }
        NodeLabel {
            nodeId: notice.noticeId
            Layout.fillWidth: true
            color: Theme.gold
            font.pixelSize: 19
            font.italic: true
            lineHeight: 0.95
        }
    }

    // One vassal's line: his shield and name, then his loyalty and its change a day (green when
    // it grows, red when it falls), or a word that he holds no land.
    component VassalLine: RowLayout {
        id: line
        required property int vassal
        readonly property string base: root.nodeId + "/vassal_" + vassal
        readonly property bool absent: Bridge.node(base + "/absent").shown
        readonly property string change: Bridge.node(base + "/loyalty_change").text
        readonly property int tone: change === "" || /^-?0([.,]0*)?$/.test(change) ? 0
                                    : change.startsWith("-") ? -1 : 1
        objectName: base
        visible: Bridge.node(base).shown
        spacing: 6
        Image {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            source: "qrc:/HumbleCrown/icons/vassal_" + line.vassal + ".svg"
            sourceSize: Theme.raster(24, 24)
            opacity: line.absent ? 0.5 : 1
        }
        NodeLabel {
            nodeId: line.base + "/name"
            Layout.fillWidth: true
            color: line.absent ? Theme.inactiveText : Theme.parchment
            font.pixelSize: 18
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            elide: Text.ElideRight
        }
        NodeLabel {
            nodeId: line.base + "/absent"
            Layout.maximumWidth: 118
            horizontalAlignment: Text.AlignRight
            color: Theme.inactiveText
            font.pixelSize: 15
            font.italic: true
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        NodeLabel {
            nodeId: line.base + "/loyalty"
            visible: n.shown && !line.absent
            horizontalAlignment: Text.AlignRight
            font.pixelSize: 19
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
        }
        NodeLabel {
            nodeId: line.base + "/loyalty_change"
            visible: n.shown && !line.absent
            Layout.minimumWidth: 34
            horizontalAlignment: Text.AlignRight
            text: line.tone > 0 ? "+" + n.text : n.text
            color: line.tone > 0 ? Theme.success : line.tone < 0 ? Theme.danger
                                 : Theme.inactiveText
            font.pixelSize: 15
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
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

            // The heading beside the throne's seal.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 10
                spacing: Theme.spacing
                Medallion {
                    sprite: "ui_power"
                    designSize: 64
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                }
                NodeLabel {
                    nodeId: root.nodeId + "/heading"
                    textStyle: "title"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 44
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    style: Text.Raised
                    styleColor: Theme.woodDark
                }
            }

            // The strength of all you command: your own, your family's and your vassals'.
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
                    anchors.rightMargin: 16
                    spacing: 12
                    Image {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        source: "qrc:/HumbleCrown/icons/stat_strength.svg"
                        sourceSize: Theme.raster(40, 40)
                    }
                    NodeLabel {
                        nodeId: root.nodeId + "/strength_caption"
                        Layout.fillWidth: true
                        color: Theme.gold
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        maximumLineCount: 2
                        lineHeight: 0.9
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 13
                        Layout.fillHeight: true
                        verticalAlignment: Text.AlignVCenter
                    }
                    NodeLabel {
                        nodeId: root.nodeId + "/strength"
                        Layout.maximumWidth: 220
                        horizontalAlignment: Text.AlignRight
                        font.pixelSize: 34
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 18
                    }
                }
            }

            // The domains: their fields, their people and the realm's money a day, or, before
            // there is any, what it takes to begin.
            ParchmentCard {
                Layout.fillWidth: true
                padding: 18
                LedgerLine {
                    nodeId: root.nodeId + "/fields"
                    sprite: "hunt_area_2"
                    numberSize: 26
                    Layout.fillWidth: true
                }
                LedgerLine {
                    nodeId: root.nodeId + "/people"
                    sprite: "people_1"
                    numberSize: 26
                    Layout.fillWidth: true
                }
                LedgerLine {
                    nodeId: root.nodeId + "/net"
                    sprite: "stat_money"
                    kind: "signed"
                    numberSize: 26
                    Layout.fillWidth: true
                }
                RowLayout {
                    visible: Bridge.node(root.nodeId + "/need_domains").shown
                    Layout.fillWidth: true
                    spacing: 12
                    Image {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        source: "qrc:/HumbleCrown/icons/domain_castle.svg"
                        sourceSize: Theme.raster(40, 40)
                        opacity: 0.75
                    }
                    NodeLabel {
                        nodeId: root.nodeId + "/need_domains"
                        onParchment: true
                        Layout.fillWidth: true
                        font.pixelSize: 20
                        font.italic: true
                        lineHeight: 0.95
                    }
                }
            }

            Notice {
                noticeId: root.nodeId + "/need_vassal"
                sprite: "vassal_1"
                Layout.fillWidth: true
                Layout.leftMargin: 6
            }

            // The vassals' loyalty and how it moves a day, two lords to a line; a lord with no
            // land says so instead.
            Rectangle {
                id: vassals
                readonly property bool any: [1, 2, 3, 4].some(function(v) {
                    return Bridge.node(root.nodeId + "/vassal_" + v).shown
                })
                visible: any || Bridge.node(root.nodeId + "/vassals_caption").shown
                Layout.fillWidth: true
                Layout.preferredHeight: lords.implicitHeight + 14
                radius: Theme.radius
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark
                ColumnLayout {
                    id: lords
                    x: 12
                    y: 6
                    width: parent.width - 24
                    spacing: 0
                    NodeLabel {
                        nodeId: root.nodeId + "/vassals_caption"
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
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        columnSpacing: 18
                        rowSpacing: 2
                        Repeater {
                            model: 4
                            VassalLine {
                                required property int index
                                vassal: index + 1
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                            }
                        }
                    }
                }
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 0
            }

            NodeCard {
                nodeId: root.nodeId + "/battle_button"
                iconSprite: "ui_war"
                horizontal: true
                iconSize: 44
                captionSize: 32
                Layout.fillWidth: true
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: 12
                rowSpacing: 12
                Repeater {
                    model: [
                        { id: "army_button", sprite: "army_peasant" },
                        { id: "domains_button", sprite: "domain_castle" },
                        { id: "people_button", sprite: "people_1" },
                        { id: "vassals_button", sprite: "vassal_1" },
                        { id: "tech_button", sprite: "tech_1" },
                        { id: "rebels_button", sprite: "rebels" }
                    ]
                    NodeCard {
                        required property var modelData
                        nodeId: root.nodeId + "/" + modelData.id
                        iconSprite: modelData.sprite
                        iconSize: 44
                        captionSize: 20
                        implicitHeight: 124
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }
            Item {
                Layout.preferredHeight: 4
            }
        }
    }
}
