import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The main menu: the game's name over a faint castle, continue, the save slots and a new game,
// with the slot list, the confirmations and the new-game dialog over it.
NodePanel {
    id: menu
    nodeId: "menu"

    // The dialogs are built the first time they open, so that the first frame waits only for
    // the menu itself. Set to build them all at once (the screen tests).
    property bool buildEveryPanel: false

    component Lazy: LazyPanel {
        force: menu.buildEveryPanel
    }

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -parent.height * 0.12
        width: Math.min(parent.width, parent.height * 0.6) * 0.95
        height: width
        // Drawn once for the design screen, whatever the window does.
        readonly property real designSide: Math.min(Theme.designWidth, Theme.designHeight * 0.6) * 0.95
        source: "image://icons/menu_backdrop.svg"
        sourceSize: Theme.raster(designSide, designSide)
        opacity: 0.16
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -parent.height * 0.04
        width: parent.width - 2 * Theme.spacing * 3
        spacing: Theme.spacing

        NodeLabel {
            nodeId: "menu/title"
            textStyle: "title"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 76
            font.letterSpacing: 2
            style: Text.Raised
            styleColor: Theme.woodDark
        }
        Ornament {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 340
        }
        NodeLabel {
            nodeId: "menu/subtitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.italic: true
        }
        Item { Layout.preferredHeight: Theme.spacing * 2 }
        NodeButton {
            nodeId: "menu/continue_button"
            iconSprite: "ui_continue"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
        }
        NodeButton {
            nodeId: "menu/saves_button"
            kind: "secondary"
            iconSprite: "ui_slot"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
        }
        NodeButton {
            nodeId: "menu/new_game_button"
            kind: "secondary"
            iconSprite: "ui_new_game"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
        }
    }

    // The slot list.
    Lazy {
        nodeId: "menu/saves_panel"
        z: 100
        sourceComponent: NodeDialog {
            nodeId: "menu/saves_panel"
            ColumnLayout {
                width: parent.width
                spacing: Theme.spacing
                NodeLabel {
                    nodeId: "menu/saves_panel/heading"
                    textStyle: "heading"
                    Layout.alignment: Qt.AlignHCenter
                }
                Repeater {
                    model: 3
                    SaveSlotRow {
                        required property int index
                        slotId: "menu/saves_panel/slot_" + (index + 1)
                        Layout.fillWidth: true
                    }
                }
                NodeButton {
                    nodeId: "menu/saves_panel/close"
                    kind: "secondary"
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }

    // Load a slot?
    Lazy {
        nodeId: "menu/saves_sure"
        z: 110
        sourceComponent: NodeDialog {
            nodeId: "menu/saves_sure"
            ColumnLayout {
                width: parent.width
                spacing: Theme.spacing * 1.5
                NodeLabel {
                    nodeId: "menu/saves_sure/text"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    // The player's name is one word however long: it may break anywhere.
                    wrapMode: Text.Wrap
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.spacing
                    NodeButton { nodeId: "menu/saves_sure/yes" }
                    NodeButton { nodeId: "menu/saves_sure/no"; kind: "secondary" }
                }
            }
        }
    }

    // Start a new game?
    Lazy {
        nodeId: "menu/newgame_sure"
        z: 110
        sourceComponent: NodeDialog {
            nodeId: "menu/newgame_sure"
            ColumnLayout {
                width: parent.width
                spacing: Theme.spacing * 1.5
                NodeLabel {
                    nodeId: "menu/newgame_sure/text"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.spacing
                    NodeButton { nodeId: "menu/newgame_sure/yes" }
                    NodeButton { nodeId: "menu/newgame_sure/no"; kind: "secondary" }
                }
            }
        }
    }

    // The new game: a name and a starting class.
    Lazy { nodeId: "menu/newgame_panel"; z: 120; source: "NewGameDialog.qml" }

    // Whether the game is being saved, and the question before leaving when it is not.
    SaveNotice {
        buildEveryPanel: menu.buildEveryPanel
    }
    Lazy { nodeId: "save/leave_ask"; z: 150; sourceComponent: LeaveAsk {} }

    // Shown while the game is loading.
    NodePanel {
        nodeId: "menu/cut_scene"
        anchors.fill: parent
        z: 200
        Rectangle { anchors.fill: parent; color: Theme.overlay }
        MouseArea { anchors.fill: parent }
    }
}
