// Humble Crown: the Qt Quick front end.
#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>

#include "GameApp.h"
#include "ScriptRunner.h"
#include "bridge/GameBridge.h"
#include "engine/Process.h"
#include "platform/Box2dPhysics2D.h"
#include "platform/SimulatedAdsSdk.h"
#include "scenes/Scenes.h"
#include "services/DeferredAudio.h"
#include "services/QtOs.h"
#include "services/QtScreen.h"
#include "store/SqlitePrefStore.h"

// This macro names the plugin of the HumbleCrown QML module, so a statically linked copy stays in
// the program and registers its types. Nothing else here mentions the plugin by name.
Q_IMPORT_QML_PLUGIN(HumbleCrownPlugin)

namespace {

// The store in the per-user data folder, unless the player chose another file.
QString default_prefs_path() {
    // Qt builds this folder from the organization and application names, so main sets both before
    // it gets here.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir + "/prefs.sqlite";
}

// Reports a start that cannot go on, in a window with a QML engine of its own, as the game's
// engine does not exist yet. The message goes to stderr first, so it is seen even when the page
// cannot load. Every way out gives 1, the program's exit status.
int show_start_error(QGuiApplication& app, const std::string& message,
                     const QString& heading = QString()) {
    std::cerr << "humble-crown: " << message << "\n";
    QQmlApplicationEngine engine;
    engine.addImportPath("qrc:/");
    QVariantMap props{{"message", QString::fromStdString(message)}};
    if (!heading.isEmpty()) props.insert("heading", heading);
    engine.setInitialProperties(props);
    engine.load(QUrl("qrc:/HumbleCrown/qml/StoreError.qml"));
    if (engine.rootObjects().isEmpty()) return 1;
    // Offscreen runs have nobody to press Quit.
    if (QGuiApplication::platformName() == "offscreen") return 1;
    // The loop's own status is dropped: closing this window normally would give 0, but the start
    // has still failed.
    app.exec();
    return 1;
}

}  // namespace

// Services, process, bridge, script runner and QML engine are locals made in that order and
// destroyed in reverse, so the window's items go before the bridge and the process they rest on.
// The exit status is 1 for a failed start or save, 2 for a failed script, and otherwise what the
// event loop returned.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName("HumbleCrown");
    QGuiApplication::setApplicationName("humble-crown");
    QGuiApplication::setApplicationDisplayName("Humble Crown");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Humble Crown: live day by day from beggar to emperor in a medieval world.");
    parser.addHelpOption();
    QCommandLineOption prefs_opt("prefs", "Keep the game in this save store.", "FILE");
    QCommandLineOption memory_opt("memory", "Keep the game in memory only; nothing is saved.");
    QCommandLineOption assets_opt("assets", "Folder of the game's text resources.", "DIR",
                                  CROWN_DEFAULT_ASSETS);
    QCommandLineOption seed_opt("seed", "Seed of the random numbers.", "N");
    QCommandLineOption script_opt("script", "Play these crown-cli script lines first.", "FILE");
    QCommandLineOption shot_opt("shot", "Save a picture of the window and quit.", "PNG");
    QCommandLineOption size_opt("size", "Window size in pixels (default 540x960).", "WxH");
    QCommandLineOption first_frame_opt(
        "first-frame", "Print \"first frame\" once the first frame is shown, and quit.");
    QCommandLineOption ads_game_opt("ads-game-id", "The advertising account's game id.", "ID");
    QCommandLineOption ads_test_opt("ads-test-mode",
                                    "Test advertisements only: on (the default) or off.", "on|off");
    QCommandLineOption ads_fail_opt("ads-failure",
                                    "Make a step of the advertising service fail: none, init, "
                                    "load or show.",
                                    "STEP");
    parser.addOptions({prefs_opt, memory_opt, assets_opt, seed_opt, script_opt, shot_opt, size_opt,
                       first_frame_opt, ads_game_opt, ads_test_opt, ads_fail_opt});
    // Prints the help or an unknown option's error and exits by itself, so the code below has only
    // the options' values to check.
    parser.process(app);

    // The log is made first because the sound factory and the save store below both take a plain
    // pointer to it.
    crown::Services services;
    services.log = std::make_unique<crown::StreamLog>(stderr, crown::LogLevel::Warning);
    // The sound comes in after the first frame; until then the game's requests wait for it.
    auto deferred_audio = std::make_unique<crown::DeferredAudio>(
        [log = services.log.get()] { return crown::load_qt_audio(*log); });
    // Ownership moves on into the services and then the process, but the object keeps its address,
    // so this pointer can still start the sound after the first frame.
    crown::DeferredAudio* audio = deferred_audio.get();
    services.audio = std::move(deferred_audio);
    std::string prefs_path;
    // With --memory a --prefs file is ignored and prefs_path stays empty, which later tells the
    // script part that there is no store file to lock.
    if (!parser.isSet(memory_opt)) {
        const QString path =
            parser.isSet(prefs_opt) ? parser.value(prefs_opt) : default_prefs_path();
        prefs_path = path.toStdString();
        auto opened = crown::SqlitePrefStore::Open(prefs_path, services.log.get());
        if (!opened.store) return show_start_error(app, opened.error);
        services.prefs = std::move(opened.store);
    }
    services.resources =
        std::make_unique<crown::FolderTextResources>(parser.value(assets_opt).toStdString());
    std::uint64_t seed = std::random_device{}();
    if (parser.isSet(seed_opt)) seed = parser.value(seed_opt).toULongLong();
    services.random = std::make_unique<crown::SeededRandom>(seed);
    // The game's own advertisements, played on the game screen's overlay.
    crown::SimulatedAdsSdk::Options ads_options;
    if (parser.isSet(ads_fail_opt)) {
        const auto failure = crown::parse_ads_failure(parser.value(ads_fail_opt).toStdString());
        if (!failure) {
            std::cerr << "humble-crown: --ads-failure wants none, init, load or show\n";
            return 1;
        }
        ads_options.failure = *failure;
    }
    services.ads = std::make_unique<crown::SimulatedAdsSdk>(ads_options);
    if (parser.isSet(ads_game_opt)) {
        services.ads_settings.game_id = parser.value(ads_game_opt).toStdString();
    }
    // Without the option the settings keep their own default; with it, only the exact words on and
    // off pass.
    if (parser.isSet(ads_test_opt)) {
        const QString mode = parser.value(ads_test_opt);
        if (mode != "on" && mode != "off") {
            std::cerr << "humble-crown: --ads-test-mode wants on or off\n";
            return 1;
        }
        services.ads_settings.test_mode = mode == "on";
    }
    services.physics = std::make_unique<crown::Box2dPhysics2D>();
    auto os = std::make_unique<crown::QtOs>();
    // Kept, like qt_screen below, to hand over the window once QML has built it; by then the
    // process owns both objects.
    crown::QtOs* qt_os = os.get();
    services.os = std::move(os);
    auto screen = std::make_unique<crown::QtScreen>();
    crown::QtScreen* qt_screen = screen.get();
    services.screen = std::move(screen);

    QSize size(540, 960);
    if (parser.isSet(size_opt)) {
        const QStringList parts = parser.value(size_opt).split('x');
        // Both flags start false, so a value without exactly two parts fails the same test as one
        // that is not a number. "1080x2340" gives 1080 and 2340; "1080" leaves both flags false
        // and is refused. Sides of 100 and 8000 still pass.
        bool w_ok = false, h_ok = false;
        if (parts.size() == 2) size = QSize(parts[0].toInt(&w_ok), parts[1].toInt(&h_ok));
        if (!w_ok || !h_ok || size.width() < 100 || size.height() < 100 || size.width() > 8000 ||
            size.height() > 8000) {
            std::cerr << "humble-crown: --size wants WIDTHxHEIGHT, such as 1080x2340\n";
            return 1;
        }
    }

    // The services are moved away here, so from now on they are reached through the process or the
    // plain pointers kept above.
    crown::Process process(std::move(services), crown::register_scenes);
    // The core refuses damaged game files; the window says so instead of a game with holes.
    if (!process.Start()) {
        std::string message;
        // The line break goes between problems, not after the last: "a" and "b" become "a", a
        // break, then "b".
        for (const std::string& line : process.start_problems()) {
            message += (message.empty() ? "" : "\n") + line;
        }
        return show_start_error(app, message, "The game's files are damaged");
    }
    crown::GameBridge bridge(process);
    // A script runs before any window exists, so the screen service is told the coming size now.
    qt_screen->set_start_size(size);

    // The script drives the game itself, so it plays before the window is built: the window
    // opens on the screen the script led to, without first building the ones it passed. The
    // runner lives as long as the window, so a store the script holds stays held in the picture.
    std::optional<crown::ScriptRunner> runner;
    if (parser.isSet(script_opt)) {
        std::ifstream in(parser.value(script_opt).toStdString());
        if (!in) {
            std::cerr << "humble-crown: cannot read script '"
                      << parser.value(script_opt).toStdString() << "'\n";
            return 1;
        }
        runner.emplace(process, std::cout);
        if (!prefs_path.empty()) {
            // The path is captured by reference, which holds because prefs_path is declared before
            // the runner and so outlives it.
            runner->set_store_holder([&prefs_path](std::string& error) {
                return crown::SqlitePrefStore::HoldWriteLock(prefs_path, error);
            });
        }
        // A failed script ends the program before a window is built and before the save at the end
        // of main.
        if (runner->RunAll(in, parser.value(script_opt).toStdString(), std::cerr) != 0) return 2;
    }

    QQmlApplicationEngine engine;
    // The bridge is registered and the scale set before the load, because loading already creates
    // the objects that use them.
    crown::register_qml(engine, bridge);
    // The window opens at its size, and the pictures are drawn once for it.
    bridge.setRasterScale(crown::raster_scale_for(size));
    engine.setInitialProperties({{"width", size.width()}, {"height", size.height()}});
    engine.load(QUrl("qrc:/HumbleCrown/qml/Main.qml"));
    if (engine.rootObjects().isEmpty()) return 1;
    // The cast gives null when the root object is not a window, hence the checks on it below.
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    qt_os->set_window(window);
    qt_screen->set_window(window);

    if (parser.isSet(shot_opt)) {
        const QString file = parser.value(shot_opt);
        // Give the screen a few frames to settle, then grab it. The name is copied: this block
        // is long gone when the timer fires.
        QTimer::singleShot(400, &app, [window, file] {
            // The exit code passed here comes back from app.exec(), so the final save still runs
            // after the picture is taken.
            const bool ok = window && window->grabWindow().save(file);
            if (!ok) std::cerr << "humble-crown: cannot save " << file.toStdString() << "\n";
            QCoreApplication::exit(ok ? 0 : 1);
        });
    }

    // With Qt's threaded rendering, frameSwapped comes from the render thread; naming app as the
    // context runs the lambda on the main thread. The signal repeats with each frame, so the
    // connection is good for one shot only.
    if (parser.isSet(first_frame_opt) && window) {
        // How long the start takes, for the benchmarks.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [] {
                // std::endl also flushes, so a program reading through a pipe gets the line at
                // once.
                std::cout << "first frame" << std::endl;
                QCoreApplication::exit(0);
            },
            Qt::SingleShotConnection);
    }

    // The sound starts in two hops: the first frame's signal reaches the main thread, then a zero
    // timer leaves the loading to a later turn of the event loop. DeferredAudio has no lock, so
    // Start() must not run on the render thread. Without a window no frame would ever come, so the
    // sound starts directly.
    if (window) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [audio] { QTimer::singleShot(0, [audio] { audio->Start(); }); },
            Qt::SingleShotConnection);
    } else {
        audio->Start();
    }

    // Frames begin only now, with the window handed over and the first-frame connections in place.
    bridge.startFrames();
    const int status = app.exec();
    // The player was asked before leaving unsaved progress; the status tells scripts and shells.
    process.prefs().Save();
    const crown::SaveState saved = process.prefs().GetSaveState();
    if (!saved.saved()) {
        std::cerr << "humble-crown: the game could not be saved: " << saved.error << "\n";
        // A failed save turns a status of 0 into 1, but an earlier failure keeps its own number.
        return status == 0 ? 1 : status;
    }
    return status;
}
