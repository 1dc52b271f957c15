import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// A button bound to a ui node, drawn as a leather card: a picture in a dark round well and the
// node's "/text" caption under it (or beside it, for a wide card). A tap goes to the node.
ButtonBase {
    id: root
    required property string nodeId
    // Sprite id of the card's picture.
    property string iconSprite: ""
    property int iconSize: 64
    // Picture beside the caption instead of above it.
    property bool horizontal: false
    // A striped market awning along the top, for the stalls of the shop.
    property bool awning: false
    property int captionSize: 22
    // The caption's face: the display face for wide cards, the text face for narrow ones.
    property string captionFamily: horizontal ? Theme.displayFamily : Theme.textFamily
    // How strongly the picture shows (a faded picture: nothing owned yet).
    property real iconOpacity: 1
    // A second, smaller line under the caption (what is owned), or "".
    property string detail: ""
    readonly property var n: Bridge.node(nodeId)
    readonly property string captionId: nodeId + "/text"
    readonly property var caption: Bridge.hasNode(captionId) ? Bridge.node(captionId) : null

    objectName: nodeId
    visible: n.shown
    enabled: n.interactable
    implicitWidth: 160
    implicitHeight: horizontal ? Math.max(Theme.touchTarget, iconSize + 32) : iconSize + 100
    topPadding: awning ? 34 : 10
    bottomPadding: 10
    leftPadding: 10
    rightPadding: 10
    onClicked: n.click()

    contentItem: GridLayout {
        columns: root.horizontal ? 2 : 1
        columnSpacing: Theme.spacing
        rowSpacing: 6

        Rectangle {
            Layout.alignment: root.horizontal ? Qt.AlignVCenter : Qt.AlignHCenter
            Layout.preferredWidth: root.iconSize + 20
            Layout.preferredHeight: root.iconSize + 20
            radius: width / 2
            color: Theme.woodDark
            border.width: 1
            border.color: root.down ? Theme.gold : Theme.goldDark
            Image {
                anchors.centerIn: parent
                width: root.iconSize
                height: root.iconSize
                source: root.iconSprite ? "image://icons/" + root.iconSprite + ".svg" : ""
                sourceSize: Theme.raster(width, height)
                opacity: root.enabled ? root.iconOpacity : 0.5
            }
        }
        Text {
            id: caption
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.caption ? root.caption.text : ""
            visible: !root.caption || root.caption.shown
            horizontalAlignment: root.horizontal ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            // Shrinks to fit from its first frame on, once the card has its size.
            Component.onCompleted: TextFit.whenDrawn(caption, Text.Fit)
            minimumPixelSize: 14
            font.family: root.captionFamily
            font.pixelSize: root.captionSize
            font.weight: root.horizontal ? Font.Medium : Font.DemiBold
            lineHeight: 0.95
            color: root.enabled ? Theme.parchment : Theme.inactiveText
        }
        Text {
            Layout.fillWidth: true
            Layout.columnSpan: root.horizontal ? 2 : 1
            visible: root.detail !== ""
            text: root.detail
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.family: Theme.textFamily
            font.pixelSize: Theme.smallSize - 2
            font.italic: true
            color: Theme.gold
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
            id: card
            anchors.fill: parent
            radius: Theme.radius + 2
            border.width: Theme.border
            border.color: !root.enabled ? Theme.inactiveText
                                        : root.down ? Theme.gold : Theme.goldDark
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: !root.enabled ? Theme.woodDark
                                         : root.down ? Theme.leather : Theme.woodLight
                }
                GradientStop {
                    position: 1
                    color: !root.enabled ? Theme.woodDark
                                         : root.down ? Theme.leatherDark : Theme.leather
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
        // The stall's awning: red and cream stripes with a scalloped hem.
        Item {
            visible: root.awning
            x: 6
            y: 6
            width: parent.width - 12
            height: 16
            clip: false
            readonly property int stripes: Math.max(2, Math.round(width / 20))
            readonly property real stripe: width / stripes
            Repeater {
                model: parent.stripes
                Item {
                    required property int index
                    readonly property color tone: index % 2 === 0 ? Theme.dangerDark
                                                                  : Theme.parchmentDark
                    x: index * parent.stripe
                    width: parent.stripe
                    height: parent.height
                    Rectangle {
                        width: parent.width
                        height: parent.height
                        color: parent.tone
                    }
                    Rectangle {
                        y: parent.height - height / 2
                        width: parent.width
                        height: parent.width
                        radius: width / 2
                        color: parent.tone
                    }
                }
            }
            // The rod the awning hangs from.
            Rectangle {
                y: -2
                width: parent.width
                height: 4
                radius: 2
                color: Theme.goldDark
            }
        }
    }
}
