// The reference for the game's start: a bare Qt Quick window of the game's size with a line of
// text, which prints "first frame" once its first frame is on screen and quits.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Window
Window {
    width: 540; height: 960; visible: true; color: "#3b2a1e"
    Text { anchors.centerIn: parent; text: "Humble Crown"; color: "#f7e4cc"; font.pixelSize: 32 }
}
)");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            std::puts("first frame");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
    return app.exec();
}
