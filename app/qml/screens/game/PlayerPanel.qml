import QtQuick
import QtQuick.Layouts
import HumbleCrown

// The home screen: what each day brings and what it costs, and the way back to the menu.
NodePanel {
    id: root
    nodeId: "game/player"

    // A faint castle in the free space below the ledger.
    Image {
        readonly property real room: menuButton.y - ledger.y - ledger.height
        anchors.horizontalCenter: parent.horizontalCenter
        y: ledger.y + ledger.height + (room - height) / 2
        width: Math.min(parent.width * 0.8, room * 0.9)
        height: width
        source: "qrc:/HumbleCrown/icons/menu_backdrop.svg"
        sourceSize: Qt.size(width, height)
        opacity: 0.1
    }

    Panel {
        id: ledger
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.spacing * 1.5
        width: Math.min(parent.width - 2 * Theme.spacing * 1.5, 500)

        ColumnLayout {
            width: parent.width
            spacing: Theme.spacing

            BalanceRow {
                caption: "Each day brings"
                askId: "game/player/balance/ask_plus"
                gains: true
                healthId: "game/player/balance/plus_health"
                gloryId: "game/player/balance/plus_glory"
                moneyId: "game/player/balance/plus_money"
                Layout.fillWidth: true
            }
            Ornament {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: parent.width * 0.8
            }
            BalanceRow {
                caption: "Each day costs"
                askId: "game/player/balance/ask_minus"
                gains: false
                healthId: "game/player/balance/minus_health"
                gloryId: "game/player/balance/minus_glory"
                moneyId: "game/player/balance/minus_money"
                Layout.fillWidth: true
            }
        }
    }

    NodeButton {
        id: menuButton
        nodeId: "game/menu_button"
        kind: "secondary"
        iconSprite: "ui_back"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 1.5
        // A way out for now, kept modest: the smallest a finger still hits well.
        height: 48
    }
}
