import QtQuick
import QtQuick.Controls
import QtQuick.Window
import HumbleCrown

// Shown instead of the game when it cannot start: a save store it cannot use (left exactly as
// it was) or damaged game files.
Window {
    required property string message
    property string heading: "Your saved game could not be opened"
    width: Theme.designWidth
    height: 420
    visible: true
    title: "Humble Crown"
    color: Theme.woodDark

    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: Theme.spacing * 2
        Text {
            width: parent.width
            text: heading
            color: Theme.gold
            font.family: Theme.textFamily
            font.pixelSize: Theme.headingSize
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: message
            color: Theme.parchment
            font.family: Theme.textFamily
            font.pixelSize: Theme.bodySize - 4
            wrapMode: Text.WrapAnywhere
        }
        Button {
            text: "Quit"
            onClicked: Qt.quit()
        }
    }
}
