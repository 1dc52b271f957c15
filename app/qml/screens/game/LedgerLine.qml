import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// A line of a ledger written on parchment: a picture in a dark well, the caption, and the number
// on the right. A gain is written in green with a plus, a loss in red with a minus; nothing at
// all stays in plain ink. The line shows while its caption does.
RowLayout {
    id: line
    // Id of the number's label; its caption is the same id followed by "_caption".
    required property string nodeId
    property string sprite: ""
    // "plain", "gain", "loss", or "signed" for a number whose own sign tells which it is.
    property string kind: "plain"
    property int numberSize: 24
    property int captionSize: 20
    readonly property string value: Bridge.node(nodeId).text
    readonly property bool nothing: value === "" || value === "0"
    readonly property int tone: nothing || kind === "plain" ? 0
                                : kind === "gain" ? 1
                                : kind === "loss" ? -1
                                : value.startsWith("-") ? -1 : 1

    visible: Bridge.node(nodeId + "_caption").shown
    spacing: 10

    Rectangle {
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        radius: width / 2
        color: Theme.woodDark
        border.width: 1
        border.color: Theme.goldDark
        Image {
            anchors.centerIn: parent
            width: 22
            height: 22
            source: line.sprite ? "qrc:/HumbleCrown/icons/" + line.sprite + ".svg" : ""
            sourceSize: Theme.raster(22, 22)
        }
    }
    NodeLabel {
        nodeId: line.nodeId + "_caption"
        onParchment: true
        Layout.fillWidth: true
        font.pixelSize: line.captionSize
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 13
        elide: Text.ElideRight
    }
    // The sign the number does not carry itself: a gain's plus, or a cost's minus.
    Text {
        visible: line.tone > 0 || (line.tone < 0 && !line.value.startsWith("-"))
        text: line.tone > 0 ? "+" : "-"
        // Close to its number, as if written with it.
        Layout.rightMargin: 2 - line.spacing
        color: number.color
        font: number.font
    }
    NodeLabel {
        id: number
        nodeId: line.nodeId
        onParchment: true
        color: line.tone > 0 ? Theme.gainInk : line.tone < 0 ? Theme.lossInk : Theme.ink
        Layout.maximumWidth: 200
        horizontalAlignment: Text.AlignRight
        font.pixelSize: line.numberSize
        font.weight: Font.DemiBold
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
    }
}
