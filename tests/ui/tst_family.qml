import QtQuick
import QtQuick.Window
import QtTest
import HumbleCrown
import HumbleCrown.Bridge

// The family row and the day's news: the parents sent to work, a friend offered by the news,
// named with the keyboard and taken in, and what the news gives or takes.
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
        name: "Family"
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
        function inside(item) {
            var r = item.mapToItem(win.contentItem, 0, 0, item.width, item.height)
            return r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= win.width + 0.5
                    && r.y + r.height <= win.height + 0.5
        }
        // Every node-bound item shown under this one lies in the window (a scrolled one, the
        // part of it in view); every button takes a finger.
        function checkShownControls(item, view) {
            if (!item.visible)
                return
            if (item.clip)
                view = item
            if (item.objectName.indexOf("game/") === 0) {
                verify(inside(view || item), item.objectName + " lies outside the window")
                if (typeof item.clicked === "function")
                    verify(item.width >= 48 && item.height >= 48,
                           item.objectName + " is " + item.width + "x" + item.height)
            }
            for (var i = 0; i < item.children.length; ++i)
                checkShownControls(item.children[i], view)
        }
        function openFamily() {
            if (!shown("game/player"))
                tap("game/tabs/player")
            tap("game/player/family_button")
            tryVerify(function() { return shown("game/family") }, 5000, "the family opens")
        }
        // Ends the day with news queued for it, and waits for the news over the report.
        function nextDayWith(row) {
            verify(crownTest.queueEvent(row), "row " + row + " is queued")
            tap("game/top_bar/next_day")
            tryVerify(function() { return shown("game/event") }, 5000, "the news shows")
            tryVerify(function() { return !shown("game/cutscene") }, 5000, "the veil lifts")
            verify(shown("game/day_report"), "the report lies under the news")
            waitForRendering(win.contentItem, 100)
        }
        function closeNewsAndReport() {
            tap("game/event/close")
            tryVerify(function() { return !shown("game/event") }, 5000, "the news closes")
            verify(shown("game/day_report"), "the report stays until it is closed")
            tap("game/day_report/close")
            tryVerify(function() { return !shown("game/day_report") }, 5000, "the report closes")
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
            tryVerify(function() { return shown("game/player") }, 5000, "home")
        }

        function cleanupTestCase() {
            if (!shown("game/player"))
                tap("game/tabs/player")
            tap("game/player/settings_button")
            tap("game/settings/save_exit")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
            compare(Bridge.unknownIds, [])
        }

        function test_1_the_parents_go_to_work_and_the_other_places_stand_empty() {
            openFamily()
            waitForRendering(win.contentItem, 100)
            verify(shown("game/family/member_0"), "a new life begins with the parents")
            for (var n = 1; n <= 8; ++n)
                verify(!shown("game/family/member_" + n), "place " + n + " is empty")
            compare(find("game/family/friends_count").text, "0/7")
            verify(!shown("game/family/glory_cut"), "no friends cut no glory")
            verify(!shown("game/family/glory_caption"), "nor is the cut named")
            checkShownControls(find("game/family"))

            var button = find("game/family/member_0/button")
            verify(button.enabled, "the parents may be sent to work")
            verify(!shown("game/family/member_0/timer"), "no days are counted yet")
            tap("game/family/member_0/button")
            tryVerify(function() { return !button.enabled }, 5000, "the button rests while they work")
            compare(find("game/family/member_0/timer").text, "5")
            verify(shown("game/family/member_0/timer"), "the days of work show")
            shoot("family_row.png")
        }

        function test_2_a_friend_offered_is_named_taken_in_and_seen_on_the_row() {
            // The trader's offer with a long story, written into a row of the table for this test.
            var row = 73
            var kept = crownTest.eventRow(row)
            var story = "A dusty trader knocks at your door at dusk; his mule is lame and the inn "
                    + "is full. "
            verify(crownTest.setEventRow(row, ["4", "14", "A trader at the gate",
                                               story.repeat(6), story.repeat(5), story.repeat(4)]))
            nextDayWith(row)
            crownTest.setEventRow(row, kept)
            verify(shown("game/event/offer"), "the offer shows")
            verify(!find("game/event/close").enabled, "the news stays open while an offer waits")
            compare(Bridge.node("game/event/picture/image").sprite, "friend_5")
            verify(shown("game/event/picture/image"), "the person offered is pictured")
            // The report's button lies under the news: a tap on it is lost.
            mouseClick(find("game/day_report/close"))
            wait(100)
            verify(shown("game/day_report") && shown("game/event"), "a tap went through the news")
            // The long story scrolls inside the letter, which keeps every control on screen.
            checkShownControls(find("game/event"))
            var text = find("game/event/text")
            var reader = text.parent.parent
            verify(reader.interactive && text.height > reader.height, "the story scrolls")
            shoot("event_offer.png")
            mouseDrag(reader, reader.width / 2, reader.height - 10, 0, -reader.height / 2)
            tryVerify(function() { return reader.contentY > 0 }, 5000, "the story moves on")

            tap("game/event/offer/name")
            keyClick("B")
            keyClick(Qt.Key_R)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_M)
            keyClick(Qt.Key_Return)
            tap("game/event/offer/yes")
            tryVerify(function() { return !shown("game/event/offer") }, 5000, "the offer closes")
            verify(find("game/event/close").enabled, "the news may be closed again")
            closeNewsAndReport()

            openFamily()
            tryVerify(function() { return shown("game/family/member_2") }, 5000,
                      "the friend takes the first friend's place")
            compare(find("game/family/member_2/name").text, "Bram")
            compare(find("game/family/member_2/type").text,
                    Bridge.node("game/family/member_2/type").text)
            compare(find("game/family/friends_count").text, "1/7")
            verify(find("game/family/member_2/button").enabled, "the new friend may work")
            checkShownControls(find("game/family"))
        }

        // What the news gives or takes, by its sign: the amount, the statistic's picture and a
        // gain's or a loss's colour.
        function test_3_the_reward_line_reads_gain_or_loss_data() {
            return [{ tag: "money lost", type: "-3", amount: "20", text: "-20",
                      sprite: "stat_money", loss: true, shot: "event_loss.png" },
                    { tag: "glory won", type: "2", amount: "15", text: "+15",
                      sprite: "stat_glory", loss: false }]
        }
        function test_3_the_reward_line_reads_gain_or_loss(data) {
            // A caravan's row, which has a picture of the road.
            var row = 48
            var kept = crownTest.eventRow(row)
            var changed = kept.slice()
            changed[0] = data.type
            changed[1] = data.amount
            verify(crownTest.setEventRow(row, changed))
            nextDayWith(row)
            crownTest.setEventRow(row, kept)
            verify(shown("game/event/reward"), "the reward line shows")
            verify(!shown("game/event/offer"), "no one is offered")
            verify(find("game/event/close").enabled)
            compare(Bridge.node("game/event/reward/text").text, data.text)
            compare(Bridge.node("game/event/reward/icon").sprite, data.sprite)
            verify(shown("game/event/reward/icon"))
            var amount = find("game/event/reward/text")
            verify(Qt.colorEqual(amount.color, data.loss ? Theme.danger : Theme.success),
                   "the amount is drawn in " + amount.color)
            // A loss is written with a true minus sign.
            compare(amount.text.charAt(0), data.loss ? "\u2212" : "+")
            verify(shown("game/event/picture/image"), "the caravan is pictured")
            checkShownControls(find("game/event"))
            if (data.shot)
                shoot(data.shot)
            closeNewsAndReport()
        }
    }
}
