import QtQuick
import HumbleCrown.Bridge

// A panel bound to a ui node, built the first time the node shows and then kept, so that a
// screen's first frame waits only for what is in view. The panel goes in sourceComponent, or
// its file in source: a file is then not even read before the panel is built.
Loader {
    required property string nodeId
    // Builds the panel at once, shown or not (the screen tests, to see every id it asks for).
    property bool force: false
    readonly property bool shown: Bridge.node(nodeId).shown
    property bool built: false

    anchors.fill: parent
    active: built || force
    onShownChanged: if (shown) built = true
    Component.onCompleted: if (shown) built = true
}
