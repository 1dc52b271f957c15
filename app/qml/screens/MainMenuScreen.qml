import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The main menu: the game's name in the display face over a faint castle.
NodePanel {
    nodeId: "menu"

    Image {
        id: backdrop
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -parent.height * 0.1
        width: Math.min(parent.width, parent.height * 0.6) * 0.95
        height: width
        source: "qrc:/HumbleCrown/icons/menu_backdrop.svg"
        sourceSize: Qt.size(width, height)
        opacity: 0.16
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -parent.height * 0.08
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
        NodeButton {
            nodeId: "menu/start_button"
            iconSprite: "ui_new_game"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing * 4
            Layout.preferredWidth: 300
        }
    }
}
