import QtQuick
import QtQuick.Window
import QtTest
import HumbleCrown
import HumbleCrown.Bridge

// The patrons' gifts on the home screen and the advertisement they play, tapped through with
// the mouse: skipped pays nothing, watched to the end pays. The first file to open a game
// screen, so the advertising service starts with it and loads the gifts.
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
        name: "Ads"
        when: windowShown

        readonly property var gifts: ["game/player/ads/health", "game/player/ads/glory",
                                      "game/player/ads/money"]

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
            }, 5000, name + " can be tapped")
            waitForRendering(target, 100)
            mouseClick(target)
        }
        function shoot(file) {
            if (crownShotDir === "")
                return
            waitForRendering(win.contentItem, 100)
            grabImage(win.contentItem).save(crownShotDir + "/" + file)
        }
        function stat(id) {
            return parseInt(Bridge.node(id).text.replace(/\s/g, ""))
        }
        // Lets the service's seconds pass at once.
        function pass(seconds) {
            for (var t = 0; t < seconds; t += 0.25)
                Bridge.advance(0.25)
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
            keyClick(Qt.Key_Return)
            tap("menu/newgame_panel/begin")
            tryCompare(Bridge, "sceneName", "Game", 5000)
            // A new life opens with the first tutorial.
            tap("game/tutorial/page_0/close")
            tryVerify(function() { return shown("game/player") && !shown("game/tutorial") },
                      5000, "the home screen shows")
        }

        function cleanupTestCase() {
            tap("game/player/settings_button")
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
        }

        function test_1_the_gifts_show_what_they_pay_and_wake_once_loaded() {
            for (var i = 0; i < gifts.length; ++i)
                verify(shown(gifts[i]), gifts[i] + " shows")
            pass(2)
            for (i = 0; i < gifts.length; ++i)
                tryVerify(function() { return find(gifts[i]).enabled }, 5000,
                          gifts[i] + " wakes once its advertisement has loaded")
            compare(Bridge.node("game/player/ads/health/text").text, "+100")
            compare(Bridge.node("game/player/ads/glory/text").text, "+500")
            compare(Bridge.node("game/player/ads/money/text").text, "+500")
            verify(find("game/player/ads/money").height >= 48, "a thumb's worth of button")
            shoot("player_ads.png")
        }

        function test_2_a_skipped_advertisement_pays_nothing() {
            var money = stat("game/top_bar/money_text")
            tap("game/player/ads/money")
            tryVerify(function() { return shown("game/ad") }, 5000, "the advertisement plays")
            verify(Bridge.node("game/ad/card/text").text.length > 20, "the bill has its text")
            verify(shown("game/ad/skip"))
            verify(!shown("game/ad/close"))
            shoot("ad_overlay.png")
            // A tap on the bill is the patron's, and the game under it hears nothing.
            mouseClick(find("game/ad/card"))
            tap("game/ad/skip")
            tryVerify(function() { return !shown("game/ad") }, 5000, "the advertisement goes")
            pass(0.5)
            compare(stat("game/top_bar/money_text"), money)
            verify(!find("game/player/ads/money").enabled, "one load, one showing")
        }

        function test_3_an_advertisement_watched_to_its_end_pays() {
            var glory = stat("game/top_bar/glory_text")
            tap("game/player/ads/glory")
            tryVerify(function() { return shown("game/ad") }, 5000, "the advertisement plays")
            pass(5.5)
            tryVerify(function() { return shown("game/ad/close") }, 5000, "Close comes last")
            verify(!shown("game/ad/skip"))
            shoot("ad_overlay_close.png")
            tap("game/ad/close")
            tryVerify(function() { return !shown("game/ad") }, 5000, "the advertisement goes")
            pass(0.5)
            tryVerify(function() { return stat("game/top_bar/glory_text") === glory + 500 }, 5000,
                      "the glory is paid")
        }

        function test_4_every_id_the_gifts_and_the_advertisement_ask_for_exists() {
            compare(Bridge.unknownIds, [])
        }
    }
}
