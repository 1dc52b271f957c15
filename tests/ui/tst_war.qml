import QtQuick
import QtQuick.Window
import QtTest
import HumbleCrown
import HumbleCrown.Bridge

// The war's screens played with the mouse: the battle list, a battle fought from its card to the
// final that ends the day, and the map in both modes, moving one road from the starting city.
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
        name: "War"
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
        function text(id) {
            return Bridge.node(id).text
        }
        function shoot(file) {
            if (crownShotDir === "")
                return
            waitForRendering(win.contentItem, 100)
            grabImage(win.contentItem).save(crownShotDir + "/" + file)
        }
        // The item's rectangle in the window.
        function rect(item) {
            return item.mapToItem(win.contentItem, 0, 0, item.width, item.height)
        }
        // Every node-bound item shown under this one lies inside the window and every button
        // among them is big enough for a finger.
        function checkShownControls(item) {
            waitForRendering(win.contentItem, 100)
            checkShownControlsIn(item)
        }
        function checkShownControlsIn(item) {
            if (!item.visible)
                return
            if (item.objectName.indexOf("game/") === 0 && item.hasOwnProperty("nodeId")) {
                var r = rect(item)
                verify(r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= win.width + 0.5
                       && r.y + r.height <= win.height + 0.5,
                       item.objectName + " lies outside the window at " + r.x + "," + r.y + " "
                       + r.width + "x" + r.height)
                if (typeof item.clicked === "function")
                    verify(item.width >= 48 && item.height >= 48,
                           item.objectName + " is " + item.width + "x" + item.height)
            }
            for (var i = 0; i < item.children.length; ++i)
                checkShownControlsIn(item.children[i])
        }
        function openBattles() {
            tap("game/tabs/power")
            tap("game/power/battle_button")
            tryVerify(function() { return shown("game/battle") }, 5000, "the battles open")
        }
        function highlighted() {
            var lit = []
            for (var c = 1; c <= 11; ++c)
                if (shown("game/map/city_" + c))
                    lit.push(c)
            return lit
        }

        // A new life: health enough for the first row's battles.
        function initTestCase() {
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            win.requestActivate()
            tryVerify(function() { return win.active }, 5000, "the window takes the keys")
            tap("menu/new_game_button")
            tap("menu/newgame_sure/yes")
            tap("menu/newgame_panel/name_input")
            var name = "Qbrix"
            for (var i = 0; i < name.length; ++i)
                keyClick(name[i])
            keyClick(Qt.Key_Return)
            tap("menu/newgame_panel/begin")
            tryCompare(Bridge, "sceneName", "Game", 5000)
            // A new life opens with the first tutorial.
            tap("game/tutorial/page_0/close")
            tryVerify(function() { return shown("game/top_bar") }, 5000, "the top bar shows")
        }

        function cleanupTestCase() {
            tap("game/tabs/player")
            tap("game/player/settings_button")
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
        }

        function test_1_the_list_shows_every_row_and_the_closed_wars() {
            openBattles()
            for (var k = 1; k <= 27; ++k) {
                var card = find("game/battle/card_" + k)
                verify(card !== null && card.visible, "card " + k + " shows")
                compare(find("game/battle/card_" + k + "/health").text,
                        text("game/battle/card_" + k + "/health"))
                compare(find("game/battle/card_" + k + "/strength").text,
                        text("game/battle/card_" + k + "/strength"))
            }
            verify(find("game/battle/card_1").enabled)
            // The emperor's and the third war wait for the war before them: dim, and untappable.
            verify(!find("game/battle/card_26").enabled, "the emperor's war is closed")
            verify(!find("game/battle/card_27").enabled, "the third war is closed")
            verify(shown("game/battle/emp_need") && shown("game/battle/africa_need"))
            for (var war of ["king", "emp", "africa"])
                for (var i = 1; i <= 4; ++i)
                    verify(shown("game/battle/medal_" + war + "_" + i), war + " medal " + i)
            // The list is longer than the screen and scrolls; every card is wide enough for a
            // finger and stands across the window's width.
            for (k = 1; k <= 27; ++k) {
                var r = rect(find("game/battle/card_" + k))
                verify(r.width >= 48 && r.height >= 48, "card " + k + " is " + r.width + "x"
                       + r.height)
                verify(r.x >= 0 && r.x + r.width <= win.width, "card " + k + " at " + r.x)
            }
            compare(Bridge.unknownIds, [])
            shoot("battle.png")
        }

        function test_2_a_battle_from_card_to_final_ends_the_day() {
            openBattles()
            var health = Number(text("game/top_bar/health_text").replace(/\s/g, ""))
            tap("game/battle/card_1")
            tryVerify(function() { return shown("game/battle/dialog") }, 5000, "the dialog opens")
            verify(shown("game/battle/dialog/begin") && shown("game/battle/dialog/return"))
            verify(!shown("game/battle/dialog/continue_panel"))
            verify(!shown("game/battle/dialog/final_panel"))
            compare(find("game/battle/dialog/begin/health").text,
                    text("game/battle/card_1/health"))
            checkShownControls(find("game/battle/dialog"))
            shoot("battle_begin.png")

            tap("game/battle/dialog/begin_button")
            tryVerify(function() { return shown("game/battle/dialog/continue_panel") }, 5000,
                      "the story begins")
            verify(!shown("game/battle/dialog/begin") && !shown("game/battle/dialog/return"))
            verify(find("game/battle/dialog/story").text !== "")
            verify(Number(text("game/top_bar/health_text").replace(/\s/g, "")) < health,
                   "the battle took its health")
            checkShownControls(find("game/battle/dialog"))
            shoot("battle_story.png")

            // An ordinary battle tells two steps before its end.
            for (var step = 0; step < 8 && !shown("game/battle/dialog/final_panel"); ++step)
                tap("game/battle/dialog/continue")
            verify(shown("game/battle/dialog/final_panel"), "the battle ends")
            verify(!shown("game/battle/dialog/continue"))
            verify(shown("game/battle/dialog/victory") !== shown("game/battle/dialog/defeat"),
                   "won or lost, never both")
            verify(find("game/battle/dialog/final_text").text !== "")
            for (var id of ["game/battle/dialog/glory", "game/battle/dialog/money"]) {
                var shownText = find(id).text
                var own = text(id)
                // A loss is written with a true minus; the rest as the game gives it.
                compare(shownText, own.startsWith("-") ? "\u2212" + own.substring(1).trim() : own)
            }
            checkShownControls(find("game/battle/dialog"))
            shoot("battle_final.png")

            tap("game/battle/dialog/final_button")
            tryVerify(function() { return !shown("game/battle/dialog") }, 5000, "the dialog closes")
            tryVerify(function() { return shown("game/day_report") }, 10000, "the day ends")
            tap("game/day_report/close")
            tryVerify(function() { return !shown("game/day_report") }, 5000, "the report closes")
        }

        function test_3_the_traders_map_moves_one_road() {
            tap("game/tabs/business")
            tap("game/business/map_button")
            tryVerify(function() { return shown("game/map") }, 5000, "the map opens")
            verify(!shown("game/top_bar") && !shown("game/tabs"), "the map takes the screen")
            verify(!shown("game/map/empire") && !shown("game/map/ask_map"))
            for (var c = 1; c <= 11; ++c)
                verify(shown("game/map/name_" + c), "city " + c + " is named")
            // A new life starts in Kingsford, three roads from it.
            compare(highlighted(), [3, 5, 7, 8])
            checkShownControls(find("game/map"))
            compare(Bridge.unknownIds, [])
            shoot("map_trade.png")

            tap("game/map/city_7")
            tryVerify(function() { return highlighted().length === 1 && highlighted()[0] === 7 },
                      5000, "only the city moved to stays lit")
            tap("game/map/back")
            tryVerify(function() { return !shown("game/map") }, 5000, "the map closes")
        }

        function test_4_the_war_map_names_the_realm() {
            openBattles()
            tap("game/battle/map_button")
            tryVerify(function() { return shown("game/map") }, 5000, "the map opens")
            verify(shown("game/map/empire") && shown("game/map/ask_map"))
            verify(shown("game/map/empire/input"))
            // Nothing is conquered yet.
            for (var i = 0; i <= 12; ++i)
                verify(!shown("game/map/land_" + i + "/name"), "land " + i + " is not yours")
            checkShownControls(find("game/map"))
            compare(Bridge.unknownIds, [])
            shoot("map_war.png")
            tap("game/map/back")
            tryVerify(function() { return shown("game/battle") }, 5000, "back to the battles")
        }
    }
}
