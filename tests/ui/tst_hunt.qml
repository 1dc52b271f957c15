import QtQuick
import QtQuick.Window
import QtTest
import HumbleCrown
import HumbleCrown.Bridge

// A hunt played with the mouse: in from the work screen, the choice, the countdown, a drag that
// turns and draws the bow, the arrow loosed on letting go, the pause, and the way out.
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
        name: "Hunt"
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
        // Every picture shown under the item, with where it comes from.
        function pictures(item, out) {
            if (!item.visible)
                return out
            if (item.hasOwnProperty("sourceSize") && item.hasOwnProperty("fillMode")
                    && String(item.source) !== "")
                out.push(item)
            for (var i = 0; i < item.children.length; ++i)
                pictures(item.children[i], out)
            return out
        }
        // Each picture shown under the item is drawn (none is missing or broken).
        function checkPicturesDrawn(item, what) {
            var seen = pictures(item, [])
            verify(seen.length > 0, what + " shows pictures")
            for (var i = 0; i < seen.length; ++i)
                tryVerify(function() { return seen[i].status === Image.Ready }, 5000,
                          what + ": " + seen[i].source + " is drawn")
        }
        // The item's middle in window pixels.
        function middle(item) {
            return item.mapToItem(win.contentItem, item.width / 2, item.height / 2)
        }
        // A piece's turn on screen, from the item's own axis to the window's.
        function screenAngle(item) {
            var a = item.mapToItem(win.contentItem, 0, 0)
            var b = item.mapToItem(win.contentItem, 100, 0)
            return Math.atan2(-(b.y - a.y), b.x - a.x) * 180 / Math.PI
        }
        function archer(s) {
            return "game/hunt/field/archer_" + s
        }

        function initTestCase() {
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            verify(crownTest.watchScreen(win), "the game follows this window's mouse")
            win.requestActivate()
            tryVerify(function() { return win.active }, 5000, "the window takes the keys")
            tap("menu/new_game_button")
            tap("menu/newgame_sure/yes")
            tap("menu/newgame_panel/name_input")
            keyClick(Qt.Key_H)
            keyClick(Qt.Key_U)
            keyClick(Qt.Key_Return)
            tap("menu/newgame_panel/begin")
            tryCompare(Bridge, "sceneName", "Game", 5000)
            // A new life opens with the first tutorial.
            tap("game/tutorial/page_0/close")
            tryVerify(function() { return shown("game/top_bar") }, 5000, "the top bar shows")
        }

        function cleanupTestCase() {
            crownTest.setTitle(1)
            // Out of the hunt, wherever a failure left it, and back to the menu.
            if (shown("game/hunt"))
                Bridge.node("game/hunt/back").click()
            tap("game/tabs/player")
            tap("game/player/settings_button")
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            compare(Bridge.unknownIds, [])
        }

        function test_1_the_entry_shows_the_days_time_and_the_tutorial_opens_and_closes() {
            tap("game/tabs/work")
            tap("game/work/hunt_button")
            tryVerify(function() { return shown("game/hunt/entry") }, 5000, "the entry shows")
            verify(!shown("game/hunt/field") && !shown("game/hunt/tutorial"))
            compare(find("game/hunt/entry/time").text, "1:00")
            verify(find("game/hunt/entry/start").enabled, "the hunt can start")
            verify(!shown("game/hunt/entry/no_time"))
            // The way out is in the heading, above whichever screen of the hunt shows.
            var back = find("game/hunt/back")
            var body = find("game/hunt/entry")
            verify(back.visible && back.mapToItem(body, 0, back.height).y <= 0,
                   "the back button sits above the hunt's screens")
            shoot("hunt_entry.png")

            tap("game/hunt/entry/tutorial")
            tryVerify(function() { return shown("game/hunt/tutorial") }, 5000, "the tutorial")
            verify(!shown("game/hunt/entry"))
            shoot("hunt_tutorial.png")
            tap("game/hunt/tutorial/close")
            tryVerify(function() { return shown("game/hunt/entry") }, 5000, "the entry again")
            compare(Bridge.unknownIds, [])
        }

        function test_2_the_choice_shows_each_areas_landscape_animals_and_each_bow() {
            tap("game/hunt/entry/start")
            tryVerify(function() { return shown("game/hunt/menu") }, 5000, "the choice shows")
            verify(shown("game/hunt/field/background"), "the field lies under the choice")
            // A new life is a beggar: one area and one bow, and the note on what titles open.
            verify(shown("game/hunt/menu/area_0") && !shown("game/hunt/menu/area_1"))
            verify(shown("game/hunt/menu/bow_0") && !shown("game/hunt/menu/bow_1"))
            verify(shown("game/hunt/menu/permission"))
            tap("game/hunt/menu/area_0")
            var first = find("game/hunt/menu/animal_5")
            verify(first.visible, "the forest's boar")
            shoot("hunt_choice_beggar.png")

            // A count sees every area and bow, and no note.
            crownTest.setTitle(6)
            tap("game/hunt/back")
            tap("game/work/hunt_button")
            tap("game/hunt/entry/start")
            tryVerify(function() { return shown("game/hunt/menu/area_4") }, 5000, "all areas")
            verify(shown("game/hunt/menu/bow_4") && !shown("game/hunt/menu/permission"))
            // The marsh's two birds pack at the row's start, where the forest's first one was.
            tap("game/hunt/menu/area_2")
            tryVerify(function() { return shown("game/hunt/menu/animal_4") }, 5000)
            verify(!shown("game/hunt/menu/animal_5"))
            var duck = find("game/hunt/menu/animal_4")
            var goose = find("game/hunt/menu/animal_1")
            // The row is laid out again in the next frame.
            tryVerify(function() { return duck.x > goose.x && duck.y === goose.y }, 5000,
                      "the duck stands beside the goose")
            compare(goose.x, first.x, "the goose takes the first place")
            // Every area's landscape and every bow's archer is drawn.
            for (var a = 0; a < 5; ++a) {
                tap("game/hunt/menu/area_" + a)
                checkPicturesDrawn(find("game/hunt/field/background"), "area " + a)
            }
            for (var b = 0; b < 5; ++b) {
                tap("game/hunt/menu/bow_" + b)
                compare(Bridge.node(archer(0) + "/skin").sprite, "hunt_archer_" + (b + 1) + "_0")
                checkPicturesDrawn(find(archer(0)), "bow " + b)
            }
            tap("game/hunt/menu/goal_2")
            tap("game/hunt/menu/area_0")
            tap("game/hunt/menu/animal_5")
            tap("game/hunt/menu/bow_0")
            verify(shown("game/hunt/menu/goal_2/chosen") && !shown("game/hunt/menu/goal_0/chosen"))
            verify(shown("game/hunt/menu/animal_5/chosen") && shown("game/hunt/menu/bow_0/chosen"))
            verify(find("game/hunt/menu/animal_name").text !== "", "the boar is told")
            shoot("hunt_choice.png")
            compare(Bridge.unknownIds, [])
        }

        function test_3_a_drag_turns_and_draws_the_bow_and_letting_go_looses_the_arrow() {
            tap("game/hunt/menu/start")
            tryVerify(function() { return shown("game/hunt/field/countdown") }, 5000, "3, 2, 1")
            shoot("hunt_countdown.png")
            Bridge.advance(3.1)
            tryVerify(function() { return shown("game/hunt/field/touch") }, 5000, "play begins")
            verify(!shown("game/hunt/menu") && !shown("game/hunt/field/countdown"))
            verify(shown("game/hunt/field/animal"), "an animal runs")
            verify(find("game/hunt/field/pause").enabled, "play can be paused")
            checkPicturesDrawn(find("game/hunt/field/box"), "the field")

            var touch = find("game/hunt/field/touch")
            var skin = find(archer(0) + "/skin")
            var start = touch.mapFromItem(win.contentItem, win.width / 2, win.height / 2)
            compare(Math.round(screenAngle(skin)), 90, "the archer aims straight up")
            mousePress(touch, start.x, start.y)
            Bridge.advance(0.1)
            // Down and to the right: the bow is drawn and turns up and to the left.
            for (var i = 1; i <= 6; ++i) {
                mouseMove(touch, start.x + 10 * i, start.y + 30 * i, -1, Qt.LeftButton)
                Bridge.advance(0.1)
            }
            tryVerify(function() { return shown("game/hunt/field/power_gauge") }, 5000,
                      "the power shows")
            verify(screenAngle(skin) > 100, "the archer turned left: " + screenAngle(skin))
            compare(Bridge.node(archer(0) + "/skin").sprite, "hunt_archer_1_2", "fully drawn")
            checkPicturesDrawn(find("game/hunt/field/box"), "the drawn bow")
            shoot("hunt_play.png")

            var restX = Bridge.node(archer(0) + "/arrow").posX
            mouseRelease(touch, start.x + 60, start.y + 180)
            tryVerify(function() { return shown(archer(1)) }, 5000, "the next arrow is in hand")
            verify(!shown(archer(0) + "/skin"), "the first archer's figure goes")
            verify(shown(archer(0) + "/arrow"), "its arrow flies on")
            verify(!shown("game/hunt/field/power_gauge"), "nothing is drawn now")
            Bridge.advance(0.2)
            verify(Bridge.node(archer(0) + "/arrow").posX > restX + 50, "the arrow flew")
            checkPicturesDrawn(find(archer(0) + "/arrow"), "the arrow in flight")
            shoot("hunt_arrow.png")
            compare(Bridge.unknownIds, [])
        }

        function test_4_the_pause_shows_the_hunt_so_far_and_leaving_goes_back_to_work() {
            tap("game/hunt/field/pause")
            tryVerify(function() { return shown("game/hunt/pause") }, 5000, "the pause shows")
            verify(!shown("game/hunt/field/touch"), "the field takes no drag meanwhile")
            verify(find("game/hunt/pause/accuracy").text.match(/^\d+%$/),
                   find("game/hunt/pause/accuracy").text)
            verify(find("game/hunt/pause/continue").enabled && find("game/hunt/pause/change").enabled)
            shoot("hunt_pause.png")
            tap("game/hunt/pause/continue")
            tryVerify(function() { return shown("game/hunt/field/touch") }, 5000, "play again")
            verify(!shown("game/hunt/pause"))

            tap("game/hunt/field/pause")
            tap("game/hunt/pause/leave")
            tryVerify(function() { return shown("game/work") }, 5000, "back at work")
            verify(!shown("game/hunt"))
            compare(Bridge.unknownIds, [])
        }
    }
}
