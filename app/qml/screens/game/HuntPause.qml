import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The hunt held (or over, when the minute is up): what it is paid as, the score, the accuracy
// and the match points on a page, then going on, choosing again, or leaving with the points.
NodePanel {
    id: root
    nodeId: "game/hunt/pause"

    // Taps stay on the page, the field below takes none.
    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.overlay
    }

    component Line: RowLayout {
        id: line
        required property string what
        Layout.fillWidth: true
        spacing: 10
        NodeLabel {
            nodeId: "game/hunt/pause/" + line.what + "_caption"
            onParchment: true
            Layout.fillWidth: true
            font.pixelSize: 22
        }
        NodeLabel {
            nodeId: "game/hunt/pause/" + line.what
            onParchment: true
            wrapMode: Text.NoWrap
            font.pixelSize: 28
            font.weight: Font.DemiBold
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing, 460)
        spacing: 14

        ParchmentCard {
            Layout.fillWidth: true
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                NodeLabel {
                    nodeId: "game/hunt/pause/title"
                    onParchment: true
                    Layout.fillWidth: true
                    font.family: Theme.displayFamily
                    font.pixelSize: 36
                    wrapMode: Text.NoWrap
                    fit: Text.HorizontalFit
                    minimumPixelSize: 20
                }
                NodeImage {
                    nodeId: "game/hunt/pause/goal"
                    Layout.preferredWidth: 52
                    Layout.preferredHeight: 52
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.inkSoft
                opacity: 0.5
            }
            Line {
                what: "score"
            }
            Line {
                what: "accuracy"
            }
            Line {
                what: "points"
            }
            NodeLabel {
                nodeId: "game/hunt/pause/time_up"
                onParchment: true
                Layout.fillWidth: true
                Layout.topMargin: 4
                horizontalAlignment: Text.AlignHCenter
                color: Theme.lossInk
                font.italic: true
                font.pixelSize: 21
            }
        }
        NodeButton {
            nodeId: "game/hunt/pause/continue"
            iconSprite: "ui_continue"
            Layout.fillWidth: true
        }
        NodeButton {
            nodeId: "game/hunt/pause/change"
            kind: "secondary"
            iconSprite: "ui_left"
            Layout.fillWidth: true
        }
        NodeButton {
            nodeId: "game/hunt/pause/leave"
            kind: "secondary"
            iconSprite: "ui_exit"
            Layout.fillWidth: true
        }
    }
}
