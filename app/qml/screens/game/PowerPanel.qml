import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The realm: battles first, then the army, domains, people, vassals, learning and rebels.
ComingPanel {
    nodeId: "game/power"
    sprite: "ui_power"
    pictureSize: 72

    NodeCard {
        nodeId: "game/power/battle_button"
        iconSprite: "ui_war"
        horizontal: true
        iconSize: 48
        captionSize: 32
        Layout.fillWidth: true
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 3
        columnSpacing: 12
        rowSpacing: 12
        Repeater {
            model: [
                { id: "game/power/army_button", sprite: "army_peasant" },
                { id: "game/power/domains_button", sprite: "domain_castle" },
                { id: "game/power/people_button", sprite: "people_1" },
                { id: "game/power/vassals_button", sprite: "vassal_1" },
                { id: "game/power/tech_button", sprite: "tech_1" },
                { id: "game/power/rebels_button", sprite: "rebels" }
            ]
            NodeCard {
                required property var modelData
                nodeId: modelData.id
                iconSprite: modelData.sprite
                iconSize: 48
                captionSize: 20
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
