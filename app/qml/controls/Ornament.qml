import QtQuick
import HumbleCrown

// A gold rule with a diamond in the middle, to set titles apart.
Item {
    implicitWidth: 320
    implicitHeight: 16
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: 0
        width: parent.width / 2 - 14
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.gold }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 10
        height: 10
        rotation: 45
        color: Theme.gold
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width / 2 + 14
        width: parent.width / 2 - 14
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.gold }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
