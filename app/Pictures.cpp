/*
 * Serves QML image requests from two sources: pictures drawn ahead of time and held raw in a pack,
 * and SVG files drawn on demand. The constructor indexes the pack once into a hash keyed by name
 * and drawn size; requestImage looks there first and falls back to the SVG renderer. The index
 * holds bare pointers into pack_, so pack_ must stay unchanged for as long as the index is used.
 * Both paths report the SVG's own size, not the drawn one, through the size argument.
 */
#include "Pictures.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cstdint>
#include <cstring>
#include <utility>

namespace crown {

namespace {

// Pictures drawn from their SVG while the game runs, which the pack could have held.
Q_LOGGING_CATEGORY(lcPictures, "crown.pictures", QtWarningMsg)

std::uint32_t read_u32(const uchar* p) {
    // Put together byte by byte, so the result does not depend on the host's byte order and p
    // needs no alignment: the bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

}  // namespace

// Each early return keeps the entries indexed so far; a picture that did not get in is drawn from
// its SVG.
Pictures::Pictures(QString folder, const QString& pack)
    : QQuickImageProvider(QQuickImageProvider::Image), folder_(std::move(folder)) {
    const QResource resource(pack);
    if (!resource.isValid()) return;
    pack_ = resource.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                          static_cast<qsizetype>(resource.size()))
                : resource.uncompressedData();
    const auto* data = reinterpret_cast<const uchar*>(pack_.constData());
    const qsizetype size = pack_.size();
    // sizeof counts the literal's closing zero, which the pack does not hold: 9 - 1 = 8 bytes.
    const qsizetype magic = sizeof picture_pack::kMagic - 1;
    if (size < magic + 4 || std::memcmp(data, picture_pack::kMagic, magic) != 0) return;
    qsizetype at = magic;
    const std::uint32_t count = read_u32(data + at);
    at += 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (at + 4 > size) return;
        const std::uint32_t name_length = read_u32(data + at);
        at += 4;
        // Rounded up to a multiple of 4: a name of 9 bytes takes 12, one of 8 stays at 8.
        const qsizetype padded = (name_length + 3) / 4 * 4;
        // The 24 bytes are the six numbers after the name, checked here once for all the reads
        // below.
        if (at + padded + 24 > size) return;
        const QString name =
            QString::fromUtf8(reinterpret_cast<const char*>(data + at), name_length);
        at += padded;
        Packed p;
        p.own =
            QSize(static_cast<int>(read_u32(data + at)), static_cast<int>(read_u32(data + at + 4)));
        p.width = static_cast<int>(read_u32(data + at + 8));
        p.height = static_cast<int>(read_u32(data + at + 12));
        p.opaque = read_u32(data + at + 16) != 0;
        const std::uint32_t offset = read_u32(data + at + 20);
        at += 24;
        // The offset counts from the start of the pack; a picture of 100 x 50 takes 20000 bytes
        // from there.
        if (offset + qsizetype(p.width) * p.height * 4 > size) return;
        p.pixels = data + offset;
        packed_.insert(key(name, QSize(p.width, p.height)), p);
    }
}

// For example "a.svg" at 48 x 32 gives "a.svg@48x32". The constructor and requestImage must build
// the same text, so only an exact size is a hit.
QString Pictures::key(const QString& name, QSize size) {
    return name + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
           QString::number(size.height());
}

QSize Pictures::draw_size(QSize own, QSize requested) {
    // As Qt's reader scales a picture that scales: to the size asked for, or, with one side
    // asked for, to that side with the other in proportion.
    if ((requested.width() <= 0 && requested.height() <= 0) || own.isEmpty()) return own;
    if (requested.width() > 0 && requested.height() > 0) return requested;
    // A picture of 40 x 20 asked for with width 100 alone has the ratio 2.5 and comes out at 100 x
    // 50.
    const double ratio = requested.width() > 0 ? double(requested.width()) / own.width()
                                               : double(requested.height()) / own.height();
    return QSize(qRound(own.width() * ratio), qRound(own.height() * ratio));
}

QImage Pictures::requestImage(const QString& id, QSize* size, const QSize& requested) {
    // The pack holds pictures drawn for a given width and height.
    const auto it = requested.width() > 0 && requested.height() > 0
                        ? packed_.constFind(key(id, requested))
                        : packed_.constEnd();
    if (it != packed_.constEnd()) {
        if (size) *size = it->own;
        // A picture without see-through pixels is drawn faster as one.
        QImage image(it->width, it->height,
                     it->opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        // One copy is enough because both formats take 4 bytes a pixel, so QImage's rows have no
        // padding, just as in the pack.
        std::memcpy(image.bits(), it->pixels, std::size_t(it->width) * it->height * 4);
        return image;
    }
    QSvgRenderer svg(folder_ + id);
    if (!svg.isValid()) return QImage();
    qCDebug(lcPictures) << "drawn from its SVG:" << id << requested;
    const QSize target = draw_size(svg.defaultSize(), requested);
    if (size) *size = svg.defaultSize();
    // An SVG whose own size is empty ends here even when a full size was asked for, since
    // draw_size then returns the own size.
    if (target.isEmpty()) return QImage();
    // Drawn as Qt's own SVG reader draws it, so the pixels are the same.
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, which would show wherever the SVG paints nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(0, 0), target));
    painter.end();
    return image;
}

}  // namespace crown
