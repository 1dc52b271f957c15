import QtQuick
import QtQuick.Controls
import HumbleCrown
import HumbleCrown.Bridge

// A drop-down bound to a ui node: its options and choice come from the node.
ComboBox {
    id: root
    required property string nodeId
    readonly property var n: Bridge.node(nodeId)

    objectName: nodeId
    visible: n.shown
    model: n.options
    currentIndex: n.value
    implicitHeight: Theme.touchTarget
    implicitWidth: 300
    font.family: Theme.textFamily
    font.pixelSize: Theme.bodySize
    onActivated: index => n.choose(index)

    contentItem: Text {
        leftPadding: Theme.spacing
        rightPadding: root.indicator.width + Theme.spacing
        text: root.displayText
        font: root.font
        color: Theme.ink
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Text {
        x: root.width - width - Theme.spacing
        y: (root.height - height) / 2
        text: root.popup.visible ? "▲" : "▼"
        color: Theme.ink
        // The arrows come from the system's sans serif, which has them.
        font.family: "Sans Serif"
        font.pixelSize: Theme.smallSize
    }
    background: Rectangle {
        radius: Theme.radius
        color: root.pressed ? Theme.parchmentDark : Theme.parchment
        border.color: root.activeFocus ? Theme.gold : Theme.goldDark
        border.width: Theme.border
    }
    delegate: ItemDelegate {
        required property int index
        required property string modelData
        width: root.width
        height: Theme.touchTarget
        highlighted: root.highlightedIndex === index
        contentItem: Text {
            text: modelData
            font: root.font
            color: Theme.ink
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: highlighted || index === root.currentIndex ? Theme.parchmentDark
                                                              : Theme.parchment
        }
    }
    popup: Popup {
        y: root.height + 4
        width: root.width
        implicitHeight: Math.min(contentItem.implicitHeight + 8, Theme.touchTarget * 7)
        padding: 4
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
        }
        background: Rectangle {
            radius: Theme.radius
            color: Theme.parchment
            border.color: Theme.goldDark
            border.width: Theme.border
        }
    }
}
