import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The choice before the hunt, over the field: what to hunt for, the area, its animals and the
// bow, what the last choices are, the note on what higher titles open, and the start.
NodePanel {
    id: root
    nodeId: "game/hunt/menu"
    readonly property real gap: 6
    // Five tiles fill a row.
    readonly property real tileWidth: Math.floor((column.width - 4 * gap) / 5)

    // Taps stay on the menu, the field below takes none.
    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.overlay
    }

    component Caption: NodeLabel {
        textStyle: "small"
        color: Theme.gold
        Layout.fillWidth: true
        Layout.topMargin: 2
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    // A name over its description, shown once something is chosen.
    component Chosen: ColumnLayout {
        id: chosen
        required property string what
        visible: Bridge.node("game/hunt/menu/" + what + "_name").text !== ""
        Layout.fillWidth: true
        spacing: 0
        NodeLabel {
            nodeId: "game/hunt/menu/" + chosen.what + "_name"
            onParchment: true
            Layout.fillWidth: true
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        NodeLabel {
            nodeId: "game/hunt/menu/" + chosen.what + "_des"
            onParchment: true
            Layout.fillWidth: true
            font.pixelSize: 17
            color: Theme.inkSoft
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.bottomMargin: foot.height
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * 10
        interactive: contentHeight > height + 1
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: Theme.spacing
            y: 10
            width: flick.width - 2 * x
            spacing: root.gap

            Caption {
                nodeId: "game/hunt/menu/goal_caption"
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: root.gap
                Repeater {
                    model: ["stat_health", "stat_glory", "stat_money"]
                    HuntChoice {
                        required property int index
                        required property string modelData
                        nodeId: "game/hunt/menu/goal_" + index
                        iconSprite: modelData
                        horizontal: true
                        iconSize: 32
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
            }
            Caption {
                nodeId: "game/hunt/menu/area_caption"
            }
            Flow {
                Layout.fillWidth: true
                spacing: root.gap
                Repeater {
                    model: 5
                    HuntChoice {
                        required property int index
                        nodeId: "game/hunt/menu/area_" + index
                        iconSprite: "hunt_area_" + (index + 1)
                        width: root.tileWidth
                    }
                }
            }
            Caption {
                nodeId: "game/hunt/menu/animal_caption"
            }
            // Only the area's animals show; they pack from the left.
            Flow {
                Layout.fillWidth: true
                Layout.minimumHeight: 90
                spacing: root.gap
                Repeater {
                    model: 11
                    HuntChoice {
                        required property int index
                        nodeId: "game/hunt/menu/animal_" + index
                        iconSprite: "animal_" + (index + 1)
                        width: root.tileWidth
                    }
                }
            }
            Caption {
                nodeId: "game/hunt/menu/bow_caption"
            }
            Flow {
                Layout.fillWidth: true
                spacing: root.gap
                Repeater {
                    model: 5
                    HuntChoice {
                        required property int index
                        nodeId: "game/hunt/menu/bow_" + index
                        iconSprite: "bow_" + (index + 1)
                        width: root.tileWidth
                    }
                }
            }
            // Below the Count's title some areas and bows stay shut.
            NodePanel {
                nodeId: "game/hunt/menu/permission"
                Layout.fillWidth: true
                Layout.preferredHeight: lock.implicitHeight
                RowLayout {
                    id: lock
                    width: parent.width
                    spacing: 8
                    Image {
                        Layout.preferredWidth: 26
                        Layout.preferredHeight: 26
                        Layout.alignment: Qt.AlignTop
                        source: "image://icons/ui_lock.svg"
                        sourceSize: Theme.raster(26, 26)
                    }
                    NodeLabel {
                        nodeId: "game/hunt/menu/permission/text"
                        textStyle: "small"
                        Layout.fillWidth: true
                        font.italic: true
                        font.pixelSize: 17
                    }
                }
            }
            ParchmentCard {
                visible: Bridge.node("game/hunt/menu/area_name").text !== ""
                         || Bridge.node("game/hunt/menu/animal_name").text !== ""
                         || Bridge.node("game/hunt/menu/bow_name").text !== ""
                padding: 16
                Layout.fillWidth: true
                Layout.topMargin: 4
                Chosen {
                    what: "area"
                }
                Chosen {
                    what: "animal"
                }
                Chosen {
                    what: "bow"
                }
            }
        }
    }
    // The start stays in reach below the list.
    Item {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touchTarget + 20
        NodeButton {
            nodeId: "game/hunt/menu/start"
            captionSize: 26
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spacing, 320)
        }
    }
}
