import QtQuick
import QtQuick.Layouts
import HumbleCrown

// Business: the workshops and crafts for sale, and the ways to the villages and towns, the
// storehouse and the map of the trade roads.
ComingPanel {
    nodeId: "game/business"
    sprite: "ui_business"
    pictureSize: 72

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: [11, 12]
            ShopRowCard {
                required property int modelData
                panel: "game/business"
                row: modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
        NodeAskButton {
            nodeId: "game/business/ask_workshops"
            Layout.rightMargin: -6
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: [
                { id: "game/business/build_button", sprite: "domain_selo" },
                { id: "game/business/inventar_button", sprite: "ui_storehouse" },
                { id: "game/business/map_button", sprite: "ui_map" }
            ]
            NodeCard {
                required property var modelData
                nodeId: modelData.id
                iconSprite: modelData.sprite
                iconSize: 44
                captionSize: 20
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
