import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The help dialog the home screen's "?" buttons open.
NodeDialog {
    id: root
    nodeId: "game/ask_panel"

    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing

        // A gold "?" on a leather stud, as on the buttons that open the dialog.
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            radius: 30
            border.width: Theme.border
            border.color: Theme.gold
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.woodLight }
                GradientStop { position: 1; color: Theme.leatherDark }
            }
            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 1
                text: "?"
                color: Theme.gold
                font.family: Theme.displayFamily
                font.pixelSize: 38
                font.weight: Font.Bold
            }
        }
        NodeLabel {
            nodeId: "game/ask_panel/text"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.1
        }
        Ornament {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: parent.width * 0.6
        }
        NodeButton {
            nodeId: "game/ask_panel/close"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.max(implicitWidth, 200)
        }
    }
}
