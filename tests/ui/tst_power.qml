import QtQuick
import QtQuick.Window
import QtTest
import HumbleCrown
import HumbleCrown.Bridge

// The realm's screens played with the mouse: the overview before there is land, soldiers raised
// and dismissed on the army screen, a village from the developer's buttons that opens the
// peasant levy up to its limit, and the officials' rows veiled until learning allows them.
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
        name: "Power"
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
        function openArmy() {
            tap("game/tabs/power")
            tap("game/power/army_button")
            tryVerify(function() { return shown("game/army") }, 5000, "the army opens")
        }
        function openDomains() {
            tap("game/tabs/power")
            tap("game/power/domains_button")
            tryVerify(function() { return shown("game/domains") }, 5000, "the domains open")
        }
        function money() {
            return Number(text("game/top_bar/money_text").replace(/\s/g, ""))
        }

        // A new life in the test mode, with the money to raise an army.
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
        }

        function cleanupTestCase() {
            tap("game/tabs/player")
            tap("game/player/settings_button")
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
        }

        function test_1_the_overview_without_land_says_what_it_takes() {
            tap("game/tabs/power")
            tryVerify(function() { return shown("game/power") }, 5000, "the realm opens")
            verify(shown("game/power/need_domains"))
            verify(shown("game/power/need_vassal"))
            verify(find("game/power/need_domains").text !== "")
            // With no domain the summary's lines mean nothing and hide with their captions.
            for (var id of ["game/power/fields", "game/power/people", "game/power/net"]) {
                verify(!shown(id), id + " hides")
                verify(!shown(id + "_caption"), id + "_caption hides")
            }
            verify(shown("game/power/strength") && shown("game/power/strength_caption"))
            compare(find("game/power/strength").text, text("game/power/strength"))
            verify(!Bridge.hasNode("game/power/coming"), "the placeholder line is gone")
            checkShownControls(find("game/power"))
            compare(Bridge.unknownIds, [])
            shoot("power.png")
        }

        function test_2_soldiers_raised_and_dismissed_change_the_count() {
            openArmy()
            checkShownControls(find("game/army"))
            var count = find("game/army/soldat/count")
            compare(count.text, "0")
            var before = money()
            tap("game/army/soldat/buy_2")
            tryCompare(count, "text", "10")
            compare(money(), before - 600, "ten men-at-arms at 60 coins")
            compare(find("game/army/total_people").text, "10")
            compare(find("game/army/total_cost").text, "- 300")
            compare(find("game/army/total_strength").text, text("game/army/total_strength"))
            shoot("army.png")
            // Dismissing more than serve leaves none, and pays nothing back.
            tap("game/army/soldat/sell_3")
            tryCompare(count, "text", "0")
            compare(money(), before - 600)
            compare(find("game/army/total_cost").text, "- 0")
            // Without a village there is no room for peasants, and the card says why.
            verify(shown("game/army/need_village"))
            tap("game/army/peasant/buy_1")
            compare(find("game/army/peasant/count").text, "0/0")
            compare(money(), before - 600)
            tap("game/army/back")
            tryVerify(function() { return shown("game/power") }, 5000, "the realm again")
        }

        function test_3_a_village_opens_the_peasant_levy_up_to_its_limit() {
            openDomains()
            verify(shown("game/domains/test_selo_plus"), "the developer's buttons show")
            compare(find("game/domains/count_1").text, "0")
            tap("game/domains/test_selo_plus")
            tryCompare(find("game/domains/count_1"), "text", "1")
            checkShownControls(find("game/domains"))
            tap("game/domains/back")
            openArmy()
            var peasants = find("game/army/peasant/count")
            compare(peasants.text, "0/100")
            verify(!shown("game/army/need_village"), "the notice goes with the village")
            tap("game/army/peasant/buy_3")
            tryCompare(peasants, "text", "100/100")
            var before = money()
            tap("game/army/peasant/buy_2")
            compare(peasants.text, "100/100", "no more than the village holds")
            compare(money(), before, "and nothing paid for the men who do not fit")
            tap("game/army/back")
        }

        function test_4_the_domains_show_losses_in_red_and_veil_the_officials() {
            openDomains()
            // One village's 20 fields against the 10 overseen without officials.
            compare(find("game/domains/fields").text, "20 / 10")
            var glory = find("game/domains/glory_lose")
            compare(glory.text, "-10")
            compare(String(glory.color), String(Theme.lossInk))
            compare(String(find("game/domains/money_lose").color), String(Theme.ink),
                    "no salaries, no red")
            // Until learning allows them, a veil with its text lies over each officials' row.
            for (var kind of ["mayor", "governor"]) {
                var cover = find("game/domains/" + kind + "_cover")
                verify(cover !== null && cover.visible, kind + " veil shows")
                verify(shown("game/domains/" + kind + "_cover/text"))
                var veil = rect(cover)
                for (var b of ["_hire", "_dismiss"]) {
                    var r = rect(find("game/domains/" + kind + b))
                    verify(veil.x <= r.x && veil.y <= r.y && veil.x + veil.width >= r.x + r.width
                           && veil.y + veil.height >= r.y + r.height, kind + b + " lies under it")
                }
            }
            var mayors = find("game/domains/mayors").text
            mouseClick(find("game/domains/mayor_hire"))
            wait(50)
            compare(find("game/domains/mayors").text, mayors, "a tap went through the veil")
            shoot("domains.png")
            compare(Bridge.unknownIds, [])
            tap("game/domains/back")
        }
    }
}
