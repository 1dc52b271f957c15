import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The family row: the parents, the wife and seven places for friends and sweethearts, each a
// card with a portrait, who they are, what they give and the days they work or rest, and the
// button that sends them to work. Above them, how many friends there are and the glory they
// cost each day.
NodePanel {
    id: root
    nodeId: "game/family"
    readonly property var glory: Bridge.node("game/family/glory_cut")

    // One place of the row: the member's card while the place is taken, a dim empty seat else.
    component MemberCard: Item {
        id: place
        required property int number
        readonly property string key: "game/family/member_" + number
        readonly property var member: Bridge.node(key)
        readonly property var portrait: Bridge.node(key + "/portrait")
        readonly property var timer: Bridge.node(key + "/timer")

        // The empty seat.
        Rectangle {
            anchors.fill: parent
            visible: !place.member.shown
            radius: Theme.radius + 2
            color: Theme.woodDark
            opacity: 0.55
            border.width: 1
            border.color: Theme.goldDark
            Image {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.45
                height: width
                readonly property real side: 72
                sourceSize: Theme.raster(side, side)
                source: parent.visible ? "qrc:/HumbleCrown/icons/family_empty.svg" : ""
                opacity: 0.45
            }
        }

        NodePanel {
            nodeId: place.key
            anchors.fill: parent

            // The card's shadow on the planks, and the card.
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
                border.color: Theme.goldDark
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.leather }
                    GradientStop { position: 1; color: Theme.woodDark }
                }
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

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 2

                // The portrait with the day counter on its rim, and the button beside it.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Item {
                        Layout.preferredWidth: 68
                        Layout.preferredHeight: 68
                        Medallion {
                            anchors.fill: parent
                            objectName: place.key + "/portrait"
                            visible: place.portrait.shown
                            sprite: place.portrait.sprite
                            designSize: 68
                            pictureScale: 0.62
                        }
                        Rectangle {
                            visible: place.timer.shown && place.timer.text.trim() !== ""
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.rightMargin: -6
                            width: 30
                            height: 30
                            radius: 15
                            color: Theme.parchment
                            border.width: Theme.border
                            border.color: Theme.goldDark
                            NodeLabel {
                                nodeId: place.key + "/timer"
                                anchors.fill: parent
                                tinted: true
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.NoWrap
                                font.pixelSize: 19
                                font.weight: Font.Bold
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 11
                            }
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    NodeIconButton {
                        nodeId: place.key + "/button"
                        Layout.preferredWidth: 56
                        Layout.preferredHeight: 56
                        // An empty place draws nothing, not even its hidden button's picture.
                        iconSprite: place.member.shown
                                    ? Bridge.node(place.key + "/button/icon").sprite : ""
                        iconScale: 0.62
                    }
                }
                NodeLabel {
                    nodeId: place.key + "/name"
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                    horizontalAlignment: Text.AlignHCenter
                    font.family: Theme.displayFamily
                    font.pixelSize: 22
                    font.weight: Font.Medium
                    wrapMode: Text.NoWrap
                    // A long name shrinks first, then ends in an ellipsis.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    elide: Text.ElideRight
                }
                NodeLabel {
                    nodeId: place.key + "/type"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.gold
                    font.pixelSize: 16
                    font.italic: true
                    lineHeight: 0.9
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                // What they give, in the colour of their turn: bright at work, dim at rest.
                NodeLabel {
                    nodeId: place.key + "/description"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 20
                    tinted: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignTop
                    font.pixelSize: 16
                    lineHeight: 0.92
                    // A long line shrinks to the room the card has.
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 12
                    elide: Text.ElideRight
                }
            }
        }
    }

    // Taller than the room there is (a long language), the row scrolls.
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
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: Theme.spacing
                // As wide as the help stud, so the heading stands in the middle.
                Item {
                    Layout.preferredWidth: 48
                }
                NodeLabel {
                    nodeId: "game/family/heading"
                    textStyle: "title"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 52
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 44
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    style: Text.Raised
                    styleColor: Theme.woodDark
                }
                NodeAskButton {
                    nodeId: "game/family/ask_family"
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                }
            }
            Ornament {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: page.width * 0.8
            }

            // How many friends of seven, and the glory they cost each day.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 46
                radius: 23
                color: Theme.woodDark
                border.width: 1
                border.color: Theme.goldDark

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 18
                    anchors.rightMargin: 18
                    spacing: 8
                    NodeLabel {
                        nodeId: "game/family/friends_caption"
                        // Its own width while there is room; a long word shrinks into "...".
                        Layout.preferredWidth: implicitWidth
                        Layout.minimumWidth: 30
                        color: Theme.gold
                        font.pixelSize: 20
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    NodeLabel {
                        nodeId: "game/family/friends_count"
                        font.pixelSize: 22
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    // Nothing is cut while the friends are few: the glory half stays empty.
                    NodeLabel {
                        nodeId: "game/family/glory_caption"
                        visible: n.shown && root.glory.shown && root.glory.text !== ""
                        // Its own width while there is room; a long word shrinks into "...".
                        Layout.preferredWidth: implicitWidth
                        Layout.minimumWidth: 30
                        color: Theme.gold
                        font.pixelSize: 20
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    Image {
                        visible: root.glory.shown && root.glory.text !== ""
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 28
                        source: "qrc:/HumbleCrown/icons/stat_glory.svg"
                        sourceSize: Theme.raster(28, 28)
                    }
                    NodeLabel {
                        nodeId: "game/family/glory_cut"
                        visible: n.shown && text !== ""
                        color: Theme.danger
                        font.pixelSize: 22
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                        // The cut is a loss: a true minus sign, not a hyphen.
                        text: n.text.replace(/^-/, "\u2212")
                    }
                }
            }

            // The nine places, three by three.
            GridLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 4
                columns: 3
                columnSpacing: 8
                rowSpacing: 10
                Repeater {
                    model: 9
                    MemberCard {
                        required property int index
                        number: index
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 1
                        Layout.minimumHeight: 176
                        Layout.maximumHeight: 260
                    }
                }
            }

            NodeButton {
                nodeId: "game/family/back"
                kind: "secondary"
                iconSprite: "ui_back"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 240
                Layout.topMargin: 4
                Layout.bottomMargin: 8
            }
        }
    }
}
