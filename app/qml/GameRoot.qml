import QtQuick
import HumbleCrown
import HumbleCrown.Bridge

// Everything inside the window: the background and the screen of the scene in play, laid out
// at the design size or larger and scaled to fit whatever the window is.
Rectangle {
    id: root
    color: Theme.woodDark

    Item {
        id: stage
        objectName: "stage"
        // At least the design size; a longer or wider window gives the screens more room.
        width: Math.max(Theme.designWidth, root.width / scale)
        height: Math.max(Theme.designHeight, root.height / scale)
        anchors.centerIn: parent
        scale: Math.min(root.width / Theme.designWidth, root.height / Theme.designHeight)

        WoodBackground {
            anchors.fill: parent
        }
        Loader {
            id: screen
            objectName: "screen"
            anchors.fill: parent
            sourceComponent: Bridge.sceneName === "Game" ? gameScreen
                           : Bridge.sceneName === "Main Menu" ? menuScreen : null
        }
    }

    Component { id: menuScreen; MainMenuScreen {} }
    Component { id: gameScreen; GameScreen {} }
}
