import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// A round button bound to a ui node that shows a picture or a single glyph and no caption:
// a gold coin ("primary") or a leather stud ("secondary").
ButtonBase {
    id: root
    required property string nodeId
    // "primary" (gold) or "secondary" (leather with a gold rim).
    property string kind: "primary"
    // Sprite id of the picture, or "" to draw the glyph instead.
    property string iconSprite: ""
    // A sign such as "?" drawn in the display face when there is no picture.
    property string glyph: ""
    // How much of the button the picture takes.
    property real iconScale: 0.6
    // The drawn coin's width; a small coin keeps the whole button as its touch area.
    property real faceSize: Math.min(width, height)
    readonly property var n: Bridge.node(nodeId)

    objectName: nodeId
    visible: n.shown
    enabled: n.interactable
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    padding: 0
    onClicked: n.click()

    contentItem: Item {
        Image {
            visible: root.iconSprite !== ""
            anchors.centerIn: parent
            width: Math.round(root.faceSize * root.iconScale)
            height: width
            // The raster asked for; the image's own sourceSize changes as a picture loads.
            readonly property size raster: Theme.raster(width, height)
            sourceSize: raster
            // Loaded once there is a size to draw for, never at the picture's own large one.
            source: root.iconSprite && raster.width > 0
                    ? "image://icons/" + root.iconSprite + ".svg" : ""
            opacity: root.enabled ? 1 : 0.5
        }
        // The glyph is built only for a button that shows one: laying out even an empty text
        // loads its face at its size.
        Loader {
            active: root.iconSprite === "" && root.glyph !== ""
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            sourceComponent: Text {
                text: root.glyph
                font.family: Theme.displayFamily
                font.pixelSize: Math.round(root.faceSize * 0.62)
                font.weight: Font.Bold
                color: !root.enabled ? Theme.inactiveText
                                     : root.kind === "primary" ? Theme.ink : Theme.gold
            }
        }
    }
    // The coin in the middle of the button's touch area.
    background: Item {
        Rectangle {
            anchors.centerIn: parent
            width: root.faceSize
            height: width
            radius: width / 2
            border.width: Theme.border
            border.color: !root.enabled ? Theme.inactiveText
                                        : root.kind === "primary" ? Theme.goldDark : Theme.gold
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: !root.enabled ? Theme.woodDark
                         : root.kind === "secondary" ? (root.down ? Theme.leather : Theme.woodLight)
                         : root.down ? Theme.goldBright : Qt.lighter(Theme.gold, 1.15)
                }
                GradientStop {
                    position: 1
                    color: !root.enabled ? Theme.woodDark
                                         : root.kind === "secondary" ? Theme.leatherDark
                                         : Theme.gold
                }
            }
            // The coin's inner rim.
            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: width / 2
                color: "transparent"
                border.width: 1
                border.color: root.kind === "primary" && root.enabled
                              ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(0.83, 0.65, 0.27, 0.35)
            }
        }
    }
}
