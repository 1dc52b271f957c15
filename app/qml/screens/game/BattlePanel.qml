import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The battles, with the way to the campaign map.
ComingPanel {
    nodeId: "game/battle"
    sprite: "ui_war"

    NodeButton {
        nodeId: "game/battle/map_button"
        kind: "secondary"
        iconSprite: "ui_map"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.max(implicitWidth, 280)
    }
}
