import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// Says at once when the game cannot be saved, and for a moment when it is saved again. The game
// decides which is shown and what it says; this only draws it, over the screen in play.
Item {
    id: root
    // Room to leave above the notice, such as the game's top strip.
    property real topMargin: Theme.spacing
    anchors.fill: parent
    z: 90

    // Built the first time it shows: most games never see it.
    property bool buildEveryPanel: false

    component Notice: NodePanel {
        id: notice
        property color fill
        property color edge
        property string textId
        property color textColor: Theme.parchment
        anchors.top: parent.top
        anchors.topMargin: root.topMargin
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.spacing, 500)
        height: body.item ? body.item.implicitHeight : 0

        LazyPanel {
            id: body
            nodeId: notice.nodeId
            force: root.buildEveryPanel
            sourceComponent: Item {
                implicitHeight: row.implicitHeight + 2 * Theme.spacing
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: notice.fill
                    border.color: notice.edge
                    border.width: Theme.border
                }
                // The notice is read, not tapped through.
                MouseArea {
                    anchors.fill: parent
                }
                RowLayout {
                    id: row
                    anchors.fill: parent
                    anchors.margins: Theme.spacing
                    spacing: Theme.spacing
                    Image {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        Layout.alignment: Qt.AlignVCenter
                        source: "image://icons/ui_save.svg"
                        sourceSize: Theme.raster(40, 40)
                    }
                    NodeLabel {
                        nodeId: notice.textId
                        Layout.fillWidth: true
                        textStyle: "small"
                        color: notice.textColor
                        lineHeight: 1.1
                    }
                }
            }
        }
    }

    Notice {
        nodeId: "save/failed"
        textId: "save/failed/text"
        fill: Theme.dangerDark
        edge: Theme.danger
    }
    Notice {
        nodeId: "save/saved_again"
        textId: "save/saved_again/text"
        fill: Theme.woodDark
        edge: Theme.success
        textColor: Theme.success
    }
}
