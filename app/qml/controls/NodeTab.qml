import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// One tab of a tab bar, bound to a ui node: a picture over the node's "/text" caption. The
// selected tab sits on a dark plate under a gold ribbon.
ButtonBase {
    id: root
    required property string nodeId
    // Sprite id of the tab's picture.
    property string iconSprite: ""
    // The tab of the screen in view.
    property bool selected: false
    readonly property var n: Bridge.node(nodeId)
    readonly property string captionId: nodeId + "/text"
    readonly property var caption: Bridge.hasNode(captionId) ? Bridge.node(captionId) : null

    objectName: nodeId
    visible: n.shown
    enabled: n.interactable
    implicitWidth: 84
    implicitHeight: 72
    padding: 4
    onClicked: n.click()

    contentItem: Item {
        Image {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            y: label.visible ? 4 : (parent.height - height) / 2
            width: root.selected ? 40 : 36
            height: width
            source: root.iconSprite ? "image://icons/" + root.iconSprite + ".svg" : ""
            sourceSize: Theme.raster(40, 40)
            opacity: !root.enabled ? 0.4 : root.selected ? 1 : 0.8
        }
        Text {
            id: label
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            width: parent.width
            text: root.caption ? root.caption.text : ""
            visible: text !== "" && (!root.caption || root.caption.shown)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            // Shrinks to fit from its first frame on, once the button has its size.
            Component.onCompleted: TextFit.whenDrawn(label, Text.HorizontalFit)
            minimumPixelSize: 12
            verticalAlignment: Text.AlignBottom
            font.family: Theme.textFamily
            font.pixelSize: 18
            font.weight: root.selected ? Font.Bold : Font.DemiBold
            color: !root.enabled ? Theme.inactiveText : root.selected ? Theme.goldBright
                                                                      : Theme.parchment
        }
    }
    background: Item {
        // The plate under the selected tab (or under a finger).
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 2
            visible: root.selected || root.down || !root.enabled
            radius: Theme.radius
            color: Theme.woodDark
            opacity: root.selected || !root.enabled ? 1 : 0.6
            border.width: root.selected ? 1 : 0
            border.color: Theme.goldDark
        }
        // The ribbon along the top of the selected tab.
        Rectangle {
            visible: root.selected
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: parent.width * 0.7
            height: 4
            radius: 2
            color: Theme.gold
        }
    }
}
