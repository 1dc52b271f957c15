import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The settings, laid over the home screen: the language, music and sounds, leaving the game,
// who made the pictures, and the way back home.
NodePanel {
    id: root
    nodeId: "game/settings"

    // The planks darken so the sheet stands out.
    Rectangle {
        anchors.fill: parent
        color: Theme.woodDark
        opacity: 0.45
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, sheet.height + 2 * Theme.spacing)
        interactive: sheet.height + 2 * Theme.spacing > height + 1
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        Panel {
            id: sheet
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(Theme.spacing, (flick.height - height) / 2)
            width: Math.min(flick.width - 2 * Theme.spacing, 500)
            padding: 20

            ColumnLayout {
                width: parent.width
                spacing: 12

                NodeLabel {
                    nodeId: "game/settings/heading"
                    textStyle: "title"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 52
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 44
                    wrapMode: Text.NoWrap
                    fit: Text.HorizontalFit
                    minimumPixelSize: 24
                    style: Text.Raised
                    styleColor: Theme.woodDark
                }
                Ornament {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: parent.width * 0.8
                }

                // Each setting: its picture, its name and its control.
                GridLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    columns: 3
                    columnSpacing: 12
                    rowSpacing: 8

                    Image {
                        Layout.preferredWidth: 36
                        Layout.preferredHeight: 36
                        source: "image://icons/ui_language.svg"
                        sourceSize: Theme.raster(36, 36)
                    }
                    NodeLabel {
                        nodeId: "game/settings/language_label"
                        Layout.maximumWidth: 150
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    NodeDropdown {
                        nodeId: "game/settings/language"
                        Layout.fillWidth: true
                        implicitWidth: 200
                    }

                    Image {
                        Layout.preferredWidth: 36
                        Layout.preferredHeight: 36
                        source: "image://icons/ui_music.svg"
                        sourceSize: Theme.raster(36, 36)
                    }
                    NodeLabel {
                        nodeId: "game/settings/music_label"
                        Layout.maximumWidth: 150
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    NodeSlider {
                        nodeId: "game/settings/music"
                        Layout.fillWidth: true
                        implicitWidth: 200
                    }

                    Image {
                        Layout.preferredWidth: 36
                        Layout.preferredHeight: 36
                        source: "image://icons/ui_sound.svg"
                        sourceSize: Theme.raster(36, 36)
                    }
                    NodeLabel {
                        nodeId: "game/settings/sound_label"
                        Layout.maximumWidth: 150
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    NodeSlider {
                        nodeId: "game/settings/sound"
                        Layout.fillWidth: true
                        implicitWidth: 200
                    }
                }

                Ornament {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: parent.width * 0.5
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    NodeButton {
                        nodeId: "game/settings/save_exit"
                        kind: "secondary"
                        iconSprite: "ui_save"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    NodeButton {
                        nodeId: "game/settings/exit"
                        kind: "secondary"
                        iconSprite: "ui_exit"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }

                // Who made the game's pictures, type and sounds, and where to read more.
                ParchmentCard {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    padding: 18
                    NodeLabel {
                        nodeId: "game/settings/credits"
                        onParchment: true
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        textStyle: "small"
                        color: Theme.inkSoft
                        lineHeight: 1.1
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    NodeButton {
                        nodeId: "game/settings/link_icons"
                        kind: "secondary"
                        iconSprite: "ui_link"
                        captionSize: Theme.smallSize
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                    NodeButton {
                        nodeId: "game/settings/link_licence"
                        kind: "secondary"
                        iconSprite: "ui_link"
                        captionSize: Theme.smallSize
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }
                NodeButton {
                    nodeId: "game/settings/back"
                    iconSprite: "ui_back"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 4
                    Layout.preferredWidth: Math.max(implicitWidth, 240)
                }
            }
        }
    }
}
