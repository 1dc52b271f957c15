// Screen tests: the real compiled screens against a Process on in-memory services.
#include <QtQml/qqmlextensionplugin.h>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QWindow>
#include <QtQuickTest>

#include <memory>

#include "GameApp.h"
#include "bridge/GameBridge.h"
#include "engine/Process.h"
#include "family/EventPanel.h"
#include "localization/Localization_Event.h"
#include "platform/PrefStore.h"
#include "platform/SimulatedAdsSdk.h"
#include "scenes/Scenes.h"
#include "services/QtScreen.h"
#include "stats/Data_Money.h"
#include "ui/UiModel.h"

Q_IMPORT_QML_PLUGIN(HumbleCrownPlugin)

// A scene with one node of every kind, for the control library's tests.
static void build_gallery(crown::Scene& scene) {
    using namespace crown::ui;
    auto& ui = scene.ui();
    ui.Add<Group>("gallery");
    auto& log = ui.Add<Label>("gallery/log");
    ui.Add<Label>("gallery/heading").SetText("Treasury of the realm");
    ui.Add<Label>("gallery/body")
        .SetText("Your coffers hold 1 500 coins. Días, Größe, Їжак, Việt.");
    auto& ok = ui.Add<Button>("gallery/button");
    ui.Add<Label>("gallery/button/text").SetText("Buy");
    ok.AddListener([&log] { log.SetText("bought"); });
    auto& off = ui.Add<Button>("gallery/disabled");
    ui.Add<Label>("gallery/disabled/text").SetText("Sell");
    off.SetInteractable(false);
    off.AddListener([&log] { log.SetText("sold anyway"); });
    auto& count = ui.Add<Button>("gallery/count");
    ui.Add<Label>("gallery/count/text").SetText("Count");
    // The count outlives the copies the button makes of its listener.
    auto taps = std::make_shared<int>(0);
    count.AddListener([&log, taps] { log.SetText("taps " + std::to_string(++*taps)); });
    auto& slider = ui.Add<Slider>("gallery/slider");
    slider.SetValueWithoutNotify(0.7f);
    slider.OnValueChanged(
        [&log](float v) { log.SetText("volume " + std::to_string(v).substr(0, 4)); });
    auto& drop = ui.Add<Dropdown>("gallery/dropdown");
    drop.SetOptions({"English", "Українська", "Español", "Tiếng Việt"});
    drop.OnValueChanged([&log](int v) { log.SetText("language " + std::to_string(v)); });
    auto& input = ui.Add<InputField>("gallery/input");
    input.character_limit = 12;
    input.OnEndEdit([&log](const std::string& t) { log.SetText("name " + t); });
    ui.Add<Image>("gallery/image").SetSprite("stat_health");
    ui.Add<Group>("gallery/dialog").SetActive(false);
    ui.Add<Label>("gallery/dialog/text").SetText("Sleep until tomorrow?");
}

// What a screen test may do that no tap can: queue a row of the event table for the next new
// day, write a row into the table in memory (the shipped rows need not hold what a test wants
// to see), and write keys into the save store.
class TestHooks : public QObject {
    Q_OBJECT
public:
    TestHooks(crown::Process& process, crown::QtScreen& screen)
        : process_(process), screen_(screen) {}
    // The game's screen follows the mouse and the fingers on this window, as the game's own
    // window is followed.
    Q_INVOKABLE bool watchScreen(QObject* window) {
        auto* w = qobject_cast<QWindow*>(window);
        if (!w) return false;
        screen_.set_window(w);
        return true;
    }
    Q_INVOKABLE bool queueEvent(int row) {
        crown::Scene* scene = process_.scenes().current();
        auto* events = scene ? scene->find<crown::EventPanel>() : nullptr;
        if (!events) return false;
        events->Event_Only_Text_Promt(row);
        return true;
    }
    // Write a key into the save store, for what only the next start of a scene reads (the
    // vassals' fields and loyalty, which a new life gives no other way than by wars).
    Q_INVOKABLE void setPrefInt(const QString& key, int value) {
        process_.prefs().SetInt(key.toStdString(), value);
    }
    Q_INVOKABLE void setPrefFloat(const QString& key, double value) {
        process_.prefs().SetFloat(key.toStdString(), static_cast<float>(value));
    }
    // The player's title as if they had risen to it (what it opens shows from the next screen
    // that asks for it).
    Q_INVOKABLE void setTitle(int titul) {
        process_.state<crown::Data_Money::Shared>().titul = titul;
    }
    // The six cells of a row (reward type, amount, title and three texts), to put back after.
    Q_INVOKABLE QStringList eventRow(int row) const {
        const std::vector<std::string>& cells = this->cells();
        const std::size_t first = static_cast<std::size_t>(row) * crown::EventPanel::kCellsPerRow;
        if (row < 0 || first + crown::EventPanel::kCellsPerRow > cells.size()) return {};
        QStringList out;
        for (int i = 0; i < crown::EventPanel::kCellsPerRow; ++i) {
            out << QString::fromStdString(cells[first + i]);
        }
        return out;
    }
    Q_INVOKABLE bool setEventRow(int row, const QStringList& row_cells) {
        std::vector<std::string>& cells = this->cells();
        const std::size_t first = static_cast<std::size_t>(row) * crown::EventPanel::kCellsPerRow;
        if (row < 0 || first + crown::EventPanel::kCellsPerRow > cells.size() ||
            row_cells.size() != crown::EventPanel::kCellsPerRow) {
            return false;
        }
        for (int i = 0; i < crown::EventPanel::kCellsPerRow; ++i) {
            cells[first + i] = row_cells[i].toStdString();
        }
        return true;
    }

private:
    std::vector<std::string>& cells() const {
        return process_.state<crown::Resours::Localization::Localization_Event::Shared>().cells;
    }

    crown::Process& process_;
    crown::QtScreen& screen_;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    // Called once for every test file, each with an engine of its own; the game runs once.
    void qmlEngineAvailable(QQmlEngine* engine) {
        if (!process_) {
            crown::Services services;
            // The game's own texts, as a player sees them.
            services.resources = std::make_unique<crown::FolderTextResources>(CROWN_TEST_ASSETS);
            // The game's own advertisements, as the player meets them.
            services.ads = std::make_unique<crown::SimulatedAdsSdk>();
            // The window's size until a test hands it its window: a 9:16 phone, as the game's.
            auto screen = std::make_unique<crown::QtScreen>();
            screen_ = screen.get();
            services.screen = std::move(screen);
            process_ =
                std::make_unique<crown::Process>(std::move(services), crown::register_scenes);
            process_->scenes().Register("Gallery", build_gallery);
            process_->Start();
            bridge_ = std::make_unique<crown::GameBridge>(*process_);
            bridge_->startFrames();
            hooks_ = std::make_unique<TestHooks>(*process_, *screen_);
        }
        crown::register_qml(*engine, *bridge_);
        // Where the tests leave pictures of the screens for a person to look at, if anywhere.
        engine->rootContext()->setContextProperty("crownTest", hooks_.get());
        engine->rootContext()->setContextProperty("crownShotDir",
                                                  qEnvironmentVariable("CROWN_SHOT_DIR"));
    }
    void cleanupTestCase() {
        hooks_.reset();
        bridge_.reset();
        process_.reset();
    }

private:
    std::unique_ptr<crown::Process> process_;
    crown::QtScreen* screen_ = nullptr;
    std::unique_ptr<crown::GameBridge> bridge_;
    std::unique_ptr<TestHooks> hooks_;
};

QUICK_TEST_MAIN_WITH_SETUP(crown_ui_tests, Setup)

#include "main.moc"
