import QtQuick
import QtQuick.Controls
import HumbleCrown
import HumbleCrown.Bridge

// A text field bound to a ui node: select, typing and the end of editing go to the node.
TextField {
    id: root
    required property string nodeId
    readonly property var n: Bridge.node(nodeId)

    objectName: nodeId
    visible: n.shown
    enabled: n.interactable
    text: n.text
    maximumLength: n.characterLimit > 0 ? n.characterLimit : 32767
    implicitHeight: Theme.touchTarget
    implicitWidth: 300
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    font.family: Theme.textFamily
    font.pixelSize: Theme.bodySize
    color: Theme.ink
    placeholderTextColor: Theme.inkSoft
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    onActiveFocusChanged: if (activeFocus) n.select()
    onTextEdited: n.setText(text)
    onEditingFinished: n.endEdit()
    background: Rectangle {
        radius: Theme.radius
        color: root.enabled ? Theme.parchment : Theme.parchmentDark
        border.color: root.activeFocus ? Theme.gold : Theme.goldDark
        border.width: root.activeFocus ? 3 : Theme.border
    }
}
