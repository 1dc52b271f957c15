import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The game screen.
NodePanel {
    nodeId: "game"

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacing * 3
        spacing: Theme.spacing * 2

        NodeLabel {
            nodeId: "game/title"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.headingSize
            font.bold: true
            color: Theme.gold
        }
        NodeLabel {
            nodeId: "game/day_text"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }
        NodeButton {
            nodeId: "game/menu_button"
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
