import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The estate: stalls for horses and homes, and for books and paintings, each pair with its help.
ComingPanel {
    nodeId: "game/belong"
    sprite: "ui_storehouse"
    pictureSize: 72

    Repeater {
        model: [
            { first: 7, ask: "game/belong/ask_goods" },
            { first: 9, ask: "game/belong/ask_books" }
        ]
        RowLayout {
            required property var modelData
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: [modelData.first, modelData.first + 1]
                ShopRowCard {
                    required property int modelData
                    panel: "game/belong"
                    row: modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 172
                }
            }
            NodeAskButton {
                nodeId: modelData.ask
                Layout.rightMargin: -6
            }
        }
    }
}
