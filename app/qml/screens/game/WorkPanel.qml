import QtQuick
import QtQuick.Layouts
import HumbleCrown

// Work: the two kinds of work on offer, the standing occupations and the way to the hunt.
ComingPanel {
    nodeId: "game/work"
    sprite: "ui_work"
    pictureSize: 72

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
        NodeAskButton {
            nodeId: "game/work/ask_shift"
            Layout.rightMargin: -6
        }
    }
    // The standing occupations below a rule that carries their help: a choose button while
    // not held, a refuse button while held, each as wide as the screen for its long caption.
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Ornament {
            Layout.fillWidth: true
            Layout.leftMargin: 56
        }
        NodeAskButton {
            nodeId: "game/work/ask_standing"
            Layout.rightMargin: -6
        }
    }
    Repeater {
        model: [
            { id: "game/work/caravan_choose", sprite: "event_caravan" },
            { id: "game/work/caravan_refuse", sprite: "event_caravan" },
            { id: "game/work/server_choose", sprite: "event_mercenary" },
            { id: "game/work/server_refuse", sprite: "event_mercenary" }
        ]
        NodeCard {
            required property var modelData
            nodeId: modelData.id
            iconSprite: modelData.sprite
            horizontal: true
            iconSize: 40
            captionSize: 18
            captionFamily: Theme.textFamily
            Layout.fillWidth: true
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
