import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// A button bound to a ui node: a tap goes to the node; its caption is the node's "/text" label.
ButtonBase {
    id: root
    required property string nodeId
    // "primary" (gold), "secondary" (leather) or "danger".
    property string kind: "primary"
    // Sprite id of an icon drawn before the caption, or "".
    property string iconSprite: ""
    // The caption's size; a caption too long for the button shrinks below it.
    property int captionSize: Theme.bodySize
    readonly property var n: Bridge.node(nodeId)
    readonly property string captionId: nodeId + "/text"
    readonly property var caption: Bridge.hasNode(captionId) ? Bridge.node(captionId) : null

    objectName: nodeId
    visible: n.shown
    enabled: n.interactable
    implicitHeight: Theme.touchTarget
    implicitWidth: Math.max(Theme.touchTarget, contentItem.implicitWidth + 2 * Theme.spacing + 8)
    padding: 4
    leftPadding: 12
    rightPadding: 12
    onClicked: n.click()

    contentItem: Item {
        // The natural size, so a narrow button shrinks its caption instead of growing.
        implicitWidth: (icon.visible ? icon.width + row.spacing : 0) + label.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10
            Image {
                id: icon
                visible: root.iconSprite !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                source: root.iconSprite ? "image://icons/" + root.iconSprite + ".svg" : ""
                sourceSize: Theme.raster(30, 30)
                opacity: root.enabled ? 1 : 0.5
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.availableWidth
                                               - (icon.visible ? icon.width + row.spacing : 0))
                text: root.caption ? root.caption.text : ""
                visible: text !== "" && (!root.caption || root.caption.shown)
                font.family: Theme.textFamily
                font.pixelSize: root.captionSize
                font.weight: Font.DemiBold
                // Shrinks to fit from its first frame on, once the button has its size.
                Component.onCompleted: TextFit.whenDrawn(label, Text.HorizontalFit)
                minimumPixelSize: 14
                // A shrunk caption stays on the button's middle line.
                height: implicitHeight
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: !root.enabled ? Theme.inactiveText
                                     : root.kind === "primary" ? Theme.ink : Theme.parchment
            }
        }
    }
    background: Rectangle {
        radius: Theme.radius
        border.width: Theme.border
        border.color: !root.enabled ? Theme.inactiveText
                                    : root.kind === "primary" ? Theme.goldDark : Theme.gold
        gradient: Gradient {
            GradientStop {
                position: 0
                color: !root.enabled ? Theme.woodDark
                                     : root.kind === "danger" ? Qt.lighter(Theme.dangerDark, 1.25)
                                     : root.kind === "secondary" ? Theme.woodLight
                                     : root.down ? Theme.goldBright : Qt.lighter(Theme.gold, 1.12)
            }
            GradientStop {
                position: 1
                color: !root.enabled ? Theme.woodDark
                                     : root.kind === "danger" ? Theme.dangerDark
                                     : root.kind === "secondary" ? Theme.leather
                                     : root.down ? Theme.gold : Theme.gold
            }
        }
        // A thin inner line gives the edge a worked, metal-rimmed look.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: Theme.radius - 4
            color: "transparent"
            border.width: 1
            border.color: root.kind === "primary" && root.enabled ? Qt.rgba(1, 1, 1, 0.25)
                                                                  : Qt.rgba(0.83, 0.65, 0.27, 0.25)
        }
    }
}
