import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The new game: a name and a starting class. In a file of its own, so that the menu reads the
// text field (and the templates it is made from) only when a new game is begun.
NodeDialog {
    nodeId: "menu/newgame_panel"
    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing
        NodeLabel {
            nodeId: "menu/newgame_panel/heading"
            textStyle: "heading"
            Layout.alignment: Qt.AlignHCenter
        }
        NodeLabel {
            nodeId: "menu/newgame_panel/enter_text"
            textStyle: "small"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }
        NodeInput {
            nodeId: "menu/newgame_panel/name_input"
            Layout.fillWidth: true
            // The longest name shows whole, in a smaller hand.
            minimumPixelSize: 15
        }
        NodeButton {
            nodeId: "menu/newgame_panel/classes"
            kind: "secondary"
            iconSprite: "ui_crown"
            Layout.alignment: Qt.AlignHCenter
        }
        NodePanel {
            nodeId: "menu/newgame_panel/difficulty"
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? classes.implicitHeight : 0
            ColumnLayout {
                id: classes
                width: parent.width
                spacing: 10
                NodeLabel {
                    nodeId: "menu/newgame_panel/difficulty/heading"
                    textStyle: "small"
                    Layout.alignment: Qt.AlignHCenter
                }
                NodeButton {
                    nodeId: "menu/newgame_panel/difficulty/beggar"
                    kind: "secondary"
                    iconSprite: "titul_1"
                    Layout.fillWidth: true
                }
                NodeButton {
                    nodeId: "menu/newgame_panel/difficulty/peasant"
                    kind: "secondary"
                    iconSprite: "titul_2"
                    Layout.fillWidth: true
                }
                NodeButton {
                    nodeId: "menu/newgame_panel/difficulty/craftsman"
                    kind: "secondary"
                    iconSprite: "titul_3"
                    Layout.fillWidth: true
                }
                NodeLabel {
                    nodeId: "menu/newgame_panel/difficulty/chosen"
                    Layout.alignment: Qt.AlignHCenter
                    color: Theme.gold
                }
            }
        }
        NodeButton {
            nodeId: "menu/newgame_panel/begin"
            iconSprite: "ui_new_game"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing
        }
    }
}
