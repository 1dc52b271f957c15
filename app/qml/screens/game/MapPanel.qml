import QtQuick
import QtQuick.Templates as T
import QtQuick.Shapes
import HumbleCrown
import HumbleCrown.Bridge

// The map of the realm on the whole screen: the land and the seas, the thirteen lands with their
// borders (a conquered one coloured), the roads between the eleven cities and, in trade mode, the
// city you stand in and those one road away to travel to; in war mode the name of your realm.
// It is drawn at the design size and stretched to the screen; buttons and words keep their size.
NodePanel {
    id: root
    nodeId: "game/map"
    readonly property real sx: width / Theme.designWidth
    readonly property real sy: height / Theme.designHeight
    readonly property bool warMode: Bridge.node(nodeId + "/war").shown

    // The coasts and the lands' borders, as x, y pairs on the design screen: the lands are your
    // own kingdom, the four kingdoms beyond the northern hills, the old empire's four provinces
    // in the east and the sultanate's four lands across the southern sea.
    readonly property var continent: [
        0, 0, 540, 0, 540, 748, 505, 758, 470, 750, 432, 760, 410, 757, 395, 754, 350, 766, 300,
        758, 255, 768, 215, 762, 180, 770, 140, 760, 100, 768, 60, 756, 25, 764, 0, 758
    ]
    readonly property var southland: [
        0, 878, 40, 868, 85, 876, 135, 866, 180, 872, 230, 862, 270, 868, 330, 860, 380, 870,
        405, 866, 430, 862, 480, 872, 540, 866, 540, 960, 0, 960
    ]
    readonly property var lands: [
        [0, 208, 60, 200, 135, 210, 200, 198, 270, 206, 340, 197, 405, 207, 398, 290, 412, 380,
         400, 470, 414, 560, 402, 650, 410, 757, 395, 754, 350, 766, 300, 758, 255, 768, 215,
         762, 180, 770, 140, 760, 100, 768, 60, 756, 25, 764, 0, 758],
        [0, 0, 135, 0, 128, 70, 142, 140, 135, 210, 60, 200, 0, 208],
        [135, 0, 270, 0, 262, 80, 276, 150, 270, 206, 200, 198, 135, 210, 142, 140, 128, 70],
        [270, 0, 405, 0, 398, 90, 412, 150, 405, 207, 340, 197, 270, 206, 276, 150, 262, 80],
        [405, 0, 540, 0, 540, 205, 470, 199, 405, 207, 412, 150, 398, 90],
        [405, 207, 470, 199, 540, 205, 540, 334, 480, 344, 440, 330, 403, 338, 398, 290],
        [403, 338, 440, 330, 480, 344, 540, 334, 540, 472, 490, 462, 445, 476, 401, 468, 412,
         380],
        [401, 468, 445, 476, 490, 462, 540, 472, 540, 600, 495, 610, 450, 596, 406, 604, 414,
         560, 400, 470],
        [406, 604, 450, 596, 495, 610, 540, 600, 540, 748, 540, 748, 505, 758, 470, 750, 432,
         760, 410, 757, 402, 650],
        [0, 878, 40, 868, 85, 876, 135, 866, 128, 910, 140, 960, 0, 960],
        [135, 866, 180, 872, 230, 862, 270, 868, 278, 915, 266, 960, 140, 960, 128, 910],
        [270, 868, 330, 860, 380, 870, 405, 866, 398, 912, 410, 960, 266, 960, 278, 915],
        [405, 866, 430, 862, 480, 872, 540, 866, 540, 960, 410, 960, 398, 912]
    ]
    // Where each city stands, and the roads between them.
    readonly property var cities: [
        Qt.point(62, 262), Qt.point(128, 345), Qt.point(170, 448), Qt.point(300, 380),
        Qt.point(150, 560), Qt.point(330, 480), Qt.point(262, 598), Qt.point(110, 660),
        Qt.point(355, 560), Qt.point(310, 680), Qt.point(190, 730)
    ]
    readonly property var roads: [[1, 2], [2, 3], [3, 4], [3, 5], [4, 6], [5, 7], [5, 8], [6, 7],
                                  [6, 9], [7, 10], [8, 10], [8, 11], [9, 10]]
    // Where each land's name is written.
    readonly property var landNames: [
        Qt.point(245, 282), Qt.point(67, 140), Qt.point(202, 140), Qt.point(337, 140),
        Qt.point(472, 140), Qt.point(472, 272), Qt.point(472, 404), Qt.point(472, 536),
        Qt.point(472, 680), Qt.point(67, 918), Qt.point(202, 918), Qt.point(337, 918),
        Qt.point(472, 918)
    ]
    // A conquered land's colour: your own kingdom in gold, then one for each war.
    function landTint(i) {
        return i === 0 ? Qt.rgba(0.83, 0.65, 0.27, 0.5)
             : i <= 4 ? Qt.rgba(0.72, 0.22, 0.16, 0.42)
             : i <= 8 ? Qt.rgba(0.48, 0.27, 0.62, 0.42)
             : Qt.rgba(0.86, 0.5, 0.14, 0.45)
    }
    function polygon(points) {
        var path = "M " + points[0] + " " + points[1]
        for (var i = 2; i + 1 < points.length; i += 2)
            path += " L " + points[i] + " " + points[i + 1]
        return path + " Z"
    }
    readonly property string roadPath: {
        var path = ""
        for (var r of roads) {
            var a = cities[r[0] - 1], b = cities[r[1] - 1]
            path += "M " + a.x + " " + a.y + " L " + b.x + " " + b.y + " "
        }
        return path
    }
    // The hills that part your kingdom from the north: a row of rounded tops along the border.
    readonly property string hillPath: {
        var path = ""
        for (var x = 4; x < 536; x += 26) {
            var y = 214 + (x * 7 % 11) - 5
            path += "M " + x + " " + y + " Q " + (x + 14) + " " + (y - 22) + " " + (x + 28) + " "
                    + y + " Z "
        }
        return path
    }
    // Small woods here and there, where no city stands.
    readonly property string woodPath: {
        var trees = [[230, 330], [244, 338], [236, 350], [60, 430], [74, 440], [56, 452],
                     [350, 270], [364, 262], [210, 500], [224, 508], [40, 580], [54, 590],
                     [320, 620], [60, 120], [80, 92], [200, 60], [330, 110], [345, 100],
                     [470, 80], [470, 420], [490, 560], [460, 700]]
        var path = ""
        for (var t of trees)
            path += "M " + t[0] + " " + (t[1] - 12) + " L " + (t[0] + 8) + " " + (t[1] + 4)
                    + " L " + (t[0] - 8) + " " + (t[1] + 4) + " Z "
        return path
    }
    // Waves on the southern sea.
    readonly property string wavePath: {
        var waves = [[40, 800], [120, 835], [260, 800], [330, 840], [430, 795], [495, 835],
                     [20, 850], [200, 850]]
        var path = ""
        for (var w of waves)
            path += "M " + w[0] + " " + w[1] + " q 6 -5 12 0 t 12 0 t 12 0 "
        return path
    }

    // The sea under everything.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#35565a" }
            GradientStop { position: 1; color: "#2a464b" }
        }
    }

    // The drawing, at the design size, stretched to the screen.
    Item {
        id: drawing
        width: Theme.designWidth
        height: Theme.designHeight
        transform: Scale {
            xScale: root.sx
            yScale: root.sy
        }

        // The two shores: old paper for the land.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "#5b4127"
                strokeWidth: 3
                fillColor: "#d9c49c"
                PathSvg { path: root.polygon(root.continent) }
            }
            ShapePath {
                strokeColor: "#5b4127"
                strokeWidth: 3
                fillColor: "#d2b98a"
                PathSvg { path: root.polygon(root.southland) }
            }
        }
        // Each land coloured once it is yours, its name written on it.
        Repeater {
            model: 13
            NodePanel {
                required property int index
                nodeId: root.nodeId + "/land_" + index
                anchors.fill: parent
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: "transparent"
                        fillColor: root.landTint(index)
                        PathSvg { path: root.polygon(root.lands[index]) }
                    }
                }
            }
        }
        Shape {
            anchors.fill: parent
            // The woods, the hills and the waves.
            ShapePath {
                strokeColor: "#4f6b33"
                strokeWidth: 1.5
                fillColor: "#7d9455"
                PathSvg { path: root.woodPath }
            }
            ShapePath {
                strokeColor: "#6b4c2c"
                strokeWidth: 2
                fillColor: "#b99a6a"
                PathSvg { path: root.hillPath }
            }
            ShapePath {
                strokeColor: "#7fa3a3"
                strokeWidth: 2
                fillColor: "transparent"
                PathSvg { path: root.wavePath }
            }
        }
        // The borders of the lands, bolder on the war map.
        Repeater {
            model: 13
            Shape {
                required property int index
                anchors.fill: parent
                ShapePath {
                    strokeColor: root.warMode ? "#8e2a17" : "#7a6040"
                    strokeWidth: root.warMode ? 2.5 : 1.5
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [4, 3]
                    fillColor: "transparent"
                    PathSvg { path: root.polygon(root.lands[index]) }
                }
            }
        }
        // The roads, always there to be seen.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "#f2e3c6"
                strokeWidth: 7
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathSvg { path: root.roadPath }
            }
            ShapePath {
                strokeColor: "#6b4a28"
                strokeWidth: 3
                fillColor: "transparent"
                strokeStyle: ShapePath.DashLine
                dashPattern: [3, 2]
                PathSvg { path: root.roadPath }
            }
        }
    }

    // The lands' names, at their size whatever the screen.
    Repeater {
        model: 13
        NodeLabel {
            required property int index
            readonly property point at: root.landNames[index]
            nodeId: root.nodeId + "/land_" + index + "/name"
            x: at.x * root.sx - width / 2
            y: at.y * root.sy - height / 2
            width: index === 0 ? 200 : 124
            horizontalAlignment: Text.AlignHCenter
            color: index === 0 ? "#5a3d0c" : index <= 4 ? "#6e1c10"
                                 : index <= 8 ? "#3e1f57" : "#6a3505"
            font.family: Theme.displayFamily
            font.pixelSize: index === 0 ? 24 : 19
            font.weight: Font.DemiBold
            font.italic: true
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.85
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            elide: Text.ElideRight
        }
    }

    // The cities: a mark, the name under it and, while it can be reached, a ring to tap.
    Repeater {
        model: 11
        Item {
            id: city
            required property int index
            readonly property int number: index + 1
            readonly property point at: root.cities[index]
            readonly property string base: root.nodeId + "/city_" + number
            x: at.x * root.sx
            y: at.y * root.sy

            Rectangle {
                x: -8
                y: -8
                width: 16
                height: 16
                radius: 8
                color: Theme.woodDark
                border.width: 3
                border.color: Theme.gold
            }
            // The name's plate stays on the screen at its edges.
            Rectangle {
                x: Math.max(2 - city.x, Math.min(root.width - 2 - width - city.x, -width / 2))
                y: 30
                width: name.width + 10
                height: name.height + 2
                radius: 5
                color: Qt.rgba(0.968, 0.894, 0.8, 0.88)
                border.width: 1
                border.color: "#8a6420"
                visible: name.visible
                NodeLabel {
                    id: name
                    nodeId: root.nodeId + "/name_" + city.number
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, 128)
                    horizontalAlignment: Text.AlignHCenter
                    onParchment: true
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                }
            }
            T.Button {
                id: ring
                readonly property var n: Bridge.node(city.base)
                readonly property var highlight: Bridge.node(city.base + "/highlight")
                objectName: city.base
                x: -width / 2
                y: -height / 2
                width: 56
                height: 56
                visible: n.shown
                enabled: n.interactable
                onClicked: n.click()
                // A ring in the city's colour (yours, or one road away) round its picture.
                background: Rectangle {
                    radius: width / 2
                    color: ring.highlight.color
                    border.width: ring.down ? 3 : 2
                    border.color: Theme.parchment
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 7
                        radius: width / 2
                        color: Theme.woodDark
                        border.width: 1
                        border.color: Theme.goldDark
                    }
                }
                contentItem: Item {
                    NodeImage {
                        nodeId: city.base + "/highlight"
                        anchors.centerIn: parent
                        width: 28
                        height: 28
                    }
                }
            }
        }
    }

    // On the traders' map, a compass rose on the sea.
    NodePanel {
        nodeId: root.nodeId + "/trade"
        x: 478 * root.sx - 26
        y: 812 * root.sy - 26
        width: 52
        height: 52
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "#5b4127"
                strokeWidth: 1.5
                fillColor: "#e8d3a8"
                PathSvg {
                    path: "M 26 0 L 31 21 L 52 26 L 31 31 L 26 52 L 21 31 L 0 26 L 21 21 Z"
                }
            }
            ShapePath {
                strokeColor: "transparent"
                fillColor: "#8e2a17"
                PathSvg { path: "M 26 0 L 31 21 L 26 26 L 21 21 Z" }
            }
        }
    }

    // The war map: your realm's name, and the field to give it another.
    NodePanel {
        nodeId: root.nodeId + "/empire"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 778 * root.sy
        width: Math.min(parent.width - 24, 470)
        height: 78
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            border.width: Theme.border
            border.color: Theme.gold
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.leather }
                GradientStop { position: 1; color: Theme.leatherDark }
            }
        }
        Row {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10
            Column {
                width: parent.width - input.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                NodeLabel {
                    nodeId: root.nodeId + "/empire/caption"
                    width: parent.width
                    color: Theme.gold
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 1
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
                NodeLabel {
                    nodeId: root.nodeId + "/empire/name"
                    width: parent.width
                    font.family: Theme.displayFamily
                    font.pixelSize: 26
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 13
                    elide: Text.ElideRight
                }
            }
            NodeInput {
                id: input
                nodeId: root.nodeId + "/empire/input"
                anchors.verticalCenter: parent.verticalCenter
                width: 210
                height: 52
                minimumPixelSize: 14
            }
        }
    }

    // The heading on a leather band, the way back and, on the war map, the help.
    Rectangle {
        width: parent.width
        height: 66
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.leather }
            GradientStop { position: 1; color: Theme.leatherDark }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: Theme.gold
        }
        NodeIconButton {
            nodeId: root.nodeId + "/back"
            kind: "secondary"
            iconSprite: "ui_back"
            faceSize: 44
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            height: 52
        }
        NodeLabel {
            nodeId: root.nodeId + "/heading"
            anchors.centerIn: parent
            width: parent.width - 2 * 68
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
            font.family: Theme.displayFamily
            font.pixelSize: 36
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            style: Text.Raised
            styleColor: Theme.woodDark
        }
        NodeAskButton {
            nodeId: root.nodeId + "/ask_map"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
