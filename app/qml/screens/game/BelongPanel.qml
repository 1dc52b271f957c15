import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The estate: stalls for horses, homes, books and paintings.
ComingPanel {
    nodeId: "game/belong"
    sprite: "ui_storehouse"
    pictureSize: 72

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        rowSpacing: 12
        Repeater {
            model: 4
            ShopRowCard {
                required property int index
                panel: "game/belong"
                row: index + 7
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 172
            }
        }
    }
}
