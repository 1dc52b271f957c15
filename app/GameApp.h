#pragma once

#include <QQmlEngine>

namespace crown {

class GameBridge;

// Makes the game's C++ side known to a QML engine: the bridge singleton and the proxy type, and
// the import path of the compiled screens.
void register_qml(QQmlEngine& engine, GameBridge& bridge);

// Makes the bundled typefaces available; returns false when one of them cannot be loaded.
bool load_fonts();

}  // namespace crown
