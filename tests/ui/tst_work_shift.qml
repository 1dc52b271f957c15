import QtQuick
import QtQuick.Window
import QtTest
import HumbleCrown
import HumbleCrown.Bridge

// Two shifts of the humblest work played with the mouse: the clicker, then the Schulte table;
// the second ends the day.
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
        name: "WorkShift"
        when: windowShown

        function find(name) {
            return findIn(root, name)
        }
        function findIn(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findIn(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function shown(name) {
            var item = find(name)
            return item !== null && item.visible
        }
        function tap(name) {
            var target = null
            tryVerify(function() {
                target = find(name)
                return target !== null && target.visible && target.enabled
                        && !shown("game/cutscene")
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
        function money() {
            return parseInt(Bridge.node("game/top_bar/money_text").text.replace(/\s/g, ""))
        }
        // The table's cell that shows the number.
        function cell(number) {
            var ids = Bridge.node("game/shift/table/grid").childIds
            for (var i = 0; i < ids.length; ++i) {
                if (Bridge.node(ids[i] + "/text").text === String(number))
                    return find(ids[i])
            }
            return null
        }

        function initTestCase() {
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            win.requestActivate()
            tryVerify(function() { return win.active }, 5000, "the window takes the keys")
            tap("menu/new_game_button")
            tap("menu/newgame_sure/yes")
            tap("menu/newgame_panel/name_input")
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_Return)
            tap("menu/newgame_panel/begin")
            tryCompare(Bridge, "sceneName", "Game", 5000)
            // A new life opens with the first tutorial.
            tap("game/tutorial/page_0/close")
            tryVerify(function() { return shown("game/top_bar") }, 5000, "the top bar shows")
        }

        function test_1_a_clicker_shift_is_played_to_its_end_and_paid() {
            tap("game/tabs/work")
            tap("game/work/row_13")
            tap("game/buy/work_button")
            tryVerify(function() { return shown("game/shift/choice") }, 5000, "the choice shows")
            tap("game/shift/choice/cliker")
            tap("game/shift/menu/begin")
            var before = money()
            var button = find("game/shift/cliker/tap")
            for (var i = 0; i < 30; ++i)
                mouseClick(button)
            compare(Bridge.node("game/shift/cliker/total").text, "1.20")
            shoot("shift_clicker.png")
            // The rest of the ten seconds at once.
            for (var f = 0; f < 40 && !shown("game/shift/menu/exit"); ++f)
                Bridge.advance(0.3)
            tryVerify(function() { return shown("game/shift/menu/exit") }, 5000, "the pay shows")
            compare(Bridge.node("game/shift/menu/pay").text, "+1")
            compare(money(), before + 1)
            tap("game/shift/menu/exit")
            tryVerify(function() { return shown("game/buy") && !shown("game/shift") }, 5000,
                      "back at the shop")
        }

        function test_2_a_schulte_table_is_played_to_its_end_and_ends_the_day() {
            tap("game/buy/work_button")
            tap("game/shift/choice/table")
            tap("game/shift/menu/begin")
            tryVerify(function() { return cell(9) !== null && cell(9).visible }, 5000,
                      "the table is laid out")
            // The shift's and the table's help open over the table, and taps stay with them.
            var helps = ["game/shift/ask_shift", "game/shift/table/ask_table"]
            var texts = []
            for (var h = 0; h < helps.length; ++h) {
                tap(helps[h])
                tryVerify(function() { return shown("game/ask_panel") }, 5000, "help opens")
                // A dialog built as it opens is laid out by the frame that shows it.
                waitForRendering(find("game/ask_panel"), 100)
                texts.push(find("game/ask_panel/text").text)
                verify(texts[h] !== "", helps[h] + " shows a text")
                if (h === 1)
                    shoot("shift_table_help.png")
                mouseClick(cell(1))
                compare(Bridge.node("game/shift/table/next").text, "1", "a tap went through")
                tap("game/ask_panel/close")
                tryVerify(function() { return !shown("game/ask_panel") }, 5000, "help closes")
            }
            verify(texts[0] !== texts[1], "the shift and the table have texts of their own")
            var before = money()
            for (var n = 1; n <= 4; ++n) {
                waitForRendering(cell(n), 100)
                mouseClick(cell(n))
            }
            compare(Bridge.node("game/shift/table/next").text, "5")
            shoot("shift_table_half.png")
            mouseClick(cell(9))  // out of turn: nothing
            compare(Bridge.node("game/shift/table/next").text, "5")
            for (n = 5; n <= 9; ++n)
                mouseClick(cell(n))
            tryVerify(function() { return shown("game/shift/menu/exit") }, 5000, "the pay shows")
            compare(Bridge.node("game/shift/menu/pay").text, "+18")
            compare(money(), before + 18)
            tap("game/shift/menu/exit")
            // Two shifts are the day's 24 hours: the report follows within a second.
            tryVerify(function() { return shown("game/day_report") }, 5000, "the day ends")
            tap("game/day_report/close")
            tryVerify(function() { return !shown("game/day_report") }, 5000, "the report closes")
        }
    }
}
