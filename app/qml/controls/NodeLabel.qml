import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// A text label bound to a ui node: the node's text, while the node and its ancestors are active.
Text {
    id: root
    required property string nodeId
    // "body", "heading", "title" (display face) or "small".
    property string textStyle: "body"
    // Drawn on parchment: dark ink instead of parchment-coloured text.
    property bool onParchment: false
    // Use the colour the game gives the node instead of the theme's.
    property bool tinted: false
    // How the text shrinks to fit its room (a Text font size mode), from its first frame on: a
    // label set to fit while its screen is still being laid out tries sizes against widths that
    // are not yet its own.
    property int fit: Text.FixedSize
    readonly property var n: Bridge.node(nodeId)

    objectName: nodeId
    visible: n.shown
    text: n.text
    color: tinted ? n.color : onParchment ? Theme.ink : textStyle === "heading"
                                                        || textStyle === "title" ? Theme.gold
                                                                                 : Theme.parchment
    font.family: textStyle === "title" ? Theme.displayFamily : Theme.textFamily
    font.pixelSize: textStyle === "title" ? Theme.titleSize : textStyle === "heading"
                                                              ? Theme.headingSize
                                                              : textStyle === "small"
                                                                ? Theme.smallSize : Theme.bodySize
    font.weight: textStyle === "heading" ? Font.DemiBold : Font.Normal
    wrapMode: Text.WordWrap
    Component.onCompleted: if (fit !== Text.FixedSize) TextFit.whenDrawn(root, fit)
}
