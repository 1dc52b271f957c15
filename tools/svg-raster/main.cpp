// Draws SVG pictures at build time, so that the pictures the game shows at start are copied or
// decoded, not drawn, while it starts: one picture into a PNG or PPM (by the name's ending) of the
// given size, or a list of pictures at given sizes into one pack of raw pixels.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Drawn the way the game's image loader draws an SVG, so the pixels are the same.
QImage draw(QSvgRenderer& svg, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

// No see-through pixel: kept without alpha, which is smaller and drawn faster.
bool opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255) return false;
        }
    }
    return true;
}

void put_u32(QByteArray& out, std::uint32_t v) {
    const char bytes[4] = {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff),
                           char(v >> 24 & 0xff)};
    out.append(bytes, 4);
}

// The list names a picture and the size it is drawn at on each line ("stat_health.svg 38x38");
// "#" starts a comment. The pack's layout is read by the game (app/Pictures.h).
int pack(const char* list_path, const QStringList& folders, const char* out_path) {
    QFile list(QString::fromLocal8Bit(list_path));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "svg-raster: cannot read %s\n", list_path);
        return 1;
    }
    struct Entry {
        QByteArray name;
        QSize own;
        QImage image;
    };
    std::vector<Entry> entries;
    const QRegularExpression line_form(QStringLiteral("^([a-z0-9_]+\\.svg)\\s+(\\d+)x(\\d+)$"));
    int number = 0;
    while (!list.atEnd()) {
        ++number;
        QString line = QString::fromUtf8(list.readLine());
        line = line.left(line.indexOf(QLatin1Char('#'))).trimmed();
        if (line.isEmpty()) continue;
        const auto m = line_form.match(line);
        if (!m.hasMatch()) {
            std::fprintf(stderr, "%s:%d: want \"name.svg WIDTHxHEIGHT\"\n", list_path, number);
            return 1;
        }
        // The first folder that holds the picture.
        QString file;
        for (const QString& folder : folders) {
            file = folder + m.captured(1);
            if (QFile::exists(file)) break;
        }
        QSvgRenderer svg(file);
        const int width = m.captured(2).toInt();
        const int height = m.captured(3).toInt();
        if (!svg.isValid() || width <= 0 || height <= 0 || width > 4096 || height > 4096) {
            std::fprintf(stderr, "%s:%d: cannot draw %s at %dx%d\n", list_path, number,
                         qPrintable(m.captured(1)), width, height);
            return 1;
        }
        entries.push_back({m.captured(1).toUtf8(), svg.defaultSize(), draw(svg, width, height)});
    }
    QByteArray index("CRWNPIX1");
    put_u32(index, std::uint32_t(entries.size()));
    std::size_t index_size = index.size();
    for (const Entry& e : entries) index_size += 4 + (e.name.size() + 3) / 4 * 4 + 24;
    std::uint32_t offset = std::uint32_t(index_size);
    QByteArray pixels;
    for (const Entry& e : entries) {
        put_u32(index, std::uint32_t(e.name.size()));
        QByteArray name = e.name;
        name.append(QByteArray((4 - name.size() % 4) % 4, '\0'));
        index.append(name);
        put_u32(index, std::uint32_t(e.own.width()));
        put_u32(index, std::uint32_t(e.own.height()));
        put_u32(index, std::uint32_t(e.image.width()));
        put_u32(index, std::uint32_t(e.image.height()));
        put_u32(index, opaque(e.image) ? 1 : 0);
        put_u32(index, offset);
        for (int y = 0; y < e.image.height(); ++y) {
            pixels.append(reinterpret_cast<const char*>(e.image.constScanLine(y)),
                          e.image.width() * 4);
        }
        offset += std::uint32_t(e.image.width()) * e.image.height() * 4;
    }
    QFile out(QString::fromLocal8Bit(out_path));
    if (!out.open(QIODevice::WriteOnly) || out.write(index) != index.size() ||
        out.write(pixels) != pixels.size()) {
        std::fprintf(stderr, "svg-raster: cannot write %s\n", out_path);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool packing = argc >= 5 && std::string_view(argv[1]) == "--pack";
    if (argc != 5 && !packing) {
        std::fprintf(stderr,
                     "usage: svg-raster IN.svg OUT.png|OUT.ppm WIDTH HEIGHT\n"
                     "       svg-raster --pack LIST OUT.pack SVG_FOLDER...\n");
        return 1;
    }
    // No window is opened: the build machine needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (packing) {
        QStringList folders;
        for (int i = 4; i < argc; ++i) folders.append(QString::fromLocal8Bit(argv[i]) + '/');
        return pack(argv[2], folders, argv[3]);
    }
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "svg-raster: cannot draw %s at %dx%d\n", argv[1], width, height);
        return 1;
    }
    QImage image = draw(svg, width, height);
    if (opaque(image)) image = image.convertToFormat(QImage::Format_RGB32);
    if (!image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "svg-raster: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
