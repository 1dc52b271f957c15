import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// One cell of the Schulte table: a parchment tile with its number. A right press fades the tile
// and leaves a coin on it, with sparkles flying off.
Item {
    id: root
    required property string nodeId
    // Pixels per layout unit of the table.
    property real unit: 0.5
    readonly property var n: Bridge.node(nodeId)
    readonly property var number: Bridge.node(nodeId + "/text")
    readonly property var picture: Bridge.node(nodeId + "/image")

    objectName: nodeId

    Rectangle {
        id: tile
        anchors.fill: parent
        radius: Math.max(4, width * 0.08)
        opacity: Math.max(0, root.picture.color.a)
        border.width: Theme.border
        border.color: Theme.goldDark
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.parchment }
            GradientStop { position: 1; color: Theme.parchmentDark }
        }
    }
    Text {
        anchors.centerIn: parent
        text: root.number.text
        opacity: Math.max(0, root.number.color.a)
        // The text face: its figures are lining, so 11 never reads as II.
        font.family: Theme.textFamily
        font.weight: Font.DemiBold
        font.pixelSize: Math.round(root.height * 0.42)
        color: Theme.ink
    }
    MouseArea {
        anchors.fill: parent
        onPressed: root.n.click()
    }
    // The coin and the sparkles the press left on the cell; they wait hidden until it.
    Repeater {
        model: root.n.childIds.filter(id => !id.endsWith("/text") && !id.endsWith("/image"))
        Image {
            required property string modelData
            readonly property var piece: Bridge.node(modelData)
            readonly property bool coin: piece.sprite === "ui_coin"
            readonly property real side: root.width * (coin ? 0.55 : 0.3)
            visible: piece.shown
            width: side
            height: side
            x: (root.width - side) / 2 + piece.posX * root.unit
            y: (root.height - side) / 2 - piece.posY * root.unit
            opacity: Math.max(0, piece.color.a)
            sourceSize: Theme.raster(side, side)
            source: piece.shown && piece.sprite && sourceSize.width > 0
                    ? "image://icons/" + piece.sprite + ".svg" : ""
        }
    }
}
