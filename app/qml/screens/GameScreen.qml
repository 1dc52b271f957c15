import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// The game screen: the top strip, the panel in play below it and the tab bar at the foot, and
// above them the day's report, the help dialog, the save notices and the transition veil.
NodePanel {
    id: root
    nodeId: "game"

    TopBar {
        id: topBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // Drawn over the panels so its shadow falls on them.
        z: 1
    }

    // Where the panels go: one of them is shown at a time, in the room the two strips leave.
    Item {
        id: panels
        anchors.fill: parent
        anchors.topMargin: topBar.visible ? topBar.height : 0
        anchors.bottomMargin: tabBar.visible ? tabBar.height : 0

        PlayerPanel {
            anchors.fill: parent
        }
        BeingPanel {
            anchors.fill: parent
        }
        BelongPanel {
            anchors.fill: parent
        }
        WorkPanel {
            anchors.fill: parent
        }
        BusinessPanel {
            anchors.fill: parent
        }
        PowerPanel {
            anchors.fill: parent
        }
        BattlePanel {
            anchors.fill: parent
        }
        SettingsPanel {
            anchors.fill: parent
        }
        BuyPanel {
            anchors.fill: parent
        }
        // Screens whose rules are still to come: a picture, what they will hold, the way back.
        Repeater {
            model: [
                { id: "game/family", sprite: "ui_family" },
                { id: "game/map", sprite: "ui_map" },
                { id: "game/developer", sprite: "ui_tutorial" },
                { id: "game/business_build", sprite: "domain_selo" },
                { id: "game/inventar", sprite: "ui_storehouse" },
                { id: "game/army", sprite: "army_peasant" },
                { id: "game/hunt", sprite: "ui_hunt" },
                { id: "game/domains", sprite: "domain_castle" },
                { id: "game/people", sprite: "people_1" },
                { id: "game/vassals", sprite: "vassal_1" },
                { id: "game/tech", sprite: "tech_1" },
                { id: "game/rebels", sprite: "rebels" }
            ]
            ComingPanel {
                required property var modelData
                nodeId: modelData.id
                sprite: modelData.sprite
                anchors.fill: parent
            }
        }
    }

    TabBar {
        id: tabBar
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        z: 1
    }

    // A work shift covers everything until the player takes the pay.
    ShiftScreen {
        anchors.fill: parent
        z: 1.5
    }
    DayReport {
        anchors.fill: parent
        z: 2
    }
    AskDialog {}
    // Whether the game is being saved, and the question before leaving when it is not.
    SaveNotice {
        topMargin: (topBar.visible ? topBar.height : 0) + Theme.spacing
    }
    LeaveAsk {}
    Cutscene {
        anchors.fill: parent
    }
}
