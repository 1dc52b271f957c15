import QtQuick
import HumbleCrown

// The dark veil drawn over everything while the game switches something heavy.
NodePanel {
    nodeId: "game/cutscene"
    z: 1000

    Rectangle {
        anchors.fill: parent
        color: Theme.overlay
    }
    // Taps wait until the veil lifts.
    MouseArea {
        anchors.fill: parent
    }
    Image {
        anchors.centerIn: parent
        width: 72
        height: 72
        source: "image://icons/stat_day.svg"
        sourceSize: Theme.raster(width, height)
        opacity: 0.35
    }
}
