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

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            source: "qrc:/HumbleCrown/icons/ui_tutorial.svg"
            sourceSize: Qt.size(56, 56)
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
