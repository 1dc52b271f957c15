import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The strip across the top of the game: the day's dial, health, glory and money, each with
// its help button, and the button that ends the day.
NodePanel {
    id: root
    nodeId: "game/top_bar"
    implicitHeight: 100

    // A soft shadow under the strip, so it sits above the planks.
    Rectangle {
        anchors.top: band.bottom
        width: parent.width
        height: 12
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.45) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        id: band
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.leather }
            GradientStop { position: 1; color: Theme.leatherDark }
        }
        // A gold edge along the bottom, with a bright line on its top.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 4
            color: Theme.goldDark
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.gold
            }
        }
        // Stitching along the bottom edge.
        Stitches {
            x: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            count: Math.floor((band.width - 20) / 14)
            color: Theme.gold
            opacity: 0.35
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 6
        spacing: 6

        NodeDial {
            nodeId: "game/top_bar/image_time"
            designSize: 72
            Layout.preferredWidth: 72
            Layout.preferredHeight: 72
        }
        // Help on the day's hours: a small stud tucked against the dial, a full finger wide.
        NodeAskButton {
            nodeId: "game/top_bar/ask_time"
            faceSize: 30
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Layout.leftMargin: -18
            Layout.rightMargin: -12
            Layout.alignment: Qt.AlignBottom
            Layout.bottomMargin: 4
        }
        StatPill {
            nodeId: "game/top_bar/health_text"
            sprite: "stat_health"
            askId: "game/top_bar/ask_health"
            Layout.fillWidth: true
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: 72
        }
        StatPill {
            nodeId: "game/top_bar/glory_text"
            sprite: "stat_glory"
            askId: "game/top_bar/ask_glory"
            Layout.fillWidth: true
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: 72
        }
        StatPill {
            nodeId: "game/top_bar/money_text"
            sprite: "stat_money"
            askId: "game/top_bar/ask_money"
            Layout.fillWidth: true
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: 72
        }
        NodeIconButton {
            nodeId: "game/top_bar/next_day"
            iconSprite: "ui_next_day"
            iconScale: 0.62
            kind: "secondary"
            faceSize: 66
            Layout.preferredWidth: 66
            Layout.preferredHeight: 66
        }
    }
}
