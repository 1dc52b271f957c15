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
        name: "GameScreen"
        when: windowShown

        readonly property var panelIds: [
            "game/player", "game/being", "game/belong", "game/work", "game/business",
            "game/power", "game/battle", "game/buy", "game/day_report", "game/settings",
            "game/family", "game/map", "game/developer", "game/business_build", "game/inventar",
            "game/army", "game/hunt", "game/domains", "game/people", "game/vassals", "game/tech",
            "game/rebels"
        ]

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
        // True when the item lies wholly inside the window.
        function onScreen(item) {
            var r = item.mapToItem(win.contentItem, 0, 0, item.width, item.height)
            return item.width > 0 && item.height > 0 && r.x >= 0 && r.y >= 0
                    && r.x + r.width <= win.width + 0.5 && r.y + r.height <= win.height + 0.5
        }
        // Taps a control once it shows and no veil lies over the screen.
        function tap(name) {
            var target = null
            tryVerify(function() {
                target = find(name)
                return target !== null && target.visible && !shown("game/cutscene")
            }, 5000, name + " is on screen")
            // A dialog that has just opened lays itself out in the next frame.
            waitForRendering(target)
            mouseClick(target)
        }
        function shoot(file) {
            if (crownShotDir === "")
                return
            waitForRendering(win.contentItem)
            var image = grabImage(win.contentItem)
            image.save(crownShotDir + "/" + file)
        }

        function initTestCase() {
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            win.requestActivate()
            tryVerify(function() { return win.active }, 5000, "the window takes the keys")
            tap("menu/new_game_button")
            tap("menu/newgame_sure/yes")
            tap("menu/newgame_panel/name_input")
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_D)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            tap("menu/newgame_panel/begin")
            tryCompare(Bridge, "sceneName", "Game", 5000)
            tryVerify(function() { return shown("game/top_bar") }, 5000, "the top bar shows")
        }

        function cleanupTestCase() {
            tap("game/menu_button")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
        }

        function test_1_home_screen_shows_the_top_bar_and_the_ledger() {
            verify(shown("game/player"))
            var ids = ["game/top_bar/health_text", "game/top_bar/glory_text",
                       "game/top_bar/money_text", "game/top_bar/image_time",
                       "game/top_bar/next_day", "game/player/balance/plus_health",
                       "game/player/balance/plus_glory", "game/player/balance/plus_money",
                       "game/player/balance/minus_health", "game/player/balance/minus_glory",
                       "game/player/balance/minus_money", "game/player/balance/ask_plus",
                       "game/player/balance/ask_minus", "game/menu_button"]
            for (var i = 0; i < ids.length; ++i) {
                verify(shown(ids[i]), ids[i] + " shows")
                verify(onScreen(find(ids[i])), ids[i] + " lies inside the window")
            }
            // The statistics show the game's numbers.
            compare(find("game/top_bar/money_text").text, Bridge.node("game/top_bar/money_text").text)
            verify(find("game/top_bar/money_text").text !== "")
            // Every button on the home screen is big enough for a finger.
            var buttons = ["game/top_bar/next_day", "game/player/balance/ask_plus",
                           "game/player/balance/ask_minus", "game/menu_button"]
            for (var j = 0; j < buttons.length; ++j) {
                var b = find(buttons[j])
                verify(b.width >= 48 && b.height >= 48, buttons[j] + " is " + b.width + "x" + b.height)
            }
            // Every panel has its place in the screen, and only the home screen is shown.
            for (var k = 0; k < panelIds.length; ++k) {
                var panel = find(panelIds[k])
                verify(panel !== null, panelIds[k] + " is in the screen")
                compare(panel.visible, panelIds[k] === "game/player", panelIds[k])
            }
            shoot("game_home.png")
        }

        function test_2_next_day_shows_the_report_and_close_returns_home() {
            tap("game/top_bar/next_day")
            tryVerify(function() { return shown("game/day_report") }, 5000, "the day report shows")
            tryVerify(function() { return !shown("game/cutscene") }, 5000, "the veil lifts")
            verify(!shown("game/top_bar"), "the top bar hides behind the report")
            var ids = ["game/day_report/day", "game/day_report/health", "game/day_report/glory",
                       "game/day_report/money", "game/day_report/close"]
            for (var i = 0; i < ids.length; ++i) {
                verify(shown(ids[i]), ids[i] + " shows")
                verify(onScreen(find(ids[i])), ids[i] + " lies inside the window")
            }
            var day = find("game/day_report/day")
            verify(day.text !== "")
            compare(day.text, Bridge.node("game/day_report/day").text)
            shoot("game_report.png")

            tap("game/day_report/close")
            tryVerify(function() { return !shown("game/day_report") }, 5000, "the report closes")
            tryVerify(function() { return shown("game/player") && shown("game/top_bar") }, 5000,
                      "home again")
        }

        function test_3_help_buttons_open_and_close_the_ask_dialog_data() {
            return [{ tag: "gains", button: "game/player/balance/ask_plus" },
                    { tag: "costs", button: "game/player/balance/ask_minus" }]
        }
        function test_3_help_buttons_open_and_close_the_ask_dialog(data) {
            verify(!shown("game/ask_panel"))
            tap(data.button)
            tryVerify(function() { return shown("game/ask_panel") }, 5000, "the ask dialog opens")
            verify(shown("game/ask_panel/text"))
            verify(onScreen(find("game/ask_panel/close")))
            // The dialog lies over the screen: a tap on the next-day button behind it is lost.
            mouseClick(find("game/top_bar/next_day"))
            wait(100)
            verify(!shown("game/day_report"), "a tap went through the dialog")
            verify(shown("game/ask_panel"))
            tap("game/ask_panel/close")
            tryVerify(function() { return !shown("game/ask_panel") }, 5000, "the ask dialog closes")
            verify(shown("game/player"))
        }

        function test_4_every_id_the_game_screen_asks_for_exists() {
            compare(Bridge.unknownIds, [])
        }
    }
}
