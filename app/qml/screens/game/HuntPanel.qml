import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The hunt: its heading with the way out (which pays what was shot), and below it one of its
// screens: the entry, the tutorial, or the field with the choice and pause menus over it.
NodePanel {
    id: root
    nodeId: "game/hunt"

    RowLayout {
        id: head
        x: Theme.spacing
        y: 8
        width: parent.width - 2 * Theme.spacing
        height: 60
        spacing: Theme.spacing
        Medallion {
            sprite: "ui_hunt"
            designSize: 52
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
        }
        NodeLabel {
            nodeId: "game/hunt/heading"
            textStyle: "title"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 40
            wrapMode: Text.NoWrap
            fit: Text.HorizontalFit
            minimumPixelSize: 22
            style: Text.Raised
            styleColor: Theme.woodDark
        }
        NodeButton {
            nodeId: "game/hunt/back"
            kind: "secondary"
            iconSprite: "ui_back"
            Layout.preferredWidth: 150
            Layout.preferredHeight: Theme.touchTarget
        }
    }

    // Where the hunt's screens go.
    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: head.y + head.height + 6
        HuntEntry {
            anchors.fill: parent
        }
        HuntTutorial {
            anchors.fill: parent
        }
        HuntField {
            anchors.fill: parent
        }
    }
}
