#include "GameApp.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QtQml>

#include <cstdio>

#include "bridge/GameBridge.h"

namespace crown {

bool load_fonts() {
    bool ok = true;
    int count = 0;
    QDirIterator it(":/HumbleCrown/fonts");
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFontDatabase::addApplicationFont(file) < 0) {
            std::fprintf(stderr, "humble-crown: cannot load the font %s\n", qPrintable(file));
            ok = false;
        }
        ++count;
    }
    return ok && count > 0;
}

void register_qml(QQmlEngine& engine, GameBridge& bridge) {
    load_fonts();
    engine.addImportPath("qrc:/");
    qmlRegisterSingletonInstance<GameBridge>("HumbleCrown.Bridge", 1, 0, "Bridge", &bridge);
    qmlRegisterUncreatableType<NodeProxy>("HumbleCrown.Bridge", 1, 0, "NodeProxy",
                                          "node proxies come from Bridge.node(id)");
}

}  // namespace crown
