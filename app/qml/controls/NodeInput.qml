import QtQuick
import QtQuick.Templates as T
import HumbleCrown
import HumbleCrown.Bridge

// A text field bound to a ui node: select, typing and the end of editing go to the node.
T.TextField {
    id: root
    required property string nodeId
    readonly property var n: Bridge.node(nodeId)
    // The text shrinks down to this size to show whole in the field (the body size: never).
    property int minimumPixelSize: Theme.bodySize

    objectName: nodeId
    visible: n.shown
    enabled: n.interactable
    text: n.text
    // The node's limit counts characters, the field's counts UTF-16 units: the field lets
    // through what two units a character could take, and the node cuts it to size.
    maximumLength: n.characterLimit > 0 ? 2 * n.characterLimit : 32767
    implicitHeight: Theme.touchTarget
    implicitWidth: 300
    padding: 4
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.textFamily
    font.pixelSize: Math.max(minimumPixelSize, Math.min(Theme.bodySize, Math.floor(
        Theme.bodySize * (width - leftPadding - rightPadding - 2) / Math.max(1, full.advanceWidth))))
    color: Theme.ink
    placeholderTextColor: Theme.inkSoft
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    onActiveFocusChanged: if (activeFocus) n.select()
    onTextEdited: n.setText(text)
    onEditingFinished: n.endEdit()
    // The text's width at the body size, for the fitted size above.
    TextMetrics {
        id: full
        font.family: Theme.textFamily
        font.pixelSize: Theme.bodySize
        text: root.text
    }
    background: Rectangle {
        radius: Theme.radius
        color: root.enabled ? Theme.parchment : Theme.parchmentDark
        border.color: root.activeFocus ? Theme.gold : Theme.goldDark
        border.width: root.activeFocus ? 3 : Theme.border
    }
}
