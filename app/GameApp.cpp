#include "GameApp.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QtQml>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Pictures.h"
#include "bridge/GameBridge.h"

namespace crown {

bool load_fonts() {
    bool ok = true;
    int count = 0;
    QDirIterator it(":/HumbleCrown/fonts");
    while (it.hasNext()) {
        const QString file = it.next();
        // The faces lie uncompressed in the program: the font database reads them in place
        // instead of a copy of each.
        const QResource resource(file);
        const QByteArray data =
            resource.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                          static_cast<qsizetype>(resource.size()))
                : resource.uncompressedData();
        if (QFontDatabase::addApplicationFontFromData(data) < 0) {
            std::fprintf(stderr, "humble-crown: cannot load the font %s\n", qPrintable(file));
            ok = false;
        }
        ++count;
    }
    return ok && count > 0;
}

double raster_scale_for(QSize window) {
    // The layouts are drawn for 540 x 960 and scaled to fit the window.
    const double stage = std::min(window.width() / 540.0, window.height() / 960.0);
    return std::max(1.0, std::ceil(stage * 2 - 1e-9) / 2);
}

void register_qml(QQmlEngine& engine, GameBridge& bridge) {
    load_fonts();
    // The game's text face at its body size (Theme.textFamily, Theme.bodySize) is the face of
    // everything: a text laid out first measures itself against the application's face, which
    // otherwise is the system's sans serif, loaded with its fallbacks for that alone.
    QFont face(QStringLiteral("Linux Libertine O"));
    face.setPixelSize(24);
    QGuiApplication::setFont(face);
    engine.addImportPath("qrc:/");
    // The engine owns the providers; both read the one pack.
    const QString pack = QStringLiteral(":/HumbleCrown/pictures.pack");
    engine.addImageProvider(QStringLiteral("icons"),
                            new Pictures(QStringLiteral(":/HumbleCrown/icons/"), pack));
    engine.addImageProvider(QStringLiteral("wood"),
                            new Pictures(QStringLiteral(":/HumbleCrown/qml/images/"), pack));
    qmlRegisterSingletonInstance<GameBridge>("HumbleCrown.Bridge", 1, 0, "Bridge", &bridge);
    qmlRegisterUncreatableType<NodeProxy>("HumbleCrown.Bridge", 1, 0, "NodeProxy",
                                          "node proxies come from Bridge.node(id)");
}

}  // namespace crown
