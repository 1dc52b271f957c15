import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// A screen whose own rules are still to come: its heading in the display face, a picture of
// what it is about, what it will hold (a line on parchment) and its buttons. Cards and buttons
// put inside stand between the picture and the parchment; a back button, where the panel has
// one, closes the screen at the foot.
NodePanel {
    id: root
    // Sprite id of the picture that leads the screen.
    property string sprite: ""
    // The picture's size: a large seal for an empty screen, a small one beside the heading
    // where cards fill the screen.
    property real pictureSize: 176
    readonly property bool compact: pictureSize < 100
    default property alias content: slot.data
    // Id of the help button at the heading's end, for a screen that is about one thing, or "".
    property string askId: ""
    readonly property string backId: nodeId + "/back"
    readonly property string comingId: nodeId + "/coming"
    readonly property real gap: 12
    // The node that holds where the screen is scrolled to, for a screen the game scrolls back
    // (or ""); it is read each time scrollBack turns true.
    property string contentId: ""
    property bool scrollBack: false
    onScrollBackChanged: if (scrollBack && contentId !== "") flick.contentY = Bridge.node(contentId).posY

    // Taller than the room there is (a long language), the screen scrolls.
    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.height
        interactive: contentHeight > height + 1
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        Item {
            id: page
            width: flick.width
            height: Math.max(flick.height, head.y + head.height + 2 * root.gap + middle.height
                                           + foot.height)

            // The heading: a small seal beside it, or the heading alone above a large seal.
            ColumnLayout {
                id: head
                x: Theme.spacing
                y: Theme.spacing
                width: page.width - 2 * x
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    Medallion {
                        visible: root.compact
                        sprite: root.sprite
                        designSize: root.pictureSize
                        Layout.preferredWidth: root.pictureSize
                        Layout.preferredHeight: root.pictureSize
                    }
                    NodeLabel {
                        nodeId: root.nodeId + "/heading"
                        textStyle: "title"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 56
                        horizontalAlignment: root.compact ? Text.AlignLeft : Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 44
                        wrapMode: Text.NoWrap
                        fit: Text.HorizontalFit
                        minimumPixelSize: 24
                        style: Text.Raised
                        styleColor: Theme.woodDark
                    }
                    Loader {
                        active: root.askId !== ""
                        visible: active
                        Layout.preferredWidth: 48
                        Layout.preferredHeight: 48
                        sourceComponent: NodeAskButton {
                            nodeId: root.askId
                        }
                    }
                }
                Ornament {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: head.width * 0.8
                }
            }

            // The picture, the cards and the parchment, in the middle of the room left.
            ColumnLayout {
                id: middle
                x: Theme.spacing
                y: head.y + head.height + Math.max(root.gap, (page.height - head.y - head.height
                                                              - foot.height - height) / 2)
                width: page.width - 2 * x
                spacing: 12

                Medallion {
                    visible: !root.compact
                    sprite: root.sprite
                    glow: true
                    Layout.alignment: Qt.AlignHCenter
                    designSize: root.pictureSize
                    Layout.preferredWidth: root.pictureSize
                    Layout.preferredHeight: root.pictureSize
                    Layout.topMargin: root.pictureSize * 0.08
                    Layout.bottomMargin: root.pictureSize * 0.08
                }
                ColumnLayout {
                    id: slot
                    Layout.fillWidth: true
                    // Content that does not fill the width stands in the middle.
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 12
                    visible: children.length > 0
                }
                // An empty line (a language still without it) leaves no blank page behind.
                ParchmentCard {
                    visible: Bridge.hasNode(root.comingId)
                             && Bridge.node(root.comingId).text !== ""
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    Loader {
                        active: Bridge.hasNode(root.comingId)
                        Layout.fillWidth: true
                        sourceComponent: NodeLabel {
                            nodeId: root.comingId
                            onParchment: true
                            horizontalAlignment: Text.AlignHCenter
                            font.italic: true
                            font.pixelSize: 22
                            lineHeight: 1.08
                        }
                    }
                }
            }

            // The way back, at the foot.
            Item {
                id: foot
                anchors.bottom: parent.bottom
                width: page.width
                height: back.active ? Theme.touchTarget + 2 * Theme.spacing : Theme.spacing
                Loader {
                    id: back
                    active: Bridge.hasNode(root.backId)
                    anchors.centerIn: parent
                    width: 240
                    height: Theme.touchTarget
                    sourceComponent: NodeButton {
                        nodeId: root.backId
                        kind: "secondary"
                        iconSprite: "ui_back"
                    }
                }
            }
        }
    }
}
