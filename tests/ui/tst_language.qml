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
        name: "Language"
        when: windowShown

        function find(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var f = find(item.children[i], name)
                if (f)
                    return f
            }
            return null
        }
        function tap(name) {
            var target = null
            tryVerify(function() { target = find(root, name); return target !== null && target.visible },
                      5000, name + " is on screen")
            waitForRendering(target)
            mouseClick(target)
        }
        function choose(name, index) {
            var drop = null
            tryVerify(function() { drop = find(root, name); return drop !== null && drop.visible })
            waitForRendering(drop)
            mouseClick(drop)
            tryVerify(function() { return drop.popup.opened })
            waitForRendering(drop.popup.contentItem)
            mouseClick(drop.popup.contentItem, 40, Theme.touchTarget * (index + 0.5))
            tryVerify(function() { return !drop.popup.visible })
        }
        function caption(id) {
            return Bridge.node(id).text
        }

        function initTestCase() {
            win.requestActivate()
            tryVerify(function() { return win.active })
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            if (Bridge.node("menu/continue_button").interactable) {
                tap("menu/continue_button")
            } else {
                tap("menu/new_game_button")
                tap("menu/newgame_sure/yes")
                tap("menu/newgame_panel/name_input")
                keyClick(Qt.Key_E)
                keyClick(Qt.Key_Return)
                tap("menu/newgame_panel/begin")
            }
            tryCompare(Bridge, "sceneName", "Game", 5000)
            // A game still at its first tutorial opens with it.
            if (Bridge.node("game/tutorial").shown)
                tap("game/tutorial/page_0/close")
        }

        function cleanupTestCase() {
            tap("game/player/settings_button")
            choose("game/settings/language", 0)
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
        }

        function test_choosing_a_language_changes_the_texts_at_once() {
            tap("game/player/settings_button")
            compare(caption("game/settings/heading"), "Settings")
            compare(caption("game/tabs/work/text"), "Work")
            choose("game/settings/language", 1)
            tryCompare(Bridge.node("game/settings/heading"), "text", "Налаштування")
            // Hidden panels follow too, and the home screen on return.
            compare(caption("game/tabs/work/text"), "Робота")
            compare(caption("game/power/heading"), "Твоя держава")
            tap("game/settings/back")
            tryVerify(function() { return find(root, "game/player").visible })
            compare(Bridge.node("game/player/titul").text, "Жебрак")
            compare(Bridge.unknownIds, [])
        }
    }
}
