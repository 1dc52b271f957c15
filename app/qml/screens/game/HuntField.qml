import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// The hunting field: the area's landscape, the running animal with its health, the archer of
// the arrow in hand and the arrows in flight, all where the game puts them on a field of
// 720 x 1280 units (scaled to the room, centred, clipped); over it the score, the clock, the
// pause button, the draw's power and the countdown, and above those the choice and pause menus.
NodePanel {
    id: root
    nodeId: "game/hunt/field"
    readonly property var fieldNode: n
    readonly property real fieldWidth: fieldNode.sizeX > 0 ? fieldNode.sizeX : 720
    readonly property real fieldHeight: fieldNode.sizeY > 0 ? fieldNode.sizeY : 1280
    // Pixels per field unit: the whole field in the room, its shape kept.
    readonly property real unit: Math.min(width / fieldWidth, height / fieldHeight)
    // The pictures are drawn once, for the room the field first had: a window that grows
    // stretches them rather than drawing them all again.
    property real rasterUnit: 0
    onUnitChanged: if (rasterUnit === 0 && unit > 0) rasterUnit = unit
    Component.onCompleted: if (unit > 0) rasterUnit = unit
    readonly property var touch: Bridge.node("game/hunt/field/touch")
    // The power bar of the archer drawing now (the others stand at nothing), or null.
    readonly property var drawing: {
        for (var s = 0; s < 5; ++s) {
            var p = Bridge.node("game/hunt/field/archer_" + s + "/power")
            if (p.shown && p.sizeY > 0)
                return p
        }
        return null
    }

    // The field itself, in field units under one scale.
    Item {
        id: box
        objectName: "game/hunt/field/box"
        anchors.centerIn: parent
        width: root.fieldWidth * root.unit
        height: root.fieldHeight * root.unit
        clip: true

        Item {
            id: units
            width: root.fieldWidth
            height: root.fieldHeight
            scale: root.unit
            transformOrigin: Item.TopLeft

            // The field's own frame: origin at its bottom left, y up. Built once the pictures
            // know the size to be drawn at, so that none is drawn at another first.
            Loader {
                active: root.rasterUnit > 0
                y: root.fieldHeight
                sourceComponent: pieces
            }
            Component {
                id: pieces
                Item {
                    HuntPiece {
                        nodeId: "game/hunt/field/background"
                        unit: root.rasterUnit
                    }
                    HuntPiece {
                        nodeId: "game/hunt/field/animal"
                        unit: root.rasterUnit
                        picture: false
                        Repeater {
                            model: 11
                            HuntPiece {
                                required property int index
                                nodeId: "game/hunt/field/animal/figure_" + index
                                unit: root.rasterUnit
                            }
                        }
                    }
                    // The animal's health: a thin bar, green over red.
                    HuntPiece {
                        id: health
                        nodeId: "game/hunt/field/animal_health"
                        picture: false
                        readonly property real share: n.maximum > n.minimum
                            ? Math.max(0, Math.min(1, (n.value - n.minimum) / (n.maximum - n.minimum)))
                            : 0
                        Rectangle {
                            x: -health.width / 2 - 2
                            y: -health.height / 2 - 2
                            width: health.width + 4
                            height: health.height + 4
                            radius: height / 2
                            color: Theme.woodDark
                            Rectangle {
                                x: 2
                                y: 2
                                width: health.width
                                height: health.height
                                radius: height / 2
                                color: "#c0392b"
                            }
                            Rectangle {
                                x: 2
                                y: 2
                                width: health.width * health.share
                                height: health.height
                                radius: height / 2
                                color: "#7fc456"
                            }
                        }
                    }
                    // The five archers, one per arrow; all stand at the bow hand and turn with the
                    // aim, and only the one in hand shows.
                    Repeater {
                        model: 5
                        HuntPiece {
                            id: archer
                            required property int index
                            readonly property string base: "game/hunt/field/archer_" + index
                            readonly property var skin: Bridge.node(base + "/skin")
                            nodeId: base
                            unit: root.rasterUnit
                            picture: false

                            // Dots along the aim while the bow is held, as far as the field goes.
                            Item {
                                visible: archer.skin.shown
                                Repeater {
                                    model: 14
                                    Rectangle {
                                    required property int index
                                    x: 250 + index * 56 - width / 2
                                    y: -height / 2
                                    width: 12
                                    height: 12
                                    radius: 6
                                    color: Theme.parchment
                                    opacity: 0.55 - index * 0.035
                                    border.width: 2
                                        border.color: Theme.ink
                                    }
                                }
                            }
                            HuntPiece {
                                nodeId: archer.base + "/pricel"
                                unit: root.rasterUnit
                            }
                            HuntPiece {
                                nodeId: archer.base + "/skin"
                                unit: root.rasterUnit
                            }
                            HuntPiece {
                                nodeId: archer.base + "/arrow"
                                unit: root.rasterUnit
                                HuntPiece {
                                    nodeId: archer.base + "/arrow/trail"
                                    unit: root.rasterUnit
                                }
                            }
                        }
                    }
                }
            }
        }

        // How hard the bow is drawn: a gauge at the field's right edge, filling upwards.
        Rectangle {
            id: gauge
            objectName: "game/hunt/field/power_gauge"
            visible: root.drawing !== null
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: 22
            height: 170
            radius: 6
            color: Theme.woodDark
            border.width: 2
            border.color: Theme.goldDark
            Item {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 3
                x: 3
                width: parent.width - 6
                height: (parent.height - 6) * (root.drawing ? Math.min(1, root.drawing.fill) : 0)
                clip: true
                Image {
                    anchors.bottom: parent.bottom
                    width: gauge.width - 6
                    height: gauge.height - 6
                    // Every archer's bar is the same picture: it stays loaded between draws.
                    readonly property string sprite: Bridge.node(
                        "game/hunt/field/archer_0/power").sprite
                    source: sprite ? "image://icons/" + sprite + ".svg" : ""
                    sourceSize: Theme.raster(gauge.width - 6, gauge.height - 6)
                }
            }
        }

        // The touch area over the whole field: the game follows the pointer by itself, and
        // letting go looses the arrow (however long the drag was).
        MouseArea {
            objectName: "game/hunt/field/touch"
            anchors.fill: parent
            visible: root.touch.shown
            onReleased: root.touch.click()
        }

        // The score and the clock along the top, the pause in the corner.
        RowLayout {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8
            spacing: 8
            HuntCounter {
                nodeId: "game/hunt/field/score"
                sprite: goalSprite()
                Layout.preferredWidth: 130
                function goalSprite() {
                    var sprites = ["stat_health", "stat_glory", "stat_money"]
                    for (var g = 0; g < 3; ++g) {
                        if (Bridge.node("game/hunt/menu/goal_" + g + "/chosen").active)
                            return sprites[g]
                    }
                    return "ui_sparkle"
                }
            }
            Item {
                Layout.fillWidth: true
            }
            HuntCounter {
                nodeId: "game/hunt/field/timer"
                sprite: "ui_timer"
                Layout.preferredWidth: 96
            }
            Item {
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                NodeIconButton {
                    id: pause
                    nodeId: "game/hunt/field/pause"
                    kind: "secondary"
                    anchors.fill: parent
                    faceSize: 46
                }
                // Two bars: the pause sign.
                Row {
                    anchors.centerIn: parent
                    visible: pause.visible
                    spacing: 6
                    Repeater {
                        model: 2
                        Rectangle {
                            width: 6
                            height: 20
                            radius: 2
                            color: pause.enabled ? Theme.parchment : Theme.inactiveText
                        }
                    }
                }
            }
        }
    }

    // The choice before the hunt, and the pause, over the field.
    HuntMenu {
        anchors.fill: parent
    }
    // Three, two, one: big in the middle of the field, over the choice that stays meanwhile.
    Rectangle {
        anchors.centerIn: box
        visible: countdown.visible
        width: 210
        height: width
        radius: width / 2
        color: Qt.rgba(0.1, 0.066, 0.043, 0.8)
        border.width: 3
        border.color: Theme.gold
    }
    NodeLabel {
        id: countdown
        nodeId: "game/hunt/field/countdown"
        anchors.centerIn: box
        anchors.verticalCenterOffset: -6
        textStyle: "title"
        font.pixelSize: 160
        wrapMode: Text.NoWrap
        style: Text.Outline
        styleColor: Theme.woodDark
    }
    HuntPause {
        anchors.fill: parent
    }
}
