import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// A stall of the shop on the screen it belongs to: the owned good (or the first) under a striped
// awning, and the row's name. A tap opens the row's goods.
NodeCard {
    // The panel the card sits on, and the shop's row (1 to 14).
    required property string panel
    required property int row

    nodeId: panel + "/row_" + row
    awning: true
    iconSize: 60
    // The owned good's picture, faded while nothing of the row is owned, and its name.
    readonly property var picture: Bridge.node(nodeId + "/image")
    iconSprite: picture.sprite
    iconOpacity: picture.color.a
    detail: Bridge.node(nodeId + "/name").text
}
