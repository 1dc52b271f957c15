import QtQuick
import QtQuick.Layouts
import HumbleCrown

// A card of parchment with a ruled frame in faded ink, for notes written on the page; put
// content inside (it is laid out in a column).
Rectangle {
    id: root
    default property alias content: body.data
    // Room between the paper's edge and the writing.
    property real padding: 22

    implicitWidth: 440
    implicitHeight: body.implicitHeight + 2 * padding
    radius: 4
    border.width: 1
    border.color: Theme.goldDark
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.parchmentDark }
        GradientStop { position: 0.12; color: Theme.parchment }
        GradientStop { position: 0.85; color: Theme.parchment }
        GradientStop { position: 1; color: Theme.parchmentDark }
    }

    // A shadow under the page lifts it off the planks.
    Rectangle {
        z: -1
        x: 3
        y: 4
        width: parent.width
        height: parent.height
        radius: parent.radius
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    // Faded edges, as old paper has.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: parent.radius
        color: "transparent"
        border.width: 3
        border.color: Theme.parchmentDark
    }
    // The ruled frame.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        color: "transparent"
        border.width: 1
        border.color: Theme.inkSoft
        opacity: 0.4
    }
    ColumnLayout {
        id: body
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 8
    }
}
