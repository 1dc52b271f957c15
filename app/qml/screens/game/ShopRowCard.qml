import QtQuick
import HumbleCrown

// A stall of the shop on the screen it belongs to: the row's first good under a striped
// awning, and the row's name. A tap opens the row's goods.
NodeCard {
    // The panel the card sits on, and the shop's row (1 to 14).
    required property string panel
    required property int row

    nodeId: panel + "/row_" + row
    awning: true
    iconSize: 60
    // The first good of the row: five goods a row in the shop, then the workshops and the work.
    iconSprite: row <= 10 ? "being_" + ((row - 1) * 5 + 1)
              : row === 11 ? "business_1" : row === 12 ? "business_5"
              : row === 13 ? "works_1" : "works_6"
}
