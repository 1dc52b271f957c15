import QtQuick
import HumbleCrown

// A scroll's wooden rod with the paper rolled round it and a gold knob at each end.
Item {
    id: root
    implicitWidth: 480
    implicitHeight: 30

    // The rolled paper.
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        radius: height / 2
        border.width: 1
        border.color: Theme.goldDark
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.parchmentDark }
            GradientStop { position: 0.35; color: Theme.parchment }
            GradientStop { position: 1; color: Qt.darker(Theme.parchmentDark, 1.25) }
        }
    }
    Repeater {
        model: 2
        Rectangle {
            required property int index
            x: index === 0 ? 0 : root.width - width
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: root.height + 10
            radius: 7
            border.width: 1
            border.color: Theme.goldDark
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.goldDark }
                GradientStop { position: 0.45; color: Theme.goldBright }
                GradientStop { position: 1; color: Theme.goldDark }
            }
        }
    }
}
