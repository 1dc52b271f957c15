import QtQuick
import HumbleCrown

// The game screen: the top strip, the panel in play below it, and above them the day's
// report, the help dialog and the transition veil.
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

    // Where the panels go: one of them is shown at a time.
    Item {
        id: panels
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        PlayerPanel {
            anchors.fill: parent
        }
        // Panels still without content of their own.
        Repeater {
            model: ["game/being", "game/belong", "game/work", "game/business", "game/power",
                    "game/battle", "game/buy", "game/settings", "game/family", "game/map",
                    "game/developer", "game/business_build", "game/inventar", "game/army",
                    "game/hunt", "game/domains", "game/people", "game/vassals", "game/tech",
                    "game/rebels"]
            NodePanel {
                required property string modelData
                nodeId: modelData
                anchors.fill: parent
            }
        }
    }

    DayReport {
        anchors.fill: parent
        z: 2
    }
    AskDialog {}
    Cutscene {
        anchors.fill: parent
    }
}
