import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// The game screen: the top strip, the panel in play below it and the tab bar at the foot, and
// above them the day's report, the help dialog, the save notices and the transition veil.
NodePanel {
    id: root
    nodeId: "game"

    // Every panel is built the first time the game shows it, then kept, so that the first
    // frame waits only for what is in view; a panel's file is read only then, too. Set to build
    // them all at once (the screen tests, to see every id each of them asks for).
    property bool buildEveryPanel: false

    component Lazy: LazyPanel {
        force: root.buildEveryPanel
    }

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

        Lazy { nodeId: "game/player"; source: "game/PlayerPanel.qml" }
        Lazy { nodeId: "game/being"; source: "game/BeingPanel.qml" }
        Lazy { nodeId: "game/belong"; source: "game/BelongPanel.qml" }
        Lazy { nodeId: "game/work"; source: "game/WorkPanel.qml" }
        Lazy { nodeId: "game/business"; source: "game/BusinessPanel.qml" }
        Lazy { nodeId: "game/business_build"; source: "game/BusinessBuildPanel.qml" }
        Lazy { nodeId: "game/inventar"; source: "game/InventarPanel.qml" }
        Lazy { nodeId: "game/power"; source: "game/PowerPanel.qml" }
        Lazy { nodeId: "game/army"; source: "game/ArmyPanel.qml" }
        Lazy { nodeId: "game/domains"; source: "game/DomainsPanel.qml" }
        Lazy { nodeId: "game/battle"; source: "game/BattlePanel.qml" }
        Lazy { nodeId: "game/settings"; source: "game/SettingsPanel.qml" }
        Lazy { nodeId: "game/buy"; source: "game/BuyPanel.qml" }
        Lazy { nodeId: "game/family"; source: "game/FamilyPanel.qml" }
        Lazy { nodeId: "game/map"; source: "game/MapPanel.qml" }
        Lazy { nodeId: "game/people"; source: "game/PeoplePanel.qml" }
        Lazy { nodeId: "game/vassals"; source: "game/VassalsPanel.qml" }
        Lazy { nodeId: "game/tech"; source: "game/TechPanel.qml" }
        Lazy { nodeId: "game/rebels"; source: "game/RebelsPanel.qml" }
        Lazy { nodeId: "game/hunt"; source: "game/HuntPanel.qml" }
        // Screens whose rules are still to come: a picture, what they will hold, the way back.
        Repeater {
            model: [
                { id: "game/developer", sprite: "ui_tutorial" },
            ]
            Lazy {
                id: coming
                required property var modelData
                nodeId: modelData.id
                sourceComponent: ComingPanel {
                    nodeId: coming.modelData.id
                    sprite: coming.modelData.sprite
                }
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

    // A battle told over the battle screen, bars and all.
    Lazy { nodeId: "game/battle/dialog"; z: 1.4; source: "game/BattleDialog.qml" }
    // A work shift covers everything until the player takes the pay.
    Lazy { nodeId: "game/shift"; z: 1.5; source: "game/ShiftScreen.qml" }
    Lazy { nodeId: "game/day_report"; z: 2; source: "game/DayReport.qml" }
    // The day's news and the daily event, read over the report.
    Lazy { nodeId: "game/event"; z: 3; source: "game/EventPanel.qml" }
    // The tutorials, over the screens they walk through.
    Lazy { nodeId: "game/tutorial"; z: 4; sourceComponent: TutorialOverlay { nodeId: "game/tutorial" } }
    Lazy { nodeId: "game/tutorial_two"; z: 4; sourceComponent: TutorialOverlay { nodeId: "game/tutorial_two" } }
    // The help dialog stands over everything but the veil, which is small and comes at any
    // switch of screen: it is ready from the start.
    Lazy { nodeId: "game/ask_panel"; z: 100; source: "game/AskDialog.qml" }
    // A patron's advertisement stands over the dialogs while it plays.
    Lazy { nodeId: "game/ad"; z: 120; source: "game/AdOverlay.qml" }
    // Whether the game is being saved, and the question before leaving when it is not.
    SaveNotice {
        buildEveryPanel: root.buildEveryPanel
        topMargin: (topBar.visible ? topBar.height : 0) + Theme.spacing
    }
    Lazy { nodeId: "save/leave_ask"; z: 150; sourceComponent: LeaveAsk {} }
    Cutscene {
        anchors.fill: parent
    }
}
