import QtQuick
import HumbleCrown

// A modal dialog: dims the screen, swallows taps behind it and shows a panel in the middle.
Item {
    id: root
    property bool open: false
    property string title: ""
    default property alias content: panel.content
    property alias panel: panel

    anchors.fill: parent
    visible: open
    z: 100

    Rectangle {
        anchors.fill: parent
        color: Theme.overlay
        MouseArea {
            anchors.fill: parent
            // Taps outside the panel do nothing: the dialog is answered by its buttons.
        }
    }
    Panel {
        id: panel
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing * 2, 480)
        title: root.title
    }
}
