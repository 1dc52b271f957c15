import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The strip along the bottom of the game: a tab for each of the six main screens. The tab of
// the screen in view, or of the screen a sub-screen was opened from, is lit. The game hides it
// with the top strip and shuts its tabs while a screen that must be answered is up.
NodePanel {
    id: root
    nodeId: "game/tabs"
    implicitHeight: 80

    // A soft shadow over the planks above the strip.
    Rectangle {
        anchors.bottom: band.top
        width: parent.width
        height: 12
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.45) }
        }
    }
    Rectangle {
        id: band
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.leather }
            GradientStop { position: 1; color: Theme.leatherDark }
        }
        // A gold edge along the top, with a bright line on it.
        Rectangle {
            width: parent.width
            height: 4
            color: Theme.goldDark
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.gold
            }
        }
        // Stitching along the top edge.
        Stitches {
            x: 10
            y: 10
            count: Math.floor((band.width - 20) / 14)
            color: Theme.gold
            opacity: 0.35
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        spacing: 2

        Repeater {
            // Each tab with the screens it stands for.
            model: [
                { id: "game/tabs/player", sprite: "ui_player",
                  panels: ["game/player", "game/settings", "game/family", "game/developer"] },
                { id: "game/tabs/being", sprite: "ui_shop", panels: ["game/being"] },
                { id: "game/tabs/belong", sprite: "ui_storehouse", panels: ["game/belong"] },
                { id: "game/tabs/work", sprite: "ui_work", panels: ["game/work", "game/hunt"] },
                { id: "game/tabs/business", sprite: "ui_business",
                  panels: ["game/business", "game/business_build", "game/inventar"] },
                { id: "game/tabs/power", sprite: "ui_power",
                  panels: ["game/power", "game/battle", "game/army", "game/domains", "game/people",
                           "game/vassals", "game/tech", "game/rebels"] }
            ]
            NodeTab {
                required property var modelData
                nodeId: modelData.id
                iconSprite: modelData.sprite
                selected: modelData.panels.some(p => Bridge.node(p).shown)
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
            }
        }
    }
}
