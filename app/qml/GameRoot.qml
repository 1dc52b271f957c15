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
        // Each screen is loaded by its file when its scene starts, so that the start reads
        // only the files of the screen it shows.
        Loader {
            id: screen
            objectName: "screen"
            anchors.fill: parent
            source: Bridge.sceneName === "Game" ? "screens/GameScreen.qml"
                  : Bridge.sceneName === "Main Menu" ? "screens/MainMenuScreen.qml" : ""
        }
    }
}
