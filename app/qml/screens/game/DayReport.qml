import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The day's report, a page of the chronicle: a parchment scroll on the planks with the new
// day, the player's title and what the day gave or took.
NodePanel {
    id: root
    nodeId: "game/day_report"

    // The planks darken a little so the page stands out.
    Rectangle {
        anchors.fill: parent
        color: Theme.woodDark
        opacity: 0.45
    }

    Item {
        id: scroll
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing * 2.5, 470)
        height: sheet.height + 2 * topRoller.height - 12

        Rectangle {
            id: sheet
            anchors.horizontalCenter: parent.horizontalCenter
            y: topRoller.height - 6
            width: parent.width
            height: page.implicitHeight + 2 * 44
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.parchmentDark }
                GradientStop { position: 0.08; color: Theme.parchment }
                GradientStop { position: 0.85; color: Theme.parchment }
                GradientStop { position: 1; color: Theme.parchmentDark }
            }
            // Faded edges, as old paper has.
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: 3
                border.color: Theme.parchmentDark
            }
            // A ruled frame in faded ink.
            Rectangle {
                anchors.fill: parent
                anchors.margins: 16
                color: "transparent"
                border.width: 1
                border.color: Theme.inkSoft
                opacity: 0.45
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.inkSoft
                    opacity: 0.6
                }
            }

            ColumnLayout {
                id: page
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44
                width: parent.width - 2 * 40
                spacing: 12

                NodeLabel {
                    nodeId: "game/day_report/heading"
                    onParchment: true
                    visible: n.shown && text !== ""
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.inkSoft
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 3
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
                NodeLabel {
                    nodeId: "game/day_report/day"
                    textStyle: "title"
                    onParchment: true
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 60
                    wrapMode: Text.NoWrap
                    fit: Text.HorizontalFit
                    minimumPixelSize: 28
                }
                NodeLabel {
                    nodeId: "game/day_report/titul"
                    onParchment: true
                    visible: n.shown && text !== ""
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.inkSoft
                    font.italic: true
                    font.pixelSize: 26
                }
                Ornament {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: page.width * 0.8
                    Layout.topMargin: 4
                    Layout.bottomMargin: 8
                }
                Column {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 14
                    Repeater {
                        model: [
                            { id: "game/day_report/health", sprite: "stat_health" },
                            { id: "game/day_report/glory", sprite: "stat_glory" },
                            { id: "game/day_report/money", sprite: "stat_money" }
                        ]
                        Row {
                            required property var modelData
                            spacing: 20
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 64
                                height: 64
                                radius: 32
                                gradient: Gradient {
                                    GradientStop { position: 0; color: Theme.leather }
                                    GradientStop { position: 1; color: Theme.woodDark }
                                }
                                border.width: Theme.border
                                border.color: Theme.gold
                                Image {
                                    anchors.centerIn: parent
                                    width: 38
                                    height: 38
                                    source: "image://icons/" + modelData.sprite + ".svg"
                                    sourceSize: Theme.raster(width, height)
                                }
                            }
                            NodeLabel {
                                nodeId: modelData.id
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, page.width - 84)
                                onParchment: true
                                wrapMode: Text.NoWrap
                                fit: Text.HorizontalFit
                                minimumPixelSize: 20
                                font.pixelSize: 40
                                font.weight: Font.DemiBold
                                color: text.startsWith("+") ? Theme.gainInk
                                     : text.startsWith("-") || text.startsWith("\u2212")
                                       ? Theme.lossInk : Theme.ink
                            }
                        }
                    }
                }
                Ornament {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: page.width * 0.5
                    Layout.topMargin: 8
                    Layout.bottomMargin: 4
                }
                NodeButton {
                    nodeId: "game/day_report/close"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.max(implicitWidth, 240)
                }
            }
        }
        ScrollRoller {
            id: topRoller
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: parent.width + 28
        }
        ScrollRoller {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: parent.width + 28
        }
        // A wax seal pressed on the corner of the page.
        Image {
            anchors.right: sheet.right
            anchors.bottom: sheet.bottom
            anchors.rightMargin: -6
            anchors.bottomMargin: 22
            width: 76
            height: 76
            rotation: -14
            source: "image://icons/official_guber.svg"
            sourceSize: Theme.raster(width, height)
        }
    }
}
