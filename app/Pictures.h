#pragma once

#include <QByteArray>
#include <QHash>
#include <QQuickImageProvider>
#include <QString>

namespace crown {

// The game's pictures for QML, as "image://icons/<sprite>.svg" (and the wood behind the screens as
// "image://wood/wood.svg"): each is drawn from its SVG at the
// size asked for, the way Qt's own SVG reader draws it, unless the build drew it at that size
// already (the pictures of the first screens, packed raw): those are only copied out. Pictures
// drawn from their SVG are logged in the category "crown.pictures" (debug).
class Pictures : public QQuickImageProvider {
public:
    // Reads the index of the pack at `pack` (a resource; none is fine) and draws the rest from the
    // SVG files under `folder`.
    Pictures(QString folder, const QString& pack);

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;

    // The size a picture of size `own` is drawn at when `requested` is asked for, as Qt's SVG
    // reader scales it.
    static QSize draw_size(QSize own, QSize requested);

private:
    struct Packed {
        QSize own;
        int width = 0;
        int height = 0;
        bool opaque = false;
        const uchar* pixels = nullptr;
    };
    static QString key(const QString& name, QSize size);

    QString folder_;
    QByteArray pack_;
    QHash<QString, Packed> packed_;
};

// The pack of pictures drawn at build time: a list of sprites at their design sizes, each drawn
// at the sizes the raster scales give. The build tool and the game share this layout.
namespace picture_pack {
// "CRWNPIX1", the count, then per picture: the name's length and bytes (padded to 4), the SVG's
// own width and height, the drawn width and height, 1 when no pixel is see-through (else 0), and
// the offset of its pixels in the pack (premultiplied ARGB, 4 bytes a pixel, rows without
// padding); numbers are 32-bit little endian.
inline constexpr char kMagic[] = "CRWNPIX1";
}  // namespace picture_pack

}  // namespace crown
