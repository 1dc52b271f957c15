import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// A tutorial over the real screens: a page of parchment in the lower part of the screen, so
// that the screen it talks about stays in sight above it, with the page's number, its next and
// its close. Taps elsewhere do nothing while it is open. A page left open from an earlier
// reading may show with the first: the later page lies on top, as its cards are stacked.
NodePanel {
    id: root
    readonly property string titleId: nodeId + "/title"
    // The page nodes, in order.
    readonly property var pages: n.childIds.filter(function(id) {
        return id.indexOf(root.nodeId + "/page_") === 0
    })

    anchors.fill: parent

    // The screen above stays readable; the foot darkens a little so the page stands out.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.05, 0.03, 0.02, 0.08) }
            GradientStop { position: 0.55; color: Qt.rgba(0.05, 0.03, 0.02, 0.18) }
            GradientStop { position: 1; color: Qt.rgba(0.05, 0.03, 0.02, 0.62) }
        }
        MouseArea {
            anchors.fill: parent
            // The tutorial is read to its end or closed: taps behind it do nothing.
        }
    }

    Item {
        id: stack
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing
        height: Math.max(320, Math.min(parent.height * 0.36, 400))

        Repeater {
            model: root.pages
            ParchmentCard {
                id: card
                required property string modelData
                required property int index
                readonly property var page: Bridge.node(modelData)
                objectName: modelData
                visible: page.shown
                z: index
                anchors.fill: parent
                padding: 20

                RowLayout {
                    id: head
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    NodeLabel {
                        nodeId: root.titleId
                        onParchment: true
                        Layout.fillWidth: true
                        font.family: Theme.displayFamily
                        font.pixelSize: 30
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                        fit: Text.HorizontalFit
                        minimumPixelSize: 18
                        // On parchment, the heading's gold turns to a deep ink-brown.
                        color: Theme.goldDark
                    }
                    NodeLabel {
                        nodeId: card.modelData + "/number"
                        onParchment: true
                        textStyle: "small"
                        color: Theme.inkSoft
                        wrapMode: Text.NoWrap
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.inkSoft
                    opacity: 0.5
                }
                NodeLabel {
                    nodeId: card.modelData + "/text"
                    onParchment: true
                    Layout.fillWidth: true
                    // The room between the heading and the buttons: a long language's page
                    // shrinks its text to fit rather than pushing the buttons off the card.
                    Layout.preferredHeight: stack.height - 2 * card.padding - head.height - 1
                                            - Theme.touchTarget - 3 * 8
                    font.pixelSize: 22
                    lineHeight: 1.08
                    verticalAlignment: Text.AlignVCenter
                    fit: Text.VerticalFit
                    minimumPixelSize: 14
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    NodeButton {
                        nodeId: card.modelData + "/close"
                        kind: "secondary"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    // The last page has no next: its close ends the reading.
                    Loader {
                        active: Bridge.hasNode(card.modelData + "/next")
                        visible: active
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: Theme.touchTarget
                        sourceComponent: NodeButton {
                            nodeId: card.modelData + "/next"
                        }
                    }
                }
            }
        }
    }
}
