// Draws an SVG picture into a PNG or PPM (by the name's ending) of the given size at build time,
// so that a large picture the game shows at start is decoded, not drawn, while the game starts.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: svg-raster IN.svg OUT.png|OUT.ppm WIDTH HEIGHT\n");
        return 1;
    }
    // No window is opened: the build machine needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "svg-raster: cannot draw %s at %dx%d\n", argv[1], width, height);
        return 1;
    }
    // Drawn the way the game's image loader draws an SVG, so the pixels are the same.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    // A picture with no see-through pixel is kept without alpha: smaller, and drawn faster.
    bool opaque = true;
    for (int y = 0; y < height && opaque; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width && opaque; ++x) opaque = qAlpha(line[x]) == 255;
    }
    if (opaque) image = image.convertToFormat(QImage::Format_RGB32);
    if (!image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "svg-raster: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
