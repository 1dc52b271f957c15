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
        TextMetrics {
            id: metrics
        }
        // The help texts the ask dialog has shown so far, by their number.
        property var helpTexts: ({})
        readonly property var tabIds: [
            "game/tabs/player", "game/tabs/being", "game/tabs/belong", "game/tabs/work",
            "game/tabs/business", "game/tabs/power"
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
            // A dialog that has just opened lays itself out in the next frame; a screen with
            // nothing left to lay out draws no frame, so the wait is short.
            waitForRendering(target, 100)
            mouseClick(target)
        }
        // How far a text's ink rises above the baseline in a font.
        function inkTop(font, text) {
            metrics.font = font
            metrics.text = text
            return -metrics.tightBoundingRect.y
        }
        function shoot(file) {
            if (crownShotDir === "")
                return
            waitForRendering(win.contentItem, 100)
            var image = grabImage(win.contentItem)
            image.save(crownShotDir + "/" + file)
        }
        // True when the item's top-left corner and its extent lie inside the window; an empty
        // label may have no width.
        function inside(item) {
            var r = item.mapToItem(win.contentItem, 0, 0, item.width, item.height)
            return r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= win.width + 0.5
                    && r.y + r.height <= win.height + 0.5
        }
        // Every node-bound item shown under this one lies inside the window, and every such
        // button is big enough for a finger, once a screen just opened has been laid out.
        function checkShownControls(item) {
            waitForRendering(win.contentItem, 100)
            checkShownControlsIn(item)
        }
        // A list longer than the screen scrolls: what it holds need only lie across its width,
        // and the list itself inside the window.
        function checkShownControlsIn(item, list) {
            if (!item.visible)
                return
            if (item.hasOwnProperty("flicking") && item.interactive) {
                verify(inside(item), item.objectName + " scrolls outside the window")
                list = item
            }
            if (item.objectName.indexOf("game/") === 0 && item.hasOwnProperty("nodeId")
                    && list) {
                var c = item.mapToItem(list, 0, 0, item.width, item.height)
                verify(c.x >= -0.5 && c.x + c.width <= list.width + 0.5,
                       item.objectName + " lies outside its list at " + c.x + " " + c.width)
            } else if (item.objectName.indexOf("game/") === 0 && item.hasOwnProperty("nodeId")) {
                var r = item.mapToItem(win.contentItem, 0, 0, item.width, item.height)
                verify(inside(item), item.objectName + " lies outside the window at " + r.x + ","
                       + r.y + " " + r.width + "x" + r.height)
            }
            if (item.objectName.indexOf("game/") === 0 && item.hasOwnProperty("nodeId")
                    && typeof item.clicked === "function")
                verify(item.width >= 48 && item.height >= 48,
                       item.objectName + " is " + item.width + "x" + item.height)
            for (var i = 0; i < item.children.length; ++i)
                checkShownControlsIn(item.children[i], list)
        }
        // The only panel shown, and the only tab lit ("" for none).
        function checkShownPanelAndTab(panel, tab) {
            for (var i = 0; i < panelIds.length; ++i)
                compare(shown(panelIds[i]), panelIds[i] === panel, panelIds[i] + " shown")
            for (var j = 0; j < tabIds.length; ++j)
                compare(find(tabIds[j]).selected, tabIds[j] === tab, tabIds[j] + " lit")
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

        function test_1_home_screen_shows_the_top_bar_and_the_ledger() {
            verify(shown("game/player"))
            var ids = ["game/top_bar/health_text", "game/top_bar/glory_text",
                       "game/top_bar/money_text", "game/top_bar/image_time",
                       "game/top_bar/next_day", "game/player/balance/plus_health",
                       "game/player/balance/plus_glory", "game/player/balance/plus_money",
                       "game/player/balance/minus_health", "game/player/balance/minus_glory",
                       "game/player/balance/minus_money", "game/player/balance/ask_plus",
                       "game/player/balance/ask_minus", "game/top_bar/ask_time",
                       "game/player/portrait", "game/player/day", "game/player/titul_glory",
                       "game/player/food", "game/player/house", "game/player/reserve",
                       "game/player/domains", "game/player/settings_button",
                       "game/player/family_button", "game/tabs", "game/tabs/power"]
            for (var i = 0; i < ids.length; ++i) {
                verify(shown(ids[i]), ids[i] + " shows")
                verify(onScreen(find(ids[i])), ids[i] + " lies inside the window")
            }
            // The ledger's captions come from the game once it has them.
            var captions = ["game/player/balance/plus_caption", "game/player/balance/minus_caption"]
            for (var c = 0; c < captions.length; ++c) {
                if (!Bridge.hasNode(captions[c]))
                    continue
                verify(shown(captions[c]), captions[c] + " shows")
                compare(find(captions[c]).text, Bridge.node(captions[c]).text)
            }
            // The statistics show the game's numbers.
            compare(find("game/top_bar/money_text").text, Bridge.node("game/top_bar/money_text").text)
            verify(find("game/top_bar/money_text").text !== "")
            // Every button on the home screen is big enough for a finger.
            checkShownControls(root)
            // The developer's button stays hidden outside the test mode.
            verify(!shown("game/player/developer_button"))
            checkShownPanelAndTab("game/player", "game/tabs/player")
            // The other panels are built when first shown (the last tests see to them all).
            shoot("game_home.png")
        }

        function test_2_next_day_shows_the_report_and_close_returns_home() {
            tap("game/top_bar/next_day")
            tryVerify(function() { return shown("game/day_report") }, 5000, "the day report shows")
            tryVerify(function() { return !shown("game/cutscene") }, 5000, "the veil lifts")
            verify(!shown("game/top_bar"), "the top bar hides behind the report")
            verify(!shown("game/tabs"), "the tabs hide behind the report")
            var ids = ["game/day_report/day", "game/day_report/health", "game/day_report/glory",
                       "game/day_report/money", "game/day_report/close"]
            for (var i = 0; i < ids.length; ++i) {
                verify(shown(ids[i]), ids[i] + " shows")
                verify(onScreen(find(ids[i])), ids[i] + " lies inside the window")
            }
            var day = find("game/day_report/day")
            verify(day.text !== "")
            compare(day.text, Bridge.node("game/day_report/day").text)
            // The heading is set in the title face, whose figures stand as tall as capitals, so
            // "Day 1" never reads as "Day I".
            compare(day.fontInfo.family, Theme.displayFamily)
            var between = (inkTop(day.font, "x") + inkTop(day.font, "H")) / 2
            for (var d = 0; d <= 9; ++d)
                verify(inkTop(day.font, String(d)) > between, d + " is drawn old-style")
            shoot("game_report.png")

            tap("game/day_report/close")
            tryVerify(function() { return !shown("game/day_report") }, 5000, "the report closes")
            tryVerify(function() { return shown("game/player") && shown("game/top_bar") }, 5000,
                      "home again")
            verify(shown("game/tabs"), "the tabs come back with the top bar")
        }

        // Each help button, on the screen its tab opens.
        function test_3_help_buttons_open_and_close_the_ask_dialog_data() {
            var home = "game/tabs/player"
            return [{ tag: "gains", ask: 1, button: "game/player/balance/ask_plus", tab: home },
                    { tag: "costs", ask: 2, button: "game/player/balance/ask_minus", tab: home },
                    { tag: "hours", ask: 3, button: "game/top_bar/ask_time", tab: home },
                    { tag: "health", ask: 4, button: "game/top_bar/ask_health", tab: home },
                    { tag: "glory", ask: 5, button: "game/top_bar/ask_glory", tab: home },
                    { tag: "money", ask: 6, button: "game/top_bar/ask_money", tab: home },
                    { tag: "title", ask: 7, button: "game/player/ask_titul", tab: home },
                    { tag: "goods", ask: 8, button: "game/being/ask_goods",
                      tab: "game/tabs/being" },
                    { tag: "horses and homes", ask: 8, button: "game/belong/ask_goods",
                      tab: "game/tabs/belong" },
                    { tag: "books", ask: 9, button: "game/belong/ask_books",
                      tab: "game/tabs/belong" },
                    { tag: "workshops", ask: 10, button: "game/business/ask_workshops",
                      tab: "game/tabs/business" },
                    { tag: "shifts", ask: 11, button: "game/work/ask_shift",
                      tab: "game/tabs/work" },
                    { tag: "standing work", ask: 12, button: "game/work/ask_standing",
                      tab: "game/tabs/work" }]
        }
        function test_3_help_buttons_open_and_close_the_ask_dialog(data) {
            tap(data.tab)
            verify(!shown("game/ask_panel"))
            var button = find(data.button)
            tryVerify(function() { return button.visible }, 5000, data.button + " shows")
            waitForRendering(win.contentItem, 100)
            verify(onScreen(button), data.button + " lies inside the window")
            verify(button.width >= 48 && button.height >= 48, data.button + " is too small")
            tap(data.button)
            tryVerify(function() { return shown("game/ask_panel") }, 5000, "the ask dialog opens")
            verify(shown("game/ask_panel/text"))
            // The dialog shows the text the game put there, one of its own for each button.
            var text = find("game/ask_panel/text").text
            verify(text !== "", "the help text is empty")
            compare(text, Bridge.node("game/ask_panel/text").text)
            for (var number in helpTexts)
                compare(text === helpTexts[number], Number(number) === data.ask,
                        "text " + data.ask + " against text " + number)
            helpTexts[data.ask] = text
            verify(onScreen(find("game/ask_panel/close")))
            // The dialog lies over the screen: a tap on the next-day button behind it is lost.
            mouseClick(find("game/top_bar/next_day"))
            wait(100)
            verify(!shown("game/day_report"), "a tap went through the dialog")
            verify(shown("game/ask_panel"))
            tap("game/ask_panel/close")
            tryVerify(function() { return !shown("game/ask_panel") }, 5000, "the ask dialog closes")
            verify(button.visible, "the screen under the dialog stays")
        }

        function test_4_every_tab_opens_its_panel_and_is_lit_data() {
            return [{ tag: "being", tab: "game/tabs/being", panel: "game/being",
                      shot: "game_being.png" },
                    { tag: "belong", tab: "game/tabs/belong", panel: "game/belong" },
                    { tag: "work", tab: "game/tabs/work", panel: "game/work" },
                    { tag: "business", tab: "game/tabs/business", panel: "game/business" },
                    { tag: "power", tab: "game/tabs/power", panel: "game/power",
                      shot: "game_power.png" },
                    { tag: "player", tab: "game/tabs/player", panel: "game/player" }]
        }
        function test_4_every_tab_opens_its_panel_and_is_lit(data) {
            tap(data.tab)
            tryVerify(function() { return shown(data.panel) }, 5000, data.panel + " opens")
            checkShownPanelAndTab(data.panel, data.tab)
            verify(shown("game/top_bar") && shown("game/tabs"))
            checkShownControls(find(data.panel))
            checkShownControls(find("game/tabs"))
            if (data.shot)
                shoot(data.shot)
        }

        // Each screen below a main one: the taps that reach it, the screen it comes back to and
        // the tab lit meanwhile ("" when the tabs hide or the screen belongs to no one tab).
        function test_5_each_sub_panel_opens_from_its_parent_and_back_returns_data() {
            var power = "game/tabs/power"
            var business = "game/tabs/business"
            var rows = [
                { panel: "game/family", taps: ["game/tabs/player", "game/player/family_button"],
                  parent: "game/player", lit: "game/tabs/player" },
                { panel: "game/hunt", taps: ["game/tabs/work", "game/work/hunt_button"],
                  parent: "game/work", lit: "game/tabs/work" },
                { panel: "game/business_build", taps: [business, "game/business/build_button"],
                  parent: "game/business", lit: business },
                { panel: "game/inventar", taps: [business, "game/business/inventar_button"],
                  parent: "game/business", lit: business },
                { panel: "game/map", taps: [business, "game/business/map_button"],
                  parent: "game/business", lit: "" },
                { panel: "game/map", tag: "campaign map",
                  taps: [power, "game/power/battle_button", "game/battle/map_button"],
                  parent: "game/battle", lit: "" },
                { panel: "game/buy", tag: "food stall",
                  taps: ["game/tabs/being", "game/being/row_1"], parent: "game/being", lit: "" },
                { panel: "game/buy", tag: "horse stall",
                  taps: ["game/tabs/belong", "game/belong/row_7"], parent: "game/belong", lit: "" },
                { panel: "game/buy", tag: "workshop stall",
                  taps: [business, "game/business/row_12"], parent: "game/business", lit: "" },
                { panel: "game/buy", tag: "work stall",
                  taps: ["game/tabs/work", "game/work/row_14"], parent: "game/work", lit: "" }
            ]
            // The rebels' screen opens from here only while rebels are in arms, which a new
            // life never has (the core's navigation test takes that way).
            var realm = ["battle", "army", "domains", "people", "vassals", "tech"]
            for (var i = 0; i < realm.length; ++i)
                rows.push({ panel: "game/" + realm[i],
                            taps: [power, "game/power/" + realm[i] + "_button"],
                            parent: "game/power", lit: power })
            for (var j = 0; j < rows.length; ++j)
                rows[j].tag = rows[j].tag || rows[j].panel.substring(5)
            return rows
        }
        function test_5_each_sub_panel_opens_from_its_parent_and_back_returns(data) {
            for (var i = 0; i < data.taps.length; ++i)
                tap(data.taps[i])
            tryVerify(function() { return shown(data.panel) }, 5000, data.panel + " opens")
            checkShownPanelAndTab(data.panel, data.lit)
            // The map takes the whole screen: the top bar and the tabs go.
            compare(shown("game/tabs"), data.panel !== "game/map", "the tabs show")
            checkShownControls(find(data.panel))
            var back = find(data.panel + "/back")
            verify(back.visible && onScreen(back), "the back button is on screen")

            tap(data.panel + "/back")
            tryVerify(function() { return shown(data.parent) }, 5000, data.parent + " again")
            verify(!shown(data.panel), data.panel + " closes")
            verify(shown("game/tabs"), "the tabs show again")
        }

        function test_6_settings_open_over_home_and_back_returns() {
            tap("game/tabs/player")
            tap("game/player/settings_button")
            tryVerify(function() { return shown("game/settings") }, 5000, "the settings open")
            checkShownPanelAndTab("game/settings", "game/tabs/player")
            var ids = ["game/settings/heading", "game/settings/language",
                       "game/settings/language_label", "game/settings/music",
                       "game/settings/music_label", "game/settings/sound",
                       "game/settings/sound_label", "game/settings/exit",
                       "game/settings/save_exit", "game/settings/link_icons",
                       "game/settings/link_licence", "game/settings/credits",
                       "game/settings/back"]
            for (var i = 0; i < ids.length; ++i)
                verify(shown(ids[i]), ids[i] + " shows")
            checkShownControls(find("game/settings"))
            // The sliders show the settings the game keeps.
            compare(find("game/settings/music").value, Bridge.node("game/settings/music").value)
            shoot("game_settings.png")
            // The tabs and the next day wait until the settings are left.
            for (var t = 0; t < tabIds.length; ++t)
                verify(!find(tabIds[t]).enabled, tabIds[t] + " is shut")
            verify(!find("game/top_bar/next_day").enabled, "the next day is shut")
            mouseClick(find("game/tabs/being"))
            wait(100)
            verify(shown("game/settings") && !shown("game/being"), "a tab tap went through")

            tap("game/settings/back")
            tryVerify(function() { return shown("game/player") }, 5000, "home again")
            verify(!shown("game/settings"))
            for (var u = 0; u < tabIds.length; ++u)
                verify(find(tabIds[u]).enabled, tabIds[u] + " is open again")
            verify(find("game/top_bar/next_day").enabled, "the next day is open again")
        }

        // Every picture under this item, with the raster it was drawn at.
        function pictures(item, out) {
            if (item.hasOwnProperty("sourceSize") && item.hasOwnProperty("fillMode")
                    && String(item.source) !== "")
                // Copied out: a size read from an item follows the item.
                out.push({ item: item, source: String(item.source),
                           raster: item.sourceSize.width + "x" + item.sourceSize.height })
            for (var i = 0; i < item.children.length; ++i)
                pictures(item.children[i], out)
            return out
        }

        function test_7_pictures_are_not_drawn_again_when_the_window_resizes() {
            tap("game/tabs/player")
            tryVerify(function() { return shown("game/player") }, 5000, "home")
            waitForRendering(win.contentItem, 100)
            var seen = pictures(root, [])
            verify(seen.length > 20, "the home screen shows " + seen.length + " pictures")
            // Wider and taller than the design: the stage takes the room (a tall one shows a
            // castle below the ledger), and every picture keeps the raster it was first drawn at.
            var sizes = [[700, 960], [540, 1300], [540, 1400], [540, 960]]
            for (var s = 0; s < sizes.length; ++s) {
                win.width = sizes[s][0]
                win.height = sizes[s][1]
                tryCompare(root, "width", sizes[s][0])
                tryCompare(root, "height", sizes[s][1])
                waitForRendering(win.contentItem, 100)
                var now = pictures(root, [])
                for (var i = 0; i < now.length; ++i) {
                    var first = seen.find(p => p.item === now[i].item)
                    if (first === undefined) {
                        seen.push(now[i])
                        continue
                    }
                    compare(now[i].source, first.source, first.source + " at " + sizes[s])
                    compare(now[i].raster, first.raster, first.source + " at " + sizes[s])
                }
            }
        }

        function test_9_every_id_the_game_screen_asks_for_exists() {
            // Panels are built when first shown: build the ones no test opened too.
            find("game").buildEveryPanel = true
            var layers = panelIds.concat(["game/shift", "game/event", "game/ask_panel",
                                          "save/leave_ask", "save/failed/text",
                                          "save/saved_again/text"])
            for (var i = 0; i < layers.length; ++i)
                verify(find(layers[i]) !== null, layers[i] + " is built")
            compare(Bridge.unknownIds, [])
        }

        function test_8_the_first_frame_builds_only_the_panels_in_view() {
            // A fresh game screen: leave for the menu and continue.
            tap("game/tabs/player")
            tap("game/player/settings_button")
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            tap("menu/continue_button")
            tryCompare(Bridge, "sceneName", "Game", 5000)
            tryVerify(function() { return shown("game/player") }, 5000, "home")
            for (var i = 0; i < panelIds.length; ++i) {
                if (panelIds[i] !== "game/player")
                    verify(find(panelIds[i]) === null, panelIds[i] + " waits until it is shown")
            }
            // Once shown, a panel stays built.
            tap("game/tabs/being")
            tryVerify(function() { return shown("game/being") }, 5000, "the goods")
            tap("game/tabs/player")
            tryVerify(function() { return shown("game/player") }, 5000, "home again")
            verify(find("game/being") !== null && !shown("game/being"), "the goods are kept")
        }
    }
}
