import QtQuick
import QtQuick.Layouts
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
        color: Theme.wood

        Loader {
            id: gallery
            anchors.fill: parent
            active: false
            sourceComponent: Item {
                WoodBackground { anchors.fill: parent }
                ColumnLayout {
                    x: 30
                    y: 30
                    width: 480
                    spacing: 14
                    NodeLabel { nodeId: "gallery/heading"; textStyle: "heading" }
                    NodeLabel { nodeId: "gallery/body"; Layout.fillWidth: true }
                    NodeLabel { objectName: "squeezed"; nodeId: "gallery/body"; fit: Text.HorizontalFit
                                wrapMode: Text.NoWrap; minimumPixelSize: 8; Layout.preferredWidth: 200 }
                    NodeLabel { objectName: "roomy"; nodeId: "gallery/heading"; fit: Text.HorizontalFit
                                wrapMode: Text.NoWrap; Layout.fillWidth: true }
                    RowLayout {
                        spacing: 14
                        NodeButton { objectName: "buy"; nodeId: "gallery/button"; iconSprite: "stat_money" }
                        NodeButton { nodeId: "gallery/disabled" }
                        NodeButton { nodeId: "gallery/button"; kind: "secondary"; objectName: "secondary" }
                    }
                    NodeButton { objectName: "count"; nodeId: "gallery/count"; kind: "secondary" }
                    NodeSlider { objectName: "slider"; nodeId: "gallery/slider"; Layout.fillWidth: true }
                    NodeDropdown { objectName: "dropdown"; nodeId: "gallery/dropdown"; Layout.fillWidth: true }
                    NodeInput { objectName: "input"; nodeId: "gallery/input"; Layout.fillWidth: true
                                placeholderText: "Your name" }
                    NodeImage { nodeId: "gallery/image"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
                    Panel {
                        title: "Ledger"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 160
                        NodeLabel { nodeId: "gallery/log"; objectName: "log" }
                    }
                }
                NodeDialog {
                    nodeId: "gallery/dialog"
                    title: "Night falls"
                    NodeLabel { nodeId: "gallery/dialog/text" }
                }
            }
        }
    }

    TestCase {
        name: "Controls"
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

        function initTestCase() {
            Bridge.loadScene("Gallery")
            tryCompare(Bridge, "sceneName", "Gallery", 5000)
            gallery.active = true
            win.requestActivate()
            tryVerify(function() { return win.active })
            waitForRendering(gallery.item)
        }

        function cleanupTestCase() {
            gallery.active = false
            Bridge.loadScene("Main Menu")
            tryCompare(Bridge, "sceneName", "Main Menu", 5000)
        }

        function test_buttons_reach_their_nodes_and_disabled_ones_do_not() {
            var log = find(gallery.item, "log")
            mouseClick(find(gallery.item, "gallery/disabled"))
            compare(log.text, "")
            mouseClick(find(gallery.item, "buy"))
            compare(log.text, "bought")
        }

        function test_slider_dropdown_and_input_report_to_their_nodes() {
            var log = find(gallery.item, "log")
            var slider = find(gallery.item, "slider")
            compare(slider.value.toFixed(2), "0.70")
            mouseClick(slider, slider.leftPadding + 1, slider.height / 2)
            verify(log.text.indexOf("volume 0.0") === 0, log.text)

            var drop = find(gallery.item, "dropdown")
            compare(drop.count, 4)
            mouseClick(drop)
            tryVerify(function() { return drop.popup.opened })
            waitForRendering(drop.popup.contentItem)
            // The second option sits one row down in the list.
            mouseClick(drop.popup.contentItem, 40, Theme.touchTarget * 1.5)
            tryCompare(log, "text", "language 1")
            compare(drop.currentText, "Українська")

            tryVerify(function() { return !drop.popup.visible })
            var input = find(gallery.item, "input")
            mouseClick(input)
            verify(input.activeFocus)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_D)
            keyClick(Qt.Key_D)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            compare(log.text, "name edda")
        }

        Component {
            id: lateMedallion
            Medallion {
                width: 100
                height: 100
            }
        }
        Component {
            id: lateIconButton
            NodeIconButton {
                nodeId: "gallery/button"
            }
        }
        Component {
            id: lateImage
            NodeImage {
                nodeId: "gallery/image"
            }
        }

        // A picture that gets its sprite or its size only once laid out (a city's seal, a good
        // in a layout) loads without its source going round in a loop.
        function test_pictures_given_late_load_once() {
            failOnWarning(/Binding loop/)
            var seal = createTemporaryObject(lateMedallion, win.contentItem)
            seal.sprite = "city_5"
            var picture = createTemporaryObject(lateImage, win.contentItem)
            picture.width = 40
            picture.height = 40
            // A family card's button gets its picture once its place is taken.
            var button = createTemporaryObject(lateIconButton, win.contentItem)
            button.iconSprite = "stat_glory"
            waitForRendering(win.contentItem, 100)
            verify(String(seal.children[seal.children.length - 1].source).indexOf("city_5") > 0)
            verify(String(button.contentItem.children[0].source).indexOf("stat_glory") > 0)
        }

        // A press counts only when it lifts over the button; Space presses the button in focus,
        // and a press takes the focus, so a field being typed in ends its edit first.
        function test_presses_click_when_let_go_over_the_button() {
            var log = find(gallery.item, "log")
            var count = find(gallery.item, "count")
            mousePress(count)
            verify(count.down)
            mouseMove(count, count.width + 20, count.height / 2)
            verify(!count.down)
            mouseRelease(count, count.width + 20, count.height / 2)
            verify(log.text.indexOf("taps") !== 0, log.text)
            mousePress(count)
            mouseMove(count, count.width + 20, count.height / 2)
            mouseMove(count, count.width / 2, count.height / 2)
            verify(count.down)
            mouseRelease(count)
            compare(log.text, "taps 1")
            verify(count.activeFocus)
            keyPress(Qt.Key_Space)
            verify(count.down)
            keyRelease(Qt.Key_Space)
            compare(log.text, "taps 2")

            var input = find(gallery.item, "input")
            mouseClick(input)
            keyClick(Qt.Key_B)
            mousePress(count)
            compare(log.text, "name " + input.text)
            mouseRelease(count)
            compare(log.text, "taps 3")
            // The field as it was, for the next test.
            mouseClick(input)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Return)
            compare(input.text, "")
        }

        // Fitting waits for the first frame, when the layouts have settled, and then shrinks
        // only what is too long for its room.
        function test_labels_shrink_to_fit_once_drawn() {
            var squeezed = find(gallery.item, "squeezed")
            var roomy = find(gallery.item, "roomy")
            compare(squeezed.width, 200)
            verify(squeezed.fontInfo.pixelSize < squeezed.font.pixelSize, squeezed.fontInfo.pixelSize)
            verify(squeezed.contentWidth <= squeezed.width + 1, squeezed.contentWidth)
            compare(roomy.fontInfo.pixelSize, roomy.font.pixelSize)
        }

        function test_zz_picture_of_the_controls() {
            // Kept for looking at the look: set CROWN_SHOT_DIR to get the picture.
            var image = grabImage(win.contentItem)
            verify(image.width === 540)
            if (crownShotDir !== "")
                image.save(crownShotDir + "/controls.png")
        }
    }
}
