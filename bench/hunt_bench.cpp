// A frame of the hunt while the bow is drawn and turned, offscreen: the game's sixtieth of a
// second (aiming, arrows, the running animal, Box2D contacts) and the window drawn after it.
// The hunt plays at 60 frames a second while both stay well inside 16.7 ms.
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "GameApp.h"
#include "ScriptRunner.h"
#include "bridge/GameBridge.h"
#include "engine/Process.h"
#include "platform/Box2dPhysics2D.h"
#include "platform/Screen.h"
#include "scenes/Scenes.h"

Q_IMPORT_QML_PLUGIN(HumbleCrownPlugin)

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Into a new life, through the work screen to the hunt: money, the forest, the boar, the
// simple bow; the countdown runs out and a finger comes down on the field.
constexpr const char* kToTheHunt = R"(
click menu/new_game_button
click menu/newgame_sure/yes
type menu/newgame_panel/name_input Ada
click menu/newgame_panel/begin
frame 0.1
click game/tutorial/page_0/close
click game/tabs/work
click game/work/hunt_button
click game/hunt/entry/start
click game/hunt/menu/goal_2
click game/hunt/menu/area_0
click game/hunt/menu/animal_5
click game/hunt/menu/bow_0
click game/hunt/menu/start
frame 3.2
pointer 540 960
press
frame 0.1
)";

void BM_HuntFrameDrawn(benchmark::State& state) {
    crown::Services services;
    services.resources = std::make_unique<crown::FolderTextResources>(CROWN_BENCH_ASSETS);
    services.physics = std::make_unique<crown::Box2dPhysics2D>();
    auto screen = std::make_unique<crown::FixedScreen>();
    crown::FixedScreen& finger = *screen;
    services.screen = std::move(screen);
    crown::Process process(std::move(services), crown::register_scenes);
    if (!process.Start()) {
        state.SkipWithError("the game's files do not load");
        return;
    }
    crown::GameBridge bridge(process);
    std::ostringstream out;
    crown::ScriptRunner runner(process, out);
    std::istringstream script(kToTheHunt);
    std::ostringstream err;
    if (runner.RunAll(script, "to the hunt", err) != 0) {
        state.SkipWithError(err.str().c_str());
        return;
    }

    QQmlApplicationEngine engine;
    crown::register_qml(engine, bridge);
    bridge.setRasterScale(1.0);
    engine.setInitialProperties({{"width", 540}, {"height", 960}});
    engine.load(QUrl("qrc:/HumbleCrown/qml/Main.qml"));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        state.SkipWithError("the window does not load");
        return;
    }
    // The first frames build the hunt's screens and draw its pictures.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        window->grabWindow();
    }

    double game = 0, drawn = 0;
    int step = 0;
    for (auto _ : state) {
        // The finger sweeps from side to side below where it came down, drawing the bow.
        ++step;
        finger.pointer = crown::Vec2{540.0f + 300.0f * std::sin(step * 0.05f),
                                     960.0f - 200.0f - 100.0f * std::sin(step * 0.031f)};
        const auto t0 = Clock::now();
        bridge.advance(1.0 / 60.0);
        const auto t1 = Clock::now();
        QCoreApplication::processEvents();
        const QImage frame = window->grabWindow();
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(frame.constBits());
        game += millis(t1 - t0);
        drawn += millis(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = game / n;
    state.counters["drawn_ms"] = drawn / n;
}
BENCHMARK(BM_HuntFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    crown::load_fonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
