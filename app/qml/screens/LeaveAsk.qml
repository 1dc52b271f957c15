import QtQuick
import QtQuick.Layouts
import HumbleCrown

// Asked before the player leaves with progress the game could not save.
NodeDialog {
    nodeId: "save/leave_ask"
    z: 150

    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing * 1.5
        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            source: "image://icons/ui_save.svg"
            sourceSize: Theme.raster(56, 56)
        }
        NodeLabel {
            nodeId: "save/leave_ask/text"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.1
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spacing
            NodeButton { nodeId: "save/leave_ask/stay" }
            NodeButton { nodeId: "save/leave_ask/leave"; kind: "danger" }
        }
    }
}
