import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// A text label bound to a ui node: shows the node's text while the node is active.
Text {
    id: root
    required property string nodeId
    // Use the colour the game gives the node instead of the theme's text colour.
    property bool tinted: false
    readonly property var n: Bridge.node(nodeId)

    objectName: nodeId
    visible: n.active
    text: n.text
    color: tinted ? n.color : Theme.parchment
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    wrapMode: Text.WordWrap
}
