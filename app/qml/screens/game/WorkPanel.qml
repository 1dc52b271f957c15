import QtQuick
import QtQuick.Layouts
import HumbleCrown

// Work: the two kinds of work on offer and the way to the hunt.
ComingPanel {
    nodeId: "game/work"
    sprite: "ui_work"
    pictureSize: 120

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: [13, 14]
            ShopRowCard {
                required property int modelData
                panel: "game/work"
                row: modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
    NodeCard {
        nodeId: "game/work/hunt_button"
        iconSprite: "ui_hunt"
        horizontal: true
        iconSize: 44
        captionSize: 30
        Layout.fillWidth: true
    }
}
