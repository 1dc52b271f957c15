import QtQuick
import QtQuick.Window
import QtTest
import HumbleCrown
import HumbleCrown.Bridge

// The business screens played with the mouse: the menu with the city traded in, villages and
// towns with their modes and the loan, and the storehouse with its trade box and rumours.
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
        name: "Business"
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
        // Types a number into a field as a player does: a tap, the old text replaced, Return.
        function typeInto(name, digits) {
            tap(name)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (var i = 0; i < digits.length; ++i)
                keyClick(digits[i])
            keyClick(Qt.Key_Return)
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
                var r = item.mapToItem(win.contentItem, 0, 0, item.width, item.height)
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
        function openBuild() {
            tap("game/tabs/business")
            tap("game/business/build_button")
            tryVerify(function() { return shown("game/business_build") }, 5000, "villages open")
        }
        function openStorehouse() {
            tap("game/tabs/business")
            tap("game/business/inventar_button")
            tryVerify(function() { return shown("game/inventar") }, 5000, "storehouse opens")
        }

        // A new life in the test mode, with the money and glory to buy everything here, and a
        // storehouse of 500 places from the first workshop of the storehouse row.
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
            verify(Bridge.node("game/player/test_money").click(), "the test mode is on")
            verify(Bridge.node("game/player/test_glory").click())
            tap("game/tabs/business")
            tap("game/business/row_12")
            tap("game/buy/buy_button")
            tap("game/buy/back")
        }

        function cleanupTestCase() {
            tap("game/tabs/player")
            tap("game/player/settings_button")
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
        }

        function test_1_the_business_menu_shows_the_city_traded_in() {
            tap("game/tabs/business")
            tryVerify(function() { return shown("game/business") }, 5000, "business opens")
            for (var id of ["game/business/city_image", "game/business/city_name",
                            "game/business/city_caption"])
                verify(shown(id), id + " shows")
            verify(text("game/business/city_name") !== "")
            compare(find("game/business/city_name").text, text("game/business/city_name"))
            compare(find("game/business/city_image").sprite,
                    Bridge.node("game/business/city_image").sprite)
            verify(!Bridge.hasNode("game/business/coming"), "the placeholder line is gone")
            checkShownControls(find("game/business"))
            compare(Bridge.unknownIds, [])
            shoot("business.png")
        }

        function test_2_a_village_bought_and_sold_shows_the_count() {
            openBuild()
            checkShownControls(find("game/business_build"))
            compare(find("game/business_build/selo/count").text, "0")
            tap("game/business_build/selo/buy")
            tryCompare(find("game/business_build/selo/count"), "text", "1")
            tap("game/business_build/town/buy")
            tryCompare(find("game/business_build/town/count"), "text", "1")
            tap("game/business_build/selo/buy")
            tryCompare(find("game/business_build/selo/count"), "text", "2")
            shoot("business_build.png")
            tap("game/business_build/selo/sell")
            tryCompare(find("game/business_build/selo/count"), "text", "1")
            compare(Bridge.unknownIds, [])
        }

        function test_3_the_mode_switch_lights_the_mode_in_force() {
            openBuild()
            var market = find("game/business_build/selo/market")
            var house = find("game/business_build/selo/house")
            var profit = find("game/business_build/selo/profit")
            var produce = find("game/business_build/selo/produce")
            // Selling is the mode whenever the screen first opens.
            verify(market.current && !house.current)
            // Colours are compared as the "#rrggbb" they are drawn in.
            var node = Bridge.node("game/business_build/selo/profit")
            compare(String(profit.color), String(node.color))
            var bright = String(profit.color)
            tap("game/business_build/selo/house")
            tryVerify(function() { return house.current && !market.current }, 5000, "kept")
            // The game's colours follow: the kept produce bright, the profit faded.
            compare(String(produce.color), bright, "the produce lights up")
            verify(String(profit.color) !== bright, "the profit fades")
            compare(String(profit.color), String(node.color))
            checkShownControls(find("game/business_build"))
            tap("game/business_build/selo/market")
            tryVerify(function() { return market.current && !house.current }, 5000, "sold")
        }

        function test_4_a_loan_is_borrowed_and_repaid_from_the_typed_amount() {
            openBuild()
            var owed = find("game/business_build/loan/amount")
            var before = owed.text
            typeInto("game/business_build/loan/input", "70")
            tap("game/business_build/loan/borrow")
            tryVerify(function() { return owed.text !== before }, 5000, "the loan is taken")
            compare(owed.text, text("game/business_build/loan/amount"))
            compare(find("game/business_build/loan/interest").text, "7")
            shoot("business_build_loan.png")
            tap("game/business_build/loan/repay")
            tryCompare(owed, "text", before)
            compare(find("game/business_build/loan/interest").text, "0")
        }

        function test_5_a_tap_on_a_goods_row_puts_it_in_the_trade_box() {
            openStorehouse()
            checkShownControls(find("game/inventar"))
            compare(Bridge.unknownIds, [])
            // The first good is in the box when the storehouse first opens.
            verify(find("game/inventar/goods_1").chosen)
            tap("game/inventar/goods_5")
            tryVerify(function() { return find("game/inventar/goods_5").chosen }, 5000, "lit")
            for (var n = 1; n <= 10; ++n)
                compare(find("game/inventar/goods_" + n).chosen, n === 5, "row " + n + " lit")
            compare(find("game/inventar/box/name").text, text("game/inventar/goods_5/name"))
        }

        function test_6_units_typed_in_the_trade_box_are_bought_and_sold() {
            openStorehouse()
            var held = find("game/inventar/goods_5/amount")
            compare(held.text, "0")
            typeInto("game/inventar/box/amount", "12")
            compare(text("game/inventar/box/amount"), "12")
            tap("game/inventar/box/buy")
            tryCompare(held, "text", "12")
            compare(find("game/inventar/total").text, text("game/inventar/total"))
            verify(find("game/inventar/total").text.indexOf("12") === 0, "the total counts them")
            shoot("inventar.png")
            // All that is held goes back with the "all" button.
            typeInto("game/inventar/box/amount", "1")
            tap("game/inventar/box/auto")
            compare(text("game/inventar/box/amount"), "12")
            tap("game/inventar/box/sell")
            tryCompare(held, "text", "0")
        }

        function test_7_a_rumour_bought_shows_its_answer_on_screen() {
            openStorehouse()
            verify(!shown("game/inventar/rumors"), "no answer before a rumour is bought")
            tap("game/inventar/rumor_1")
            tryVerify(function() { return shown("game/inventar/rumors") }, 5000, "the answer")
            for (var id of ["game/inventar/rumors/city", "game/inventar/rumors/news",
                            "game/inventar/rumors/city_image", "game/inventar/rumors/good_image"])
                verify(shown(id), id + " shows")
            verify(find("game/inventar/rumors/news").text !== "")
            // The whole storehouse still fits the window with the answer in it.
            checkShownControls(find("game/inventar"))
            shoot("inventar_rumour.png")
            compare(Bridge.unknownIds, [])
        }
    }
}
