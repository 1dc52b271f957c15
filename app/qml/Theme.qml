pragma Singleton
import QtQuick

// The game's one look: colours, sizes and fonts shared by every screen.
QtObject {
    // The phone screen the layouts are drawn for; other sizes scale it.
    readonly property int designWidth: 540
    readonly property int designHeight: 960

    readonly property color wood: "#2b1d14"
    readonly property color woodDark: "#1a110b"
    readonly property color leather: "#4a3020"
    readonly property color parchment: Qt.rgba(0.968, 0.894, 0.8, 1)
    readonly property color inactiveText: Qt.rgba(0.59, 0.49, 0.41, 1)
    readonly property color gold: "#d4a546"
    readonly property color goldDark: "#8a6420"

    readonly property int touchTarget: 56
    readonly property int spacing: 16
    readonly property int radius: 10
    readonly property int titleSize: 46
    readonly property int headingSize: 28
    readonly property int bodySize: 22
    readonly property string fontFamily: "DejaVu Serif"
}
