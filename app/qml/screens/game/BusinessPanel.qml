import QtQuick
import QtQuick.Layouts
import HumbleCrown
import HumbleCrown.Bridge

// Business: the city the player trades in, the workshops and crafts for sale, and the ways to
// the villages and towns, the storehouse and the map of the trade roads.
ComingPanel {
    nodeId: "game/business"
    sprite: "ui_business"
    pictureSize: 72
    // The trade guide starts with the screen scrolled to its top.
    contentId: "game/business/content"
    scrollBack: Bridge.node("game/tutorial_two").shown

    // The city whose market sets the prices: its seal, and its name under a small caption.
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 124
        radius: Theme.radius + 2
        border.width: 1
        border.color: Theme.goldDark
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.leatherDark }
            GradientStop { position: 1; color: Theme.woodDark }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: Theme.spacing
            spacing: Theme.spacing
            Medallion {
                readonly property var picture: Bridge.node("game/business/city_image")
                objectName: picture.id
                visible: picture.shown
                sprite: picture.sprite
                designSize: 100
                Layout.preferredWidth: 100
                Layout.preferredHeight: 100
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 0
                NodeLabel {
                    nodeId: "game/business/city_caption"
                    Layout.fillWidth: true
                    color: Theme.gold
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 2
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                }
                NodeLabel {
                    nodeId: "game/business/city_name"
                    Layout.fillWidth: true
                    font.family: Theme.displayFamily
                    font.pixelSize: 44
                    font.weight: Font.Medium
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 22
                    style: Text.Raised
                    styleColor: Theme.woodDark
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: [11, 12]
            ShopRowCard {
                required property int modelData
                panel: "game/business"
                row: modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
        NodeAskButton {
            nodeId: "game/business/ask_workshops"
            Layout.rightMargin: -6
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: [
                { id: "game/business/build_button", sprite: "domain_selo" },
                { id: "game/business/inventar_button", sprite: "ui_storehouse" },
                { id: "game/business/map_button", sprite: "ui_map" }
            ]
            NodeCard {
                required property var modelData
                nodeId: modelData.id
                iconSprite: modelData.sprite
                iconSize: 44
                captionSize: 20
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }

    // The guide to the trade: the map, the villages and towns, the storehouse.
    NodeButton {
        nodeId: "game/business/tutorial_button"
        kind: "secondary"
        iconSprite: "ui_tutorial"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.max(implicitWidth, 240)
    }
}
