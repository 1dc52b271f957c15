// The bundled typefaces draw every letter of every interface language, and the generated
// pictures and sounds are all in the resources.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include "GameApp.h"
#include "Pictures.h"

namespace {

// One line of the sample file. The language serves as the label in failure messages, and the text
// is what the faces must draw.
struct Sample {
    QString language;
    QString text;
};

// Reads the samples as UTF-8, skipping empty lines and lines that start with '#'. A file that
// cannot be opened marks the test as failed and gives an empty list; a fatal assertion cannot be
// used here because the function returns a value.
std::vector<Sample> samples() {
    QFile f(QStringLiteral(CROWN_UI_TEST_DIR "/language_samples.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<Sample> out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        // The language is the part before the first tab. The text is the whole remainder, so
        // further tabs stay in it.
        out.push_back({line.section('\t', 0, 0), line.section('\t', 1)});
    }
    return out;
}

TEST(Fonts, EveryLanguageHasEveryGlyphInEveryBundledFace) {
    const auto lines = samples();
    // Fixes the number of languages, since a short or empty list would let the loops below pass
    // with little checked.
    ASSERT_EQ(lines.size(), 15u);
    int faces = 0;
    QDirIterator it(":/HumbleCrown/fonts");
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        // Loading the face straight from its bytes leaves the font database out, so no other face
        // can stand in for a missing letter.
        QRawFont raw(f.readAll(), 24);
        ASSERT_TRUE(raw.isValid()) << file.toStdString();
        ++faces;
        for (const Sample& s : lines) {
            QString missing;
            // Goes by code points rather than UTF-16 units, so a character stored as a surrogate
            // pair is looked up once and whole. Missing ones are gathered so that a failure names
            // them together.
            for (char32_t c : s.text.toUcs4()) {
                if (c != U' ' && !raw.supportsCharacter(c)) missing += QString::fromUcs4(&c, 1);
            }
            EXPECT_TRUE(missing.isEmpty())
                << file.toStdString() << " lacks, for " << s.language.toStdString() << ": "
                << missing.toStdString();
        }
    }
    // The loop above passes on an empty folder, so the faces met are counted.
    EXPECT_GE(faces, 2);
}

TEST(Fonts, SampleLinesRenderInTheGameFacesWithoutFallback) {
    // The bundled faces have to be registered before the family list is read, or the lookups below
    // would not find them.
    ASSERT_TRUE(crown::load_fonts());
    const QStringList families = QFontDatabase::families();
    for (const QString& family :
         {QStringLiteral("Linux Libertine O"), QStringLiteral("EB Garamond Lining")}) {
        ASSERT_TRUE(families.contains(family)) << family.toStdString();
        QFont font(family, 24);
        for (const Sample& s : samples()) {
            QTextLayout layout(s.text, font);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            // Only one line is created, so it is made far wider than the samples need; text that
            // wrapped would not be laid out or drawn.
            line.setLineWidth(4000);
            layout.endLayout();
            // Every run of glyphs must come from the face asked for, not a substitute.
            for (const QGlyphRun& run : layout.glyphRuns()) {
                EXPECT_EQ(run.rawFont().familyName(), family)
                    << s.language.toStdString() << " fell back to another face";
            }
            // The extra 20 pixels leave a margin of 10 on each side, matching the drawing offset
            // of 10.
            QImage img(static_cast<int>(line.naturalTextWidth()) + 20, 60, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setPen(Qt::black);
            layout.draw(&p, QPointF(10, 10));
            p.end();
            int ink = 0;
            for (int y = 0; y < img.height(); ++y) {
                // Adds 1 for each pixel darker than middle grey, so faint smoothing at the edges
                // of letters does not count.
                for (int x = 0; x < img.width(); ++x) ink += qGray(img.pixel(x, y)) < 128;
            }
            // Asks for more than four dark pixels per UTF-16 unit: a sample of 40 needs at least
            // 161.
            EXPECT_GT(ink, s.text.size() * 4) << s.language.toStdString() << " drew nothing";
        }
    }
}

TEST(Fonts, BothFacesDrawLiningFigures) {
    ASSERT_TRUE(crown::load_fonts());
    for (const QString& family :
         {QStringLiteral("Linux Libertine O"), QStringLiteral("EB Garamond Lining")}) {
        const QRawFont raw = QRawFont::fromFont(QFont(family, 48));
        ASSERT_TRUE(raw.isValid()) << family.toStdString();
        // Font matching quietly picks another family when the one asked for is absent, so the
        // measured face is checked by name first.
        ASSERT_EQ(raw.familyName(), family);
        auto top = [&raw](QChar c) {
            const auto glyphs = raw.glyphIndexesForString(QString(c));
            // Vertical positions grow downwards from the baseline, so the top of a letter is
            // negative and the sign is turned. A character without a glyph falls back to index 0.
            return -raw.boundingRect(glyphs.value(0)).top();  // height above the baseline
        };
        auto bottom = [&raw](QChar c) {
            return raw.boundingRect(raw.glyphIndexesForString(QString(c)).value(0)).bottom();
        };
        // A lining figure stands on the baseline and reaches about the capitals' height; an
        // old-style one keeps to the small letters' height or hangs below the line.
        const qreal between = (top('x') + top('H')) / 2;
        // The limit lies midway between the heights of 'x' and 'H'. If those were 20 and 30, a
        // digit would have to rise above 25, which one as tall as the small letters does not.
        for (QChar digit : QStringLiteral("0123456789")) {
            EXPECT_GT(top(digit), between)
                << family.toStdString() << " draws " << digit.toLatin1() << " old-style";
            // A positive bottom lies below the baseline. Up to a third of the descent is allowed
            // because round digits dip slightly under the line; with a descent of 12 the bottom
            // must stay under 4.
            EXPECT_LT(bottom(digit), raw.descent() / 3)
                << family.toStdString() << " hangs " << digit.toLatin1() << " below the line";
        }
    }
}

TEST(Resources, PicturesSoundsAndCreditsAreBundled) {
    const QStringList sounds = QDir(":/HumbleCrown/sounds").entryList();
    for (const char* clip : {"click", "menu", "arrow", "win", "lose", "newday", "afterwork",
                             "bow_loose", "bow_drawn", "hit_body", "hit_head", "music"}) {
        EXPECT_TRUE(sounds.contains(QString(clip) + ".wav")) << clip;
    }
    const QStringList icons = QDir(":/HumbleCrown/icons").entryList();
    EXPECT_GT(icons.size(), 200);
    for (const char* sprite :
         {"stat_health", "stat_glory", "stat_money", "menu_backdrop", "being_50", "goods_10",
          "city_11", "tech_14", "animal_11", "bow_5"}) {
        EXPECT_TRUE(icons.contains(QString(sprite) + ".svg")) << sprite;
    }
    QFile credits(":/HumbleCrown/CREDITS.txt");
    ASSERT_TRUE(credits.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(credits.readAll());
    EXPECT_TRUE(text.contains("CC BY 3.0"));
    EXPECT_TRUE(text.contains("Open Font License"));
}

TEST(Resources, TheWoodIsBundledDrawnAtTheDesignSizeAndTwiceIt) {
    // The pictures are the SVG's own pixels, as the game would draw it at start: at the design
    // size in the pack of the first screens' pictures, at twice it as a PNG.
    crown::Pictures wood(QStringLiteral(":/HumbleCrown/qml/images/"),
                         QStringLiteral(":/HumbleCrown/pictures.pack"));
    for (const int scale : {1, 2}) {
        const QSize size(540 * scale, 960 * scale);
        // At scale 1 the picture is requested through Pictures at 540x960, and at scale 2 the
        // stored PNG must already measure 1080x1920.
        const QImage drawn = scale == 1
                                 ? wood.requestImage(QStringLiteral("wood.svg"), nullptr, size)
                                 : QImage(QStringLiteral(":/HumbleCrown/qml/images/wood-2x.png"));
        ASSERT_FALSE(drawn.isNull()) << scale;
        EXPECT_EQ(drawn.size(), size);
        EXPECT_FALSE(drawn.hasAlphaChannel()) << "the planks cover the whole picture";
        QImageReader reader(QStringLiteral(":/HumbleCrown/qml/images/wood.svg"));
        reader.setScaledSize(drawn.size());
        const QImage svg = reader.read();
        ASSERT_FALSE(svg.isNull());
        // Image equality compares the format as well as the pixels. Only the SVG side is
        // converted, so the bundled picture must itself be in RGB32.
        EXPECT_EQ(svg.convertToFormat(QImage::Format_RGB32), drawn) << scale;
    }
}

TEST(Resources, PicturesOfTheFirstScreensArePackedAsQtWouldDrawThem) {
    // Every packed picture, and one the pack does not hold, is the SVG's own pixels at its size.
    crown::Pictures pictures(QStringLiteral(":/HumbleCrown/icons/"),
                             QStringLiteral(":/HumbleCrown/pictures.pack"));
    crown::Pictures woods(QStringLiteral(":/HumbleCrown/qml/images/"),
                          QStringLiteral(":/HumbleCrown/pictures.pack"));
    QFile list(QStringLiteral(CROWN_UI_TEST_DIR "/../../app/pictures.list"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(list.readAll()).split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#')) lines.append(line);
    }
    // Guards against a list that reads as empty or nearly so, which would leave the loop with
    // little to compare.
    EXPECT_GT(lines.size(), 30);
    lines.append(QStringLiteral("stat_health.svg 37x37"));
    for (const QString& line : lines) {
        const QStringList parts = line.split(' ');
        // A line is a file name and a size: "stat_health.svg 37x37" splits into the name and
        // "37x37", which becomes a QSize of 37 by 37.
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        const QStringList wh = parts[1].split('x');
        const QSize size(wh[0].toInt(), wh[1].toInt());
        QSize own;
        const bool wood = parts[0] == QLatin1String("wood.svg");
        // The second argument receives the SVG's natural size, not the size requested, and is
        // compared with the reader's before scaling is set. The wood lies in another folder, so it
        // needs its own Pictures.
        const QImage got = (wood ? woods : pictures).requestImage(parts[0], &own, size);
        QImageReader reader((wood ? ":/HumbleCrown/qml/images/" : ":/HumbleCrown/icons/") +
                            parts[0]);
        EXPECT_EQ(own, reader.size()) << line.toStdString();
        reader.setScaledSize(size);
        const QImage want = reader.read();
        ASSERT_FALSE(want.isNull()) << line.toStdString();
        // The result is brought to the reader's format first, so a mere difference of format does
        // not count as a difference of pixels.
        EXPECT_EQ(got.convertToFormat(want.format()), want) << line.toStdString();
    }
    EXPECT_TRUE(pictures.requestImage("no_such_picture.svg", nullptr, QSize(30, 30)).isNull());
}

TEST(Resources, PicturesAreDrawnForTheStartWindowInSteps) {
    // The stage's scale at start, rounded up to a half and at least 1.
    const struct {
        QSize window;
        double scale;
    } cases[] = {
        {{540, 960}, 1.0},    // the design size
        {{270, 480}, 1.0},    // smaller: never below the design size
        {{541, 962}, 1.5},    // a hair larger rounds up
        {{720, 1280}, 1.5},   // 1.33
        {{1080, 1920}, 2.0},  // exactly twice
        {{1080, 2340}, 2.0},  // a tall phone: the width decides
        {{2000, 960}, 1.0},   // a wide window: the height decides
        {{1440, 3200}, 3.0},  // 2.67
    };
    for (const auto& c : cases) {
        // Exact comparison works because multiples of a half have exact binary values.
        EXPECT_EQ(crown::raster_scale_for(c.window), c.scale)
            << c.window.width() << "x" << c.window.height();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The platform is chosen while the application object is constructed, so this must be set
    // before it. Offscreen lets the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts need a live QGuiApplication, so it stays in scope until the tests have finished.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
