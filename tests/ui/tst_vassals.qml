import QtQuick
import QtQuick.Window
import QtTest
import HumbleCrown
import HumbleCrown.Bridge

// The vassals played with the mouse: an empty screen before any lord holds land, then three
// lords with fields, one chosen with his demands, gold levied and land seized from him, and a
// lord pushed into revolt whose army joins the rebels.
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
        name: "Vassals"
        when: windowShown

        readonly property string v: "game/vassals/"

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
        // A number as the screen writes it: "1 500", "+ 2 000", "57.5", "57,5".
        function number(id) {
            return Number(text(id).replace(/[\s+]/g, "").replace(",", "."))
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
        function openVassals() {
            tap("game/tabs/power")
            tap("game/power/vassals_button")
            tryVerify(function() { return shown("game/vassals") }, 5000, "the vassals open")
        }
        function back() {
            tap(v + "back")
            tryVerify(function() { return shown("game/power") }, 5000, "the realm again")
        }
        // Which cards the screen shows, as the core has them, and that it shows no other.
        function checkCards(expected) {
            for (var n = 1; n <= 4; ++n) {
                var id = v + "vassal_" + n
                compare(Bridge.node(id).shown, expected.indexOf(n) >= 0, id + " in the core")
                compare(shown(id), expected.indexOf(n) >= 0, id + " on screen")
            }
        }
        // Each demand button is lit exactly when the core lets it be pressed.
        function checkDemands() {
            for (var d = 1; d <= 6; ++d) {
                var button = find(v + "demand_" + d)
                verify(button.visible, "demand " + d + " shows")
                compare(button.enabled, Bridge.node(v + "demand_" + d).interactable,
                        "demand " + d + " is lit as the core says")
                verify(find(v + "demand_" + d + "/text") === null
                       || find(v + "demand_" + d + "/text").text !== "")
            }
        }

        function initTestCase() {
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            win.requestActivate()
            tryVerify(function() { return win.active }, 5000, "the window takes the keys")
            tap("menu/new_game_button")
            tap("menu/newgame_sure/yes")
            tap("menu/newgame_panel/name_input")
            var name = "Wystan"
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

        function test_1_no_lord_holds_land_in_a_new_life() {
            tap("game/tabs/power")
            verify(shown("game/power/need_vassal"), "the realm says no one has sworn")
            for (var n = 1; n <= 4; ++n)
                verify(!shown("game/power/vassal_" + n), "no line for vassal " + n)
            openVassals()
            verify(shown(v + "none") && find(v + "none").text !== "", "the empty screen says why")
            checkCards([])
            verify(!shown(v + "positive") && !shown(v + "negative"), "no demands")
            verify(shown(v + "ask_vassals"), "the help stud")
            compare(Bridge.unknownIds, [])
            shoot("vassals_none.png")
            back()
        }

        function test_2_three_lords_with_fields_show_on_their_cards() {
            // Wars give vassals their fields; here the store is given them before the game
            // screen starts again, as a saved game would have them.
            var fields = [600, 600, 1500, 0]
            for (var n = 1; n <= 4; ++n) {
                crownTest.setPrefInt("vas_fields_" + n, fields[n - 1])
                crownTest.setPrefFloat("vas_loyalty_" + n, n === 1 ? 1.5 : 60)
            }
            Bridge.loadScene("Game")
            tryVerify(function() { return shown("game/top_bar") }, 5000, "the game again")
            openVassals()
            verify(!shown(v + "none"))
            checkCards([1, 2, 3])
            for (n = 1; n <= 3; ++n) {
                var card = v + "vassal_" + n + "/"
                for (var key of ["name", "fields", "power", "loyalty", "fields_caption",
                                 "power_caption", "loyalty_caption", "change_caption"]) {
                    verify(text(card + key) !== "", card + key + " is written")
                    compare(find(card + key).text, text(card + key), card + key)
                }
            }
            compare(number(v + "vassal_3/fields"), 1500)
            compare(number(v + "vassal_3/power"), 60000)
            // Each lord has his own name.
            var names = [1, 2, 3, 4].map(function(k) { return text(v + "vassal_" + k + "/name") })
            compare(names.filter(function(s, i) { return names.indexOf(s) === i }).length, 4)
            // A day's change is coloured by its sign, and the plus is written with a gain.
            for (n = 1; n <= 3; ++n) {
                var change = find(v + "vassal_" + n + "/loyalty_change")
                var value = number(v + "vassal_" + n + "/loyalty_change")
                compare(String(change.color), String(value > 0 ? Theme.success
                                                     : value < 0 ? Theme.danger
                                                     : Theme.inactiveText), change.objectName)
                compare(change.text.startsWith("+"), value > 0)
            }
            verify(!shown(v + "positive") && !shown(v + "negative"), "no demands before a choice")
            checkShownControls(find("game/vassals"))
            compare(Bridge.unknownIds, [])
            shoot("vassals.png")
            back()

            // The realm lists them, and the lord with no land says so.
            verify(!shown("game/power/need_vassal"))
            for (n = 1; n <= 4; ++n) {
                var line = "game/power/vassal_" + n
                verify(shown(line), line)
                compare(find(line + "/name").text, text(v + "vassal_" + n + "/name"))
                compare(shown(line + "/absent"), n === 4, line + " holds land")
                compare(shown(line + "/loyalty"), n !== 4)
            }
            compare(find("game/power/vassal_3/loyalty").text, text("game/power/vassal_3/loyalty"))
            verify(shown("game/power/vassals_caption"))
            checkShownControls(find("game/power"))
            compare(Bridge.unknownIds, [])
            shoot("power_vassals.png")
        }

        function test_3_a_chosen_lord_answers_levies_and_seizures() {
            openVassals()
            tap(v + "vassal_3")
            tryVerify(function() { return shown(v + "positive") }, 5000, "the demands open")
            verify(shown(v + "negative"))
            checkCards([3])
            tryVerify(function() {
                return find(v + "vassal_3").width > find(v + "positive").width * 0.9
            }, 2000, "the chosen card takes the width")
            compare(find(v + "cost_3").text, "+ 30 000")
            compare(find(v + "cost_1").text, "- 30 000")
            compare(find(v + "land_6").text, "- 20")
            // A new life's purse cannot pay him, and there is no village to grant.
            checkDemands()
            verify(!find(v + "demand_1").enabled && !find(v + "demand_3").enabled)
            verify(find(v + "demand_4").enabled && find(v + "demand_6").enabled)
            checkShownControls(find("game/vassals"))
            compare(Bridge.unknownIds, [])
            shoot("vassals_chosen.png")

            // Gold levied: 20 a field into your purse, two points of his loyalty.
            var money = number("game/top_bar/money_text")
            var loyalty = number(v + "vassal_3/loyalty")
            tap(v + "demand_4")
            tryCompare(find("game/top_bar/money_text"), "text", text("game/top_bar/money_text"))
            compare(number("game/top_bar/money_text"), money + 30000)
            compare(number(v + "vassal_3/loyalty"), loyalty - 2)
            compare(find(v + "vassal_3/loyalty").text, text(v + "vassal_3/loyalty"))
            tryVerify(function() { return find(v + "demand_1").enabled }, 5000,
                      "now the purse can pay him")

            // Twenty fields seized become a village of yours, which you may grant back.
            tap(v + "demand_6")
            tryVerify(function() { return number(v + "vassal_3/fields") === 1480 }, 5000,
                      "twenty fields fewer")
            compare(find(v + "vassal_3/fields").text, text(v + "vassal_3/fields"))
            compare(number(v + "vassal_3/loyalty"), loyalty - 12)
            compare(find(v + "cost_3").text, "+ 29 600")
            tryVerify(function() { return find(v + "demand_3").enabled }, 5000,
                      "a village to grant")
            checkDemands()

            // His card again: all three lords come back and the demands go.
            tap(v + "vassal_3")
            tryVerify(function() { return !shown(v + "positive") }, 5000, "the demands close")
            verify(!shown(v + "negative"))
            checkCards([1, 2, 3])
            back()
        }

        function test_4_a_lord_pushed_too_far_joins_the_rebels() {
            openVassals()
            tap(v + "vassal_1")
            tryVerify(function() { return shown(v + "positive") }, 5000, "the demands open")
            var others = [2, 3].map(function(k) { return number(v + "vassal_" + k + "/loyalty") })
            // At 1.5, a levy leaves him below nothing: he takes half his land into revolt.
            tap(v + "demand_4")
            tryVerify(function() { return !shown(v + "positive") }, 5000, "the demands close")
            verify(!shown(v + "negative"))
            checkCards([2, 3])
            compare(number(v + "vassal_2/loyalty"), others[0] - 5, "the others grow uneasy")
            compare(number(v + "vassal_3/loyalty"), others[1] - 5)
            back()
            tap("game/power/rebels_button")
            tryVerify(function() { return shown("game/rebels") }, 5000, "the rebels open")
            verify(number("game/rebels/force") > 0, "his army stands with the rebels")
            verify(shown("game/rebels/attack"))
            shoot("vassals_rebels.png")
            tap("game/rebels/back")
        }
    }
}
