#include "GameApp.h"

#include <QtQml>

#include "bridge/GameBridge.h"

namespace crown {

void register_qml(QQmlEngine& engine, GameBridge& bridge) {
    engine.addImportPath("qrc:/");
    qmlRegisterSingletonInstance<GameBridge>("HumbleCrown.Bridge", 1, 0, "Bridge", &bridge);
    qmlRegisterUncreatableType<NodeProxy>("HumbleCrown.Bridge", 1, 0, "NodeProxy",
                                          "node proxies come from Bridge.node(id)");
}

}  // namespace crown
