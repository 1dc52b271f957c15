import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// How the hunt is played, on a page of parchment, and the way back to the entry.
NodePanel {
    id: root
    nodeId: "game/hunt/tutorial"

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.bottomMargin: foot.height
        contentWidth: width
        contentHeight: Math.max(height, page.implicitHeight + 2 * Theme.spacing)
        interactive: contentHeight > height + 1
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        ParchmentCard {
            id: page
            x: Theme.spacing
            y: Math.max(Theme.spacing, (flick.contentHeight - implicitHeight) / 2)
            width: flick.width - 2 * x
            NodeLabel {
                nodeId: "game/hunt/tutorial/text"
                onParchment: true
                Layout.fillWidth: true
                font.pixelSize: 21
                lineHeight: 1.1
            }
        }
    }
    Item {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touchTarget + 2 * Theme.spacing
        NodeButton {
            nodeId: "game/hunt/tutorial/close"
            kind: "secondary"
            iconSprite: "ui_back"
            anchors.centerIn: parent
            width: 240
        }
    }
}
