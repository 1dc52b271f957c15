import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// One thing to choose before the hunt (a goal, an area, an animal, a bow): a leather tile with
// its picture and the node's "/text" caption; the chosen one wears a gold frame and a tick
// (its "/chosen" node). Wide tiles put the caption beside the picture.
ButtonBase {
    id: root
    required property string nodeId
    property string iconSprite: ""
    property bool horizontal: false
    property int iconSize: 34
    readonly property var n: Bridge.node(nodeId)
    readonly property var caption: Bridge.hasNode(nodeId + "/text") ? Bridge.node(nodeId + "/text")
                                                                     : null
    readonly property var chosen: Bridge.node(nodeId + "/chosen")

    objectName: nodeId
    visible: n.shown
    enabled: n.interactable
    implicitWidth: 96
    implicitHeight: horizontal ? Theme.touchTarget : iconSize + 46
    padding: 5
    onClicked: n.click()

    contentItem: Item {
        Image {
            id: icon
            x: root.horizontal ? 4 : (parent.width - width) / 2
            y: root.horizontal ? (parent.height - height) / 2 : 2
            width: root.iconSize
            height: root.iconSize
            source: root.iconSprite ? "image://icons/" + root.iconSprite + ".svg" : ""
            sourceSize: Theme.raster(width, height)
            opacity: root.enabled ? 1 : 0.5
        }
        Text {
            id: label
            x: root.horizontal ? icon.width + 10 : 0
            y: root.horizontal ? 0 : icon.height + 4
            width: parent.width - x
            height: parent.height - y
            text: root.caption ? root.caption.text : ""
            horizontalAlignment: root.horizontal ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Component.onCompleted: TextFit.whenDrawn(label, Text.Fit)
            minimumPixelSize: 11
            font.family: Theme.textFamily
            font.pixelSize: root.horizontal ? 20 : 16
            font.weight: Font.DemiBold
            lineHeight: 0.9
            color: root.enabled ? Theme.parchment : Theme.inactiveText
        }
    }
    background: Rectangle {
        radius: 8
        border.width: root.chosen.shown ? 3 : 1
        border.color: root.chosen.shown ? Theme.goldBright : Theme.goldDark
        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.down ? Theme.leather : root.chosen.shown ? "#5a3d24" : Theme.woodLight
            }
            GradientStop {
                position: 1
                color: root.chosen.shown ? Theme.leather : Theme.leatherDark
            }
        }
        // The tick on the chosen one.
        Rectangle {
            objectName: root.nodeId + "/chosen"
            visible: root.chosen.shown
            x: parent.width - width + 5
            y: -5
            width: 22
            height: 22
            radius: 11
            color: Theme.gold
            border.width: 1
            border.color: Theme.goldDark
            // A tick of two strokes.
            Rectangle {
                x: 4
                y: 11
                width: 7
                height: 3
                radius: 1.5
                rotation: 45
                color: Theme.ink
            }
            Rectangle {
                x: 7
                y: 9
                width: 12
                height: 3
                radius: 1.5
                rotation: -50
                color: Theme.ink
            }
        }
    }
}
