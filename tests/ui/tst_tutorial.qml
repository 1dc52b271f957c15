import QtQuick
import QtQuick.Window
import QtTest
import HumbleCrown
import HumbleCrown.Bridge

// The two tutorials over the real screens: a new life opens the first, its next buttons walk
// the pages and bring up the screens they talk about, and the trade guide starts from the
// business screen.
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
        name: "Tutorial"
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
        // The item lies wholly in the window.
        function inside(item) {
            var r = item.mapToItem(win.contentItem, 0, 0, item.width, item.height)
            return r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= win.width + 0.5
                    && r.y + r.height <= win.height + 0.5
        }
        // Walks a tutorial from its first page: each page shows alone with its number, its
        // buttons on the card, and the screen its step brought up behind it.
        function walk(overlay, screens, shots) {
            var pages = screens.length
            for (var n = 0; n < pages; ++n) {
                var page = overlay + "/page_" + n
                tryVerify(function() { return shown(page) }, 5000, page + " shows")
                for (var k = 0; k < pages; ++k) {
                    if (k !== n)
                        verify(!Bridge.node(overlay + "/page_" + k).shown, "page " + k + " hides")
                }
                compare(Bridge.node(page + "/number").text, (n + 1) + " / " + pages)
                verify(Bridge.node(page + "/text").text !== "", page + " has its words")
                tryVerify(function() { return shown(screens[n]) }, 5000,
                          screens[n] + " behind " + page)
                verify(inside(find(page + "/close")), page + "/close lies in the window")
                if (shots[n] !== undefined)
                    shoot(shots[n])
                if (n + 1 < pages) {
                    verify(inside(find(page + "/next")), page + "/next lies in the window")
                    tap(page + "/next")
                } else {
                    verify(!Bridge.hasNode(page + "/next"), "the last page only closes")
                }
            }
            tap(overlay + "/page_" + (pages - 1) + "/close")
            tryVerify(function() { return !shown(overlay) }, 5000, overlay + " closes")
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
        }

        function cleanupTestCase() {
            if (!shown("game/player"))
                tap("game/tabs/player")
            tap("game/player/settings_button")
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            compare(Bridge.unknownIds, [])
        }

        function test_1_a_new_life_walks_the_first_tutorial() {
            tryVerify(function() { return shown("game/tutorial") }, 5000, "a new life opens it")
            // The tabs wait behind it.
            verify(!find("game/tabs/being").enabled)
            walk("game/tutorial",
                 ["game/player", "game/player", "game/player", "game/player", "game/being",
                  "game/work", "game/work", "game/power", "game/power", "game/player",
                  "game/family"],
                 { 0: "tutorial_first_page.png", 4: "tutorial_stalls.png" })
            verify(shown("game/family"), "closing leaves the last screen it opened")
            compare(Bridge.node("game/tutorial").shown, false)
            verify(find("game/tabs/being").enabled, "the tabs work again")
            compare(Bridge.unknownIds, [])
        }

        function test_2_the_help_button_reopens_it() {
            tap("game/family/back")
            tap("game/player/tutorial_button")
            tryVerify(function() { return shown("game/tutorial/page_0") }, 5000, "from the start")
            tap("game/tutorial/page_0/close")
            tryVerify(function() { return !shown("game/tutorial") }, 5000, "closes at once")
        }

        function test_3_the_trade_guide_starts_on_the_business_screen() {
            tap("game/tabs/business")
            tap("game/business/tutorial_button")
            walk("game/tutorial_two",
                 ["game/business", "game/business", "game/map", "game/map", "game/business",
                  "game/business_build", "game/business", "game/inventar", "game/inventar",
                  "game/inventar", "game/business", "game/business"],
                 { 2: "tutorial_two_map.png" })
            verify(shown("game/business"))
            compare(Bridge.unknownIds, [])
        }
    }
}
