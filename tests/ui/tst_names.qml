import QtQuick
import QtQuick.Window
import QtTest
import HumbleCrown
import HumbleCrown.Bridge

Item {
    Window {
        id: win
        width: 540
        height: 960
        visible: true
        GameRoot {
            id: root
            anchors.fill: parent
        }
    }

    TestCase {
        name: "Names"
        when: windowShown

        // The longest name there is, in the widest letter.
        readonly property string longName: "WWWWWWWWWWWWWWWWWWWWWWWW"

        function find(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var f = find(item.children[i], name)
                if (f)
                    return f
            }
            return null
        }
        function tap(name) {
            var target = null
            tryVerify(function() {
                target = find(root, name)
                return target !== null && target.visible && !Bridge.node("game/cutscene").shown
            }, 5000, name + " is on screen")
            waitForRendering(target, 100)
            mouseClick(target)
        }
        function shoot(file) {
            if (crownShotDir === "")
                return
            waitForRendering(win.contentItem, 100)
            grabImage(win.contentItem).save(crownShotDir + "/" + file)
        }
        // What the label draws stays within its own width.
        function fits(label) {
            verify(label.visible, label.objectName + " shows")
            verify(label.width > 0, label.objectName + " has a width")
            verify(label.contentWidth <= label.width + 0.5,
                   label.objectName + " draws " + label.contentWidth + " in " + label.width)
        }

        function initTestCase() {
            win.requestActivate()
            tryVerify(function() { return win.active }, 5000, "the window takes the keys")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
        }

        function test_a_long_name_fits_every_screen_that_shows_it() {
            tap("menu/new_game_button")
            tap("menu/newgame_sure/yes")
            tap("menu/newgame_panel/name_input")
            for (var i = 0; i < longName.length + 2; ++i)
                keyClick("W")
            // The field holds what the game keeps, small enough to be read whole.
            var field = find(root, "menu/newgame_panel/name_input")
            compare(field.text, longName)
            verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding,
                   "the field draws " + field.contentWidth + " in " + field.width)
            shoot("names_new_game.png")
            keyClick(Qt.Key_Return)
            tap("menu/newgame_panel/begin")
            tryCompare(Bridge, "sceneName", "Game", 5000)
            // A new life opens with the first tutorial.
            tap("game/tutorial/page_0/close")

            var card = null
            tryVerify(function() {
                card = find(root, "game/player/name")
                return card !== null && card.visible && card.text === longName
            }, 5000, "the card shows the name")
            waitForRendering(card, 100)
            fits(card)
            verify(card.truncated, "the card ends the name in an ellipsis")
            shoot("names_card.png")

            tap("game/player/settings_button")
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            tap("menu/saves_button")
            var slot = 0
            for (var s = 1; s <= 3; ++s) {
                if (Bridge.node("menu/saves_panel/slot_" + s + "/name").text === longName)
                    slot = s
            }
            verify(slot > 0, "a slot keeps the name")
            var row = find(root, "menu/saves_panel/slot_" + slot + "/name")
            waitForRendering(row, 100)
            fits(row)
            verify(row.truncated, "the slot ends the name in an ellipsis")

            tap("menu/saves_panel/slot_" + slot)
            var question = null
            tryVerify(function() {
                question = find(root, "menu/saves_sure/text")
                return question !== null && question.visible
            }, 5000, "the question shows")
            waitForRendering(question, 100)
            verify(question.text.indexOf("\u2068" + longName + "\u2069") >= 0, question.text)
            fits(question)
            shoot("names_load.png")
            tap("menu/saves_sure/no")
            tap("menu/saves_panel/close")
        }
    }
}
