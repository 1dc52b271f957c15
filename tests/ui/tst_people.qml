import QtQuick
import QtQuick.Window
import QtTest
import HumbleCrown
import HumbleCrown.Bridge

// The people, learning and the rebels played with the mouse: a town's folk under a veil that
// keeps their taxes until the first art is learnt, the first art studied over its days, the tax
// sliders moving each group's loyalty, and a revolt that raises a rebel army to attack.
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
        name: "People"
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
        function number(id) {
            return Number(text(id).replace(/\s/g, ""))
        }
        function shoot(file) {
            if (crownShotDir === "")
                return
            waitForRendering(win.contentItem, 100)
            grabImage(win.contentItem).save(crownShotDir + "/" + file)
        }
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
        // Whether the first rectangle covers the second.
        function covers(outer, inner) {
            return outer.x <= inner.x + 0.5 && outer.y <= inner.y + 0.5
                    && outer.x + outer.width >= inner.x + inner.width - 0.5
                    && outer.y + outer.height >= inner.y + inner.height - 0.5
        }
        function openFromPower(button, panel) {
            tap("game/tabs/power")
            tap("game/power/" + button)
            tryVerify(function() { return shown(panel) }, 5000, panel + " opens")
        }
        // Ends the day and closes its report and the day's news, if any, over it.
        function nextDay() {
            tap("game/top_bar/next_day")
            tryVerify(function() { return shown("game/day_report") }, 5000, "the report shows")
            tryVerify(function() { return !shown("game/cutscene") }, 5000, "the veil lifts")
            if (shown("game/event")) {
                tap("game/event/close")
                tryVerify(function() { return !shown("game/event") }, 5000, "the news closes")
            }
            tap("game/day_report/close")
            tryVerify(function() { return !shown("game/day_report") }, 5000, "the report closes")
        }
        // Taps a group's tax slider at its far left (level 1) or far right (level 10).
        function setTax(group, high) {
            var slider = find("game/people/group_" + group + "/tax_slider")
            verify(slider !== null && slider.visible)
            waitForRendering(slider, 100)
            mouseClick(slider, high ? slider.width - 2 : 2, slider.height / 2)
        }

        // A new life in the test mode, rich enough for the first art, with a town of its own.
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
            openFromPower("domains_button", "game/domains")
            tap("game/domains/test_town_plus")
            tryCompare(find("game/domains/count_2"), "text", "1")
            tap("game/domains/back")
        }

        function cleanupTestCase() {
            tap("game/tabs/player")
            tap("game/player/settings_button")
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
        }

        function test_1_the_people_wait_for_learning_to_pay_taxes() {
            openFromPower("people_button", "game/people")
            for (var id of ["group_1/amount", "group_2/amount", "group_3/loyalty", "sum",
                            "result"])
                compare(find("game/people/" + id).text, text("game/people/" + id))
            // The veil lies over all three sliders and takes the taps meant for them.
            verify(shown("game/people/need_tech"), "the veil shows before the first art")
            verify(find("game/people/need_tech/text").text !== "")
            var veil = rect(find("game/people/need_tech"))
            for (var g = 1; g <= 3; ++g) {
                var slider = find("game/people/group_" + g + "/tax_slider")
                verify(covers(veil, rect(slider)), "slider " + g + " lies under the veil")
                var tax = find("game/people/group_" + g + "/tax").text
                verify(tax === "" || tax === "0", "group " + g + " pays " + tax)
            }
            var level = Bridge.node("game/people/group_2/tax_slider").value
            setTax(2, true)
            wait(50)
            compare(Bridge.node("game/people/group_2/tax_slider").value, level,
                    "a tap went through the veil")
            for (g = 1; g <= 3; ++g)
                verify(!shown("game/people/group_" + g + "/rebels"), "no revolt yet")
            checkShownControls(find("game/people"))
            compare(Bridge.unknownIds, [])
            shoot("people_veiled.png")
            tap("game/people/back")
        }

        function test_2_the_first_art_is_studied_over_its_days() {
            openFromPower("tech_button", "game/tech")
            // Only the first art can be reached, ringed with light; the rest are out of reach.
            var first = find("game/tech/tech_1")
            verify(first.enabled, "the first art can be chosen")
            verify(shown("game/tech/tech_1/shadow"), "and is ringed")
            for (var n = 2; n <= 14; ++n) {
                verify(!find("game/tech/tech_" + n).enabled, "art " + n + " is out of reach")
                verify(!shown("game/tech/tech_" + n + "/shadow"))
                verify(find("game/tech/tech_" + n + "/image").opacity < 0.5,
                       "art " + n + " is greyed")
            }
            verify(find("game/tech/tech_1/image").opacity > 0.99)
            tap("game/tech/tech_1")
            compare(find("game/tech/box/money").text, "10 000")
            compare(find("game/tech/box/glory").text, "50 000")
            compare(find("game/tech/box/days").text, "5")
            verify(find("game/tech/box/des").text.length > 10, "the box says what it does")
            verify(shown("game/tech/box/invite") && !shown("game/tech/box/done"))
            checkShownControls(find("game/tech"))
            compare(Bridge.unknownIds, [])
            shoot("tech.png")

            var money = number("game/top_bar/money_text")
            tap("game/tech/box/button")
            compare(number("game/top_bar/money_text"), money - 10000)
            tryVerify(function() { return !find("game/tech/box/button").enabled }, 5000,
                      "one study at a time")
            compare(find("game/tech/box/timer_text").text, "5")
            verify(!shown("game/tech/box/invite"))
            // Five days of study, and the sixth new day completes it.
            for (var d = 1; d <= 6; ++d)
                nextDay()
            openFromPower("tech_button", "game/tech")
            verify(shown("game/tech/box/done"), "the first art is known")
            verify(find("game/tech/tech_2").enabled && shown("game/tech/tech_2/shadow"),
                   "and the second can be reached")
            verify(!shown("game/tech/tech_1/shadow"))
            tap("game/tech/back")
        }

        function test_3_a_tax_slider_moves_the_group_loyalty() {
            openFromPower("people_button", "game/people")
            verify(!shown("game/people/need_tech"), "the veil lifts with the first art")
            verify(number("game/people/group_2/amount") > 0, "the town has workers by now")
            // The workers taxed to the hilt grow less loyal by three a day and pay the most.
            setTax(2, true)
            tryCompare(find("game/people/group_2/loyalty_change"), "text", "-3")
            compare(String(find("game/people/group_2/loyalty_change").color),
                    String(Theme.danger))
            compare(find("game/people/group_2/tax").text, text("game/people/group_2/tax"))
            var high = number("game/people/group_2/tax")
            // Taxed lightly they grow fond of you, and it shows as a gain.
            setTax(2, false)
            tryCompare(find("game/people/group_2/loyalty_change"), "text", "+1.5")
            compare(text("game/people/group_2/loyalty_change"), "1.5")
            compare(String(find("game/people/group_2/loyalty_change").color),
                    String(Theme.success))
            verify(number("game/people/group_2/tax") < high, "a light tax brings less")
            checkShownControls(find("game/people"))
            shoot("people.png")
            tap("game/people/back")
        }

        function test_4_a_revolt_raises_rebels_to_attack() {
            openFromPower("people_button", "game/people")
            // The peasants come back to a loyalty of one from a new start; taxed at the most
            // they rise up at the next new day.
            setTax(1, true)
            tryCompare(find("game/people/group_1/loyalty_change"), "text", "-3")
            tap("game/people/back")
            Bridge.loadScene("Game")
            tryVerify(function() { return shown("game/top_bar") }, 5000, "the game again")
            nextDay()
            openFromPower("rebels_button", "game/rebels")
            verify(number("game/rebels/force") > 0, "the rebels have an army")
            compare(find("game/rebels/force").text, text("game/rebels/force"))
            verify(shown("game/rebels/attack") && !shown("game/rebels/quiet"))
            checkShownControls(find("game/rebels"))
            compare(Bridge.unknownIds, [])
            shoot("rebels.png")
            tap("game/rebels/back")
            openFromPower("people_button", "game/people")
            verify(shown("game/people/group_1/rebels"), "the peasants' row is veiled")
            verify(!shown("game/people/group_2/rebels"))
            compare(text("game/people/group_1/tax"), "0")
            var veil = rect(find("game/people/group_1/rebels"))
            verify(covers(veil, rect(find("game/people/group_1/loyalty"))))
            shoot("people_revolt.png")
            tap("game/people/back")
        }
    }
}
