import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The market: six stalls for what a body needs, from food to armour.
ComingPanel {
    nodeId: "game/being"
    sprite: "ui_shop"
    pictureSize: 72
    askId: "game/being/ask_goods"

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        rowSpacing: 12
        Repeater {
            model: 6
            ShopRowCard {
                required property int index
                panel: "game/being"
                row: index + 1
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
