import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The game screen.
NodePanel {
    nodeId: "game"

    Panel {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacing * 2
        title: ""

        ColumnLayout {
            width: parent.width
            spacing: Theme.spacing * 1.5

            NodeLabel {
                nodeId: "game/title"
                textStyle: "heading"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
            }
            NodeLabel {
                nodeId: "game/day_text"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
            }
            NodeButton {
                nodeId: "game/menu_button"
                kind: "secondary"
                iconSprite: "ui_back"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 280
            }
        }
    }
}
