/*
 * Checks the icon generator from the inside out: list parsing, icon lookup, SVG text, generation
 * of a whole list, and last the command line entry `run` working on real files. The earlier groups
 * stay in memory and share one small JSON set, whose aliases cover chains, overrides, flips,
 * turns, a missing parent and a loop. The fixture at the end writes the same JSON to a scratch
 * folder and calls `run` in process with a string stream for its messages, so exit code, text and
 * files can be compared. Many expectations are exact strings, so rewording a message or changing
 * the SVG or resource list layout means editing them too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "IconGen.h"

namespace crown::icon_gen {
namespace {

namespace fs = std::filesystem;

// A tiny icon set shaped like the game-icons package.
constexpr const char* kIconsJson = R"({
  "prefix": "test",
  "width": 512,
  "height": 512,
  "icons": {
    "dot":   {"body": "<path fill=\"currentColor\" d=\"M1 1h2\"/>"},
    "ring":  {"body": "<path fill=\"currentColor\" d=\"M0 0\"/><path stroke=\"currentColor\" d=\"M2 2\"/>"},
    "wide":  {"body": "<path fill=\"currentColor\" d=\"M3 3\"/>", "width": 640, "height": 480},
    "inked": {"body": "<circle fill=\"#000\" r=\"4\"/>"}
  },
  "aliases": {
    "spot":     {"parent": "dot"},
    "spot-too": {"parent": "spot"},
    "tall":     {"parent": "wide", "height": 500},
    "mirror":   {"parent": "wide", "hFlip": true},
    "turned":   {"parent": "wide", "rotate": 1},
    "orphan":   {"parent": "nowhere"},
    "loop-a":   {"parent": "loop-b"},
    "loop-b":   {"parent": "loop-a"}
  }
})";

IconSet test_set() {
    return IconSet::from_json(kIconsJson);
}

TEST(IconListParse, ReadsSpritesSkippingCommentsAndBlankLines) {
    ParsedList list = parse_list(
        "# stats\n"
        "\n"
        "stat_health\tdot\t#D4A546\ta red heart\n"
        "   \t \n"
        "  # an indented comment\n"
        "ui_ok\tspot\t#f7e4cc\r\n"
        "last_1\tring\t#000000");
    // The streamed message is evaluated only when the assertion fails, so errors[0] is not touched
    // on an empty vector.
    ASSERT_TRUE(list.errors.empty()) << list.errors[0].message;
    ASSERT_EQ(list.sprites.size(), 3u);
    EXPECT_EQ(list.sprites[0].line, 3);
    EXPECT_EQ(list.sprites[0].id, "stat_health");
    EXPECT_EQ(list.sprites[0].icon, "dot");
    EXPECT_EQ(list.sprites[0].colour, "#d4a546");  // written in lower case
    EXPECT_EQ(list.sprites[0].note, "a red heart");
    EXPECT_EQ(list.sprites[1].line, 6);
    EXPECT_EQ(list.sprites[1].colour, "#f7e4cc");  // the carriage return is not part of it
    EXPECT_EQ(list.sprites[1].note, "");
    EXPECT_EQ(list.sprites[2].id, "last_1");
}

TEST(IconListParse, ReportsEveryBadLineWithItsNumber) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Only the telling part of each message is listed, since it is matched as a substring. A
    // trailing tab still opens a field: "a\tdot\t" has three fields with an empty colour, while
    // "only_two\tdot" has two. The id "stat " with its space shows that ids are not trimmed before
    // they are checked.
    const Case cases[] = {
        {"only_two\tdot", "found 2 fields"},
        {"stat_a dot #ffffff", "found 1 field (columns are separated by tabs)"},
        {"a\tdot\t#ffffff\tnote\textra", "found 5 fields"},
        {"\tdot\t#ffffff", "the sprite id is empty"},
        {"Stat\tdot\t#ffffff", "sprite id 'Stat' may only use a-z, 0-9 and _"},
        {"stat-a\tdot\t#ffffff", "sprite id 'stat-a' may only use a-z, 0-9 and _"},
        {"stat \tdot\t#ffffff", "sprite id 'stat ' may only use a-z, 0-9 and _"},
        {"a\t\t#ffffff", "the icon name is empty"},
        {"a\tdot\tffffff", "bad colour 'ffffff' (expected #rrggbb)"},
        {"a\tdot\t#fff", "bad colour '#fff' (expected #rrggbb)"},
        {"a\tdot\t#ffffff00", "bad colour '#ffffff00' (expected #rrggbb)"},
        {"a\tdot\t#gg0000", "bad colour '#gg0000' (expected #rrggbb)"},
        {"a\tdot\t", "bad colour '' (expected #rrggbb)"},
    };
    for (const Case& c : cases) {
        ParsedList list = parse_list(std::string("good\tdot\t#ffffff\n") + c.line + "\n");
        ASSERT_EQ(list.errors.size(), 1u) << c.line;
        EXPECT_EQ(list.errors[0].line, 2) << c.line;
        EXPECT_NE(list.errors[0].message.find(c.message), std::string::npos)
            << c.line << " -> " << list.errors[0].message;
        EXPECT_EQ(list.sprites.size(), 1u) << "the good line still parses: " << c.line;
    }
}

TEST(IconListParse, DuplicateIdPointsAtTheFirstOne) {
    ParsedList list = parse_list("a\tdot\t#ffffff\nb\tdot\t#ffffff\n\na\tring\t#000000\n");
    ASSERT_EQ(list.errors.size(), 1u);
    EXPECT_EQ(list.errors[0].line, 4);
    EXPECT_EQ(list.errors[0].message, "duplicate sprite id 'a' (first on line 1)");
}

TEST(IconSetLookup, FollowsAliasesAndTakesTheViewBoxFromIconOrSet) {
    IconSet set = test_set();
    // dot, ring, wide and inked; the eight aliases are not counted.
    EXPECT_EQ(set.size(), 4u);

    struct Case {
        const char* name;
        double width, height;
        const char* body_has;
    };
    const Case cases[] = {
        {"dot", 512, 512, "M1 1h2"},       // the set's default size
        {"wide", 640, 480, "M3 3"},        // the icon's own size
        {"spot", 512, 512, "M1 1h2"},      // an alias
        {"spot-too", 512, 512, "M1 1h2"},  // an alias of an alias
        {"tall", 640, 500, "M3 3"},        // an alias overriding one value
    };
    for (const Case& c : cases) {
        std::optional<Icon> icon = set.find(c.name);
        ASSERT_TRUE(icon) << c.name;
        // Exact comparison of doubles works here because these whole numbers have exact
        // representations.
        EXPECT_EQ(icon->width, c.width) << c.name;
        EXPECT_EQ(icon->height, c.height) << c.name;
        EXPECT_NE(icon->body.find(c.body_has), std::string::npos) << c.name;
    }
    // 'orphan' names a parent that is not in the set, and loop-a leads to loop-b and back, so the
    // lookup has to notice the cycle to return at all. 'Dot' shows that names are case-sensitive.
    for (const char* missing : {"nothing", "orphan", "loop-a", "Dot", ""}) {
        EXPECT_FALSE(set.find(missing)) << missing;
    }
}

TEST(IconSetLookup, AliasFlipsAndTurnsBecomeATransform) {
    IconSet set = test_set();
    std::optional<Icon> mirror = set.find("mirror");
    ASSERT_TRUE(mirror);
    // The scale is applied first and moves the drawing to x = -640..0; the translation by the
    // width brings it back into the view box. A point at x = 10 goes to -10 and then to 630.
    EXPECT_EQ(mirror->body,
              "<g transform=\"translate(640 0) scale(-1 1)\"><path fill=\"currentColor\" "
              "d=\"M3 3\"/></g>");
    std::optional<Icon> turned = set.find("turned");
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->width, 480);  // a quarter turn swaps the sides
    EXPECT_EQ(turned->height, 640);
    // Turning about (240, 240), half the old height on both axes, sends (x, y) to (480 - y, x), so
    // the 640 by 480 box lands exactly on 0..480 by 0..640 with no further shift. rfind from
    // position 0 tests that the body starts with this text.
    EXPECT_EQ(turned->body.rfind("<g transform=\"rotate(90 240 240)\">", 0), 0u) << turned->body;
}

// Covers text that is not JSON, a wrong top-level type, missing or mistyped "icons", an icon
// without a body, a width that is not a number and an alias without a parent. An exception type
// not derived from std::runtime_error fails the test, so errors from a JSON parser must not escape
// in another form.
TEST(IconSetLookup, RejectsDocumentsThatAreNoIconSet) {
    for (const char* text : {"", "{", "[1, 2]", "{\"aliases\": {}}", "{\"icons\": []}",
                             "{\"icons\": {\"a\": {\"width\": 3}}}",
                             "{\"icons\": {\"a\": {\"body\": \"\", \"width\": \"wide\"}}}",
                             "{\"icons\": {}, \"aliases\": {\"a\": {}}}"}) {
        EXPECT_THROW(IconSet::from_json(text), std::runtime_error) << text;
    }
}

TEST(IconSvg, IsAStandaloneDocumentWithTheColourInPlaceOfCurrentColor) {
    IconSet set = test_set();
    // 'ring' uses currentColor twice, in a fill and in a stroke, so replacing just the first one
    // would fail. The full text also pins sizes printed without decimals and the final newline.
    EXPECT_EQ(render_svg(*set.find("ring"), "#d4a546"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" "
              "viewBox=\"0 0 512 512\"><path fill=\"#d4a546\" d=\"M0 0\"/><path "
              "stroke=\"#d4a546\" d=\"M2 2\"/></svg>\n");
    EXPECT_NE(render_svg(*set.find("wide"), "#000000").find("viewBox=\"0 0 640 480\""),
              std::string::npos);
    // A body drawn in fixed colours keeps them.
    EXPECT_NE(render_svg(*set.find("inked"), "#ffffff").find("fill=\"#000\""), std::string::npos);
}

TEST(IconGenerate, AnyBadLineMeansNoFilesAtAll) {
    IconSet set = test_set();
    Generated good = generate(set, "a\tdot\t#112233\nb\tspot-too\t#445566\tnote\n");
    ASSERT_TRUE(good.errors.empty());
    ASSERT_EQ(good.files.size(), 2u);
    EXPECT_EQ(good.files[0].name, "a.svg");
    EXPECT_EQ(good.files[1].name, "b.svg");
    EXPECT_NE(good.files[1].content.find("fill=\"#445566\""), std::string::npos);

    Generated bad = generate(set, "a\tdot\t#112233\nb\tnope\t#445566\nc\tdot\tred\n");
    EXPECT_TRUE(bad.files.empty());
    ASSERT_EQ(bad.errors.size(), 2u);
    EXPECT_EQ(bad.errors[0].line, 2);
    EXPECT_EQ(bad.errors[0].message, "unknown icon 'nope'");
    EXPECT_EQ(bad.errors[1].line, 3);

    // A list with no sprites counts as an error, not as a success with nothing to write.
    Generated empty = generate(set, "# nothing yet\n");
    EXPECT_TRUE(empty.files.empty());
    ASSERT_EQ(empty.errors.size(), 1u);
}

// A scratch folder with the fixture icon set, removed after the test.
class IconGenRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests that run at the same time out of each other's
        // folders. Leftovers under the same name are cleared before the folder is made.
        dir_ = fs::temp_directory_path() /
               ("icon_gen_test_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write("icons.json", kIconsJson);
    }
    // Also runs after a failed ASSERT in the test body, so the folder does not outlive a failing
    // test.
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& name, const std::string& text) {
        // Binary mode keeps line endings as given. The temporary stream closes at the end of the
        // statement, so the text is on disk before the tool reads it.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // A file that cannot be opened gives an empty string, so a missing output shows up as a
    // content mismatch.
    std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string path(const std::string& name) { return (dir_ / name).string(); }
    int run_tool(std::vector<std::string> args) {
        // Drops the messages of an earlier run, as some tests call the tool more than once.
        err_.str("");
        return run(args, err_);
    }

    fs::path dir_;
    std::ostringstream err_;
};

TEST_F(IconGenRun, WritesOneSvgPerSpriteAndTheResourceList) {
    write("icons.list", "# two sprites\nstat_a\tdot\t#112233\nstat_b\ttall\t#445566\tnote\n");
    // Neither out nor out/icons exists yet, so the tool has to create both levels.
    ASSERT_EQ(run_tool({path("icons.json"), path("icons.list"), path("out/icons"), "--qrc",
                        path("out/icons.qrc"), "--prefix", "/Game/icons"}),
              0)
        << err_.str();
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(read(dir_ / "out/icons/stat_a.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" "
              "viewBox=\"0 0 512 512\"><path fill=\"#112233\" d=\"M1 1h2\"/></svg>\n");
    EXPECT_NE(read(dir_ / "out/icons/stat_b.svg").find("viewBox=\"0 0 640 500\""),
              std::string::npos);
    // File paths are relative to the folder of the .qrc file: out/icons/stat_a.svg seen from out/
    // becomes icons/stat_a.svg. The alias drops the folder, so the resource is reached as
    // :/Game/icons/stat_a.svg.
    EXPECT_EQ(read(dir_ / "out/icons.qrc"),
              "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/Game/icons\">\n"
              "  <file alias=\"stat_a.svg\">icons/stat_a.svg</file>\n"
              "  <file alias=\"stat_b.svg\">icons/stat_b.svg</file>\n"
              "</qresource>\n</RCC>\n");
    // Nothing but the pictures is left in the folder.
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_ / "out/icons")) ++count;
    EXPECT_EQ(count, 2);
}

TEST_F(IconGenRun, ReportsListFileAndLineAndLeavesEarlierOutputAlone) {
    write("icons.list", "stat_a\tdot\t#112233\n");
    ASSERT_EQ(run_tool({path("icons.json"), path("icons.list"), path("out")}), 0) << err_.str();
    const std::string before = read(dir_ / "out/stat_a.svg");

    write("icons.list",
          "stat_a\tdot\t#abcdef\n"
          "stat_b\tno-such-icon\t#445566\n"
          "stat_a\tring\t#445566\n"
          "Stat_C\tdot\t#445566\n"
          "stat_d\tdot\t445566\n"
          "stat_e dot #445566\n");
    EXPECT_EQ(run_tool({path("icons.json"), path("icons.list"), path("out")}), 1);
    const std::string list = path("icons.list");
    EXPECT_EQ(err_.str(), list + ":2: unknown icon 'no-such-icon'\n" + list +
                              ":3: duplicate sprite id 'stat_a' (first on line 1)\n" + list +
                              ":4: sprite id 'Stat_C' may only use a-z, 0-9 and _\n" + list +
                              ":5: bad colour '445566' (expected #rrggbb)\n" + list +
                              ":6: expected sprite_id<TAB>icon_name<TAB>#rrggbb[<TAB>note], found "
                              "1 field (columns are separated by tabs)\n");
    EXPECT_EQ(read(dir_ / "out/stat_a.svg"), before);  // the good first line was not written
    EXPECT_FALSE(fs::exists(dir_ / "out/stat_b.svg"));
}

TEST_F(IconGenRun, UnusableInputsFailWithTheFileNamed) {
    // The list itself is good, so each case fails only for the reason in its own arguments.
    write("icons.list", "stat_a\tdot\t#112233\n");
    write("broken.json", "{\"icons\": ");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{path("missing.json"), path("icons.list"), path("out")},
         path("missing.json") + ": cannot read the icon set"},
        {{path("broken.json"), path("icons.list"), path("out")},
         path("broken.json") + ": not valid JSON"},
        {{path("icons.json"), path("missing.list"), path("out")},
         path("missing.list") + ": cannot read the list"},
        {{path("icons.json"), path("icons.list")}, "usage: icon-gen"},
        {{path("icons.json"), path("icons.list"), path("out"), "--qrc"}, "--qrc needs a value"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run_tool(c.args), 1) << c.message;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    }
    // One check after the loop covers all the cases, since they share the same scratch folder. The
    // last one has valid inputs and only lacks the value for --qrc, so arguments must be checked
    // before anything is written.
    EXPECT_FALSE(fs::exists(dir_ / "out"));
}

}  // namespace
}  // namespace crown::icon_gen
