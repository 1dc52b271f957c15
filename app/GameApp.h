#pragma once

#include <QQmlEngine>
#include <QSize>

namespace crown {

class GameBridge;

// Makes the game's C++ side known to a QML engine: the bridge singleton and the proxy type, and
// the import path of the compiled screens.
void register_qml(QQmlEngine& engine, GameBridge& bridge);

// Makes the bundled typefaces available; returns false when one of them cannot be loaded.
bool load_fonts();

// Pixels per design pixel that pictures are drawn with in a window of this size: the stage's
// scale rounded up to a half, and never below 1, so a picture stays sharp when scaled up.
double raster_scale_for(QSize window);

}  // namespace crown
