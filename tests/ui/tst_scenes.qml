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
        name: "Scenes"
        when: windowShown

        function findByObjectName(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findByObjectName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function tap(name) {
            var target = null
            tryVerify(function() { target = findByObjectName(root, name); return target !== null && target.visible },
                      5000, name + " is on screen")
            // A dialog that has just opened lays itself out in the next frame.
            waitForRendering(target)
            mouseClick(target)
        }

        function test_a_new_life_opens_the_game_and_save_and_leave_returns() {
            compare(Bridge.sceneName, "Main Menu")
            var title = findByObjectName(root, "menu/title")
            verify(title !== null)
            compare(title.text, "Humble Crown")
            // The dialogs are built when they first open, not for the first frame.
            verify(findByObjectName(root, "menu/newgame_sure") === null, "no dialog yet")
            verify(findByObjectName(root, "menu/saves_panel") === null, "no slot list yet")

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
            // A new life opens with the first tutorial.
            tap("game/tutorial/page_0/close")
            tryVerify(function() { return findByObjectName(root, "game/player/settings_button") !== null })
            verify(Bridge.hasNode("game/top_bar/money_text"))

            tap("game/player/settings_button")
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            // Every id the screens asked for exists in its scene.
            compare(Bridge.unknownIds, [])
        }

        function test_an_unknown_id_is_reported() {
            // Nothing the menu screen asked for at start-up was missing, nor anything its
            // dialogs ask for once they are built (the first frame builds none of them).
            compare(Bridge.sceneName, "Main Menu")
            var menu = findByObjectName(root, "menu")
            var dialogs = ["menu/saves_panel", "menu/saves_sure", "menu/newgame_sure",
                           "menu/newgame_panel", "save/leave_ask", "save/failed/text",
                           "save/saved_again/text"]
            menu.buildEveryPanel = true
            for (var i = 0; i < dialogs.length; ++i)
                verify(findByObjectName(root, dialogs[i]) !== null, dialogs[i] + " is built")
            compare(Bridge.unknownIds, [])
            var proxy = Bridge.node("menu/no_such_node")
            verify(!proxy.exists)
            compare(Bridge.unknownIds, ["menu/no_such_node"])
            Bridge.clearUnknownIds()
        }

        function test_the_layout_scales_to_the_window() {
            var stage = findByObjectName(root, "stage")
            compare(stage.scale, 1)
            win.width = 270
            win.height = 480
            tryCompare(stage, "scale", 0.5)
            win.width = 540
            win.height = 960
            tryCompare(stage, "scale", 1)
        }
    }
}
