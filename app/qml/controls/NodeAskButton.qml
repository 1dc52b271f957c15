import QtQuick
import HumbleCrown

// A help button bound to a ui node: a small leather stud with a gold "?" that opens the ask
// dialog, drawn smaller than the finger-wide area it answers to.
NodeIconButton {
    kind: "secondary"
    glyph: "?"
    faceSize: 36
    implicitWidth: 48
    implicitHeight: 48
}
