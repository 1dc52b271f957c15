import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The way into the hunt: what it is, how much of today's hunting time is left, the start
// (shut once the time is used up) and the tutorial.
NodePanel {
    id: root
    nodeId: "game/hunt/entry"

    // A long language scrolls rather than spilling off the screen.
    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 2 * Theme.spacing)
        interactive: contentHeight > height + 1
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        ColumnLayout {
            id: column
            x: Theme.spacing
            width: flick.width - 2 * x
            y: Math.max(Theme.spacing, (flick.contentHeight - implicitHeight) / 2)
            spacing: 18

            Medallion {
                sprite: "ui_hunt"
                glow: true
                designSize: 150
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 150
                Layout.preferredHeight: 150
                Layout.topMargin: 10
                Layout.bottomMargin: 6
            }
            ParchmentCard {
                Layout.fillWidth: true
                NodeLabel {
                    nodeId: "game/hunt/entry/intro"
                    onParchment: true
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    font.italic: true
                    font.pixelSize: 22
                    lineHeight: 1.08
                }
            }
            // Today's time, large, under its caption.
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 0
                NodeLabel {
                    nodeId: "game/hunt/entry/time_caption"
                    textStyle: "small"
                    Layout.alignment: Qt.AlignHCenter
                    horizontalAlignment: Text.AlignHCenter
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 10
                    Image {
                        Layout.preferredWidth: 44
                        Layout.preferredHeight: 44
                        source: "image://icons/ui_timer.svg"
                        sourceSize: Theme.raster(44, 44)
                    }
                    NodeLabel {
                        nodeId: "game/hunt/entry/time"
                        textStyle: "heading"
                        font.pixelSize: 52
                        wrapMode: Text.NoWrap
                    }
                }
            }
            NodeLabel {
                nodeId: "game/hunt/entry/no_time"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.danger
                font.pixelSize: 21
            }
            NodeButton {
                nodeId: "game/hunt/entry/start"
                captionSize: 28
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(column.width, 340)
                Layout.preferredHeight: 64
            }
            NodeButton {
                nodeId: "game/hunt/entry/tutorial"
                kind: "secondary"
                iconSprite: "ui_tutorial"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(column.width, 340)
            }
        }
    }
}
