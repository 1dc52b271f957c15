// Screen tests: the real compiled screens against a Process on in-memory services.
#include <QtQml/qqmlextensionplugin.h>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

#include "GameApp.h"
#include "bridge/GameBridge.h"
#include "scenes/Process.h"

Q_IMPORT_QML_PLUGIN(HumbleCrownPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        process_ = std::make_unique<crown::Process>(crown::Services{});
        process_->Start();
        bridge_ = std::make_unique<crown::GameBridge>(*process_);
        crown::register_qml(*engine, *bridge_);
        bridge_->startFrames();
    }
    void cleanupTestCase() {
        bridge_.reset();
        process_.reset();
    }

private:
    std::unique_ptr<crown::Process> process_;
    std::unique_ptr<crown::GameBridge> bridge_;
};

QUICK_TEST_MAIN_WITH_SETUP(crown_ui_tests, Setup)

#include "main.moc"
