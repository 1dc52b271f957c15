import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The main menu.
NodePanel {
    nodeId: "menu"

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacing * 3
        spacing: Theme.spacing * 2

        NodeLabel {
            nodeId: "menu/title"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.titleSize
            font.bold: true
            color: Theme.gold
        }
        NodeLabel {
            nodeId: "menu/subtitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.italic: true
        }
        NodeButton {
            nodeId: "menu/start_button"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing * 2
        }
    }
}
