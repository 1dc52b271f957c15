import QtQuick
import HumbleCrown

// A picture set in a round gold frame on dark leather, like a seal or a coin of the realm.
Item {
    id: root
    // Sprite id of the picture.
    property string sprite: ""
    // How much of the frame the picture takes.
    property real pictureScale: 0.56
    // The frame's width in the design layout: the picture is drawn once for it. By default the
    // width it is laid out at.
    property real designSize: width
    // A soft light behind the frame, for the one picture that leads a screen.
    property bool glow: false
    readonly property real rim: Math.max(4, width * 0.045)

    implicitWidth: 120
    implicitHeight: 120

    // Rings of light fading outwards.
    Repeater {
        model: root.glow ? 4 : 0
        Rectangle {
            required property int index
            anchors.centerIn: parent
            width: root.width * (1.08 + index * 0.09)
            height: width
            radius: width / 2
            color: Theme.gold
            opacity: 0.07 - index * 0.015
        }
    }
    // The gold rim.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        border.width: 1
        border.color: Theme.goldDark
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldBright }
            GradientStop { position: 0.5; color: Theme.gold }
            GradientStop { position: 1; color: Theme.goldDark }
        }
    }
    // The leather face inside it.
    Rectangle {
        id: face
        anchors.fill: parent
        anchors.margins: root.rim
        radius: width / 2
        border.width: 1
        border.color: Theme.goldDark
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.leather }
            GradientStop { position: 1; color: Theme.woodDark }
        }
        // A fine ring just inside the rim.
        Rectangle {
            anchors.fill: parent
            anchors.margins: Math.max(3, root.width * 0.04)
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: Theme.gold
            opacity: 0.45
        }
    }
    Image {
        anchors.centerIn: parent
        readonly property real side: Math.round(root.designSize * root.pictureScale)
        // The raster asked for; the image's own sourceSize changes as a picture loads.
        readonly property size raster: Theme.raster(side, side)
        width: Math.round(root.width * root.pictureScale)
        height: width
        sourceSize: raster
        // Loaded once there is a size to draw for, never at the picture's own large one.
        source: root.sprite && raster.width > 0
                ? "image://icons/" + root.sprite + ".svg" : ""
        fillMode: Image.PreserveAspectFit
    }
}
