/*
 * Runs the script runner and the resource checker inside the test process and compares their
 * printed text and status exactly. Scripts play against a fresh in-memory world that has just
 * enough files to start. The resource checks work on real folders under the temporary directory,
 * named by process id so that runs side by side do not meet, and removed at the end. The last test
 * also holds the game's own start to the same findings as the checker.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AssetCheck.h"
#include "ScriptRunner.h"
#include "TestWorld.h"

namespace crown {
namespace {

// What a script prints on standard output and standard error, and its status.
struct ScriptRun {
    std::string out, err;
    int status;
};

// Every call builds its own world, so no preference or scene carries over from one script to the
// next. The files go in before Start, which depends on them. The "s" is the script name that leads
// each error line. The start is checked with EXPECT because ASSERT cannot be used in a function
// that returns a value.
ScriptRun run_script(const std::string& script) {
    TestWorld w;
    w.put_playable_files();
    EXPECT_TRUE(w.process->Start());
    std::ostringstream out, err;
    std::istringstream in(script);
    ScriptRunner runner(*w.process, out);
    int status = runner.RunAll(in, "s", err);
    return {out.str(), err.str(), status};
}

TEST(ScriptRunner, BadLinesNameTheirLine) {
    const struct {
        const char* script;
        const char* err;
    } cases[] = {
        {"scene\nfly away\n", "s:2: unknown command 'fly'\n"},
        {"click menu/nothing\n", "s:1: no node 'menu/nothing'\n"},
        {"\n# note\nclick\n", "s:3: click: missing node id\n"},
        {"frame soon\n", "s:1: frame: 'soon' is not a number\n"},
        {"frame -1\n", "s:1: frame: seconds must be between 0 and 10000000\n"},
        {"setpref k number 5\n", "s:1: setpref: type must be int, float or text, not 'number'\n"},
        {"setpref k int 5x\n", "s:1: setpref: '5x' is not a whole number\n"},
        {"print menu/title extra\n", "s:1: print: unexpected 'extra'\n"},
        {"choose menu/title 1\n", "s:1: node 'menu/title' is a label, not a dropdown\n"},
        {"lockstore\n", "s:1: lockstore: there is no save store file (use --prefs)\n"},
        {"unlockstore\n", "s:1: unlockstore: the save store is not held\n"},
    };
    for (const auto& c : cases) {
        ScriptRun r = run_script(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
    }
}

TEST(ScriptRunner, RefusesATabWhileTheSettingsAreOpen) {
    ScriptRun r = run_script(
        "click menu/new_game_button\nclick menu/newgame_sure/yes\n"
        "type menu/newgame_panel/name_input Ada\nclick menu/newgame_panel/begin\nframe 0.1\n"
        "click game/player/settings_button\nprint game/tabs/being\nclick game/tabs/being\n");
    // The refused click is the eighth line. What the seventh line printed is kept, so a failing
    // script still shows its output up to that point.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "game/tabs/being = disabled\n");
    EXPECT_EQ(r.err, "s:8: click: 'game/tabs/being' cannot be tapped (disabled)\n");
}

TEST(ScriptRunner, PrintsNodesAndPrefs) {
    ScriptRun r = run_script(
        "setpref name text Edda\\nof the hills\n"
        "setpref sound_mix float 1\n"
        "pref name\npref sound_mix\npref amount_money\n"
        "print menu/new_game_button\nactive menu/title\nnodes menu/new_game\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The script holds a single backslash followed by an n. It is stored as those two characters,
    // and pref doubles the backslash when printing so that it cannot be taken for a line break.
    // The nodes command matches by the start of the id: "menu/new_game" finds the button and its
    // label but not "menu/newgame_panel".
    EXPECT_EQ(r.out,
              "name = Edda\\\\nof the hills\n"
              "sound_mix = 1\n"
              "amount_money = (absent)\n"
              "menu/new_game_button = enabled\n"
              "menu/title = true\n"
              "menu/new_game_button button\n"
              "menu/new_game_button/text label\n");
}

TEST(CheckAssets, ReportsEachProblemByFileAndLine) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("crown_assets_" + std::to_string(getpid()));
    // Only these two language folders exist, so the tables kept per language are reported missing
    // twice and the shared ones once.
    fs::create_directories(root / "localization" / "English");
    fs::create_directories(root / "localization" / "Ukrainian");
    // The unnamed stream closes at the end of its statement, so the text is on disk before the
    // check reads it. The byte-order mark below is a literal of its own because the "a" after it
    // would otherwise be read as another hexadecimal digit.
    std::ofstream(root / "localization" / "English" / "English.txt") << "a\t1\nb\t2\na\t3\n";
    // Saved with a byte-order mark, which the game does not see.
    std::ofstream(root / "localization" / "Ukrainian" / "Ukrainian.txt") << "\xEF\xBB\xBF"
                                                                            "a=1\n";
    std::ostringstream out, err;
    EXPECT_EQ(check_assets(root.string(), out, err), 1);
    const std::string e = fs::path(root / "localization").string();
    EXPECT_EQ(err.str(),
              e + "/English/English.txt:3: key 'a' is already defined\n" + e +
                  "/Ukrainian/Ukrainian.txt:0: key 'b' is missing (English has it)\n" +
                  root.string() + "/tables/BP_Numbers.txt:0: the shop's table is missing\n" + e +
                  "/English/BP_NameDes.txt:0: the shop's table is missing\n" + e +
                  "/Ukrainian/BP_NameDes.txt:0: the shop's table is missing\n" + root.string() +
                  "/tables/Trade_Data.txt:0: the market's table is missing\n" + e +
                  "/English/Events_Only.txt:0: the event table is missing\n" + e +
                  "/Ukrainian/Events_Only.txt:0: the event table is missing\n" + root.string() +
                  "/tables/Battle_Cards.txt:0: the battle cards table is missing\n" +
                  root.string() +
                  "/tables/Battle_Prise.txt:0: the battle prize table is missing\n" + e +
                  "/English/History_Battle.txt:0: the battle story table is missing\n" + e +
                  "/Ukrainian/History_Battle.txt:0: the battle story table is missing\n"
                  "assets: 12 problem(s)\n");
    // A folder that does not exist is a failure too, not an empty success.
    EXPECT_EQ(check_assets((root / "nowhere").string(), out, err), 1);
    fs::remove_all(root);

    // The game's own resources are clean.
    std::ostringstream ok_out, ok_err;
    EXPECT_EQ(check_assets(CROWN_TEST_ASSETS, ok_out, ok_err), 0) << ok_err.str();
}

TEST(CheckAssets, APipeOrAFolderInPlaceOfAFileIsNamedAndNothingStarts) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("crown_special_" + std::to_string(getpid()));
    // Clears what an earlier run with the same process id may have left, since copying over
    // existing files is an error.
    fs::remove_all(root);
    fs::copy(CROWN_TEST_ASSETS, root, fs::copy_options::recursive);
    const fs::path pipe = root / "localization" / "Russian" / "Russian.txt";
    // mkfifo fails when the name is taken, so the real file has to go first.
    fs::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // nothing ever writes: a read would wait for good
    fs::remove(root / "tables" / "BP_Numbers.txt");
    fs::create_directory(root / "tables" / "BP_Numbers.txt");
    const std::string problems = pipe.string() + ":0: not a regular file (a pipe)\n" +
                                 (root / "tables" / "BP_Numbers.txt").string() +
                                 ":0: not a regular file (a folder)\n";

    std::ostringstream out, err;
    // The kind of file has to be looked at before it is opened, or this call would hang on the
    // pipe.
    EXPECT_EQ(check_assets(root.string(), out, err), 1);
    EXPECT_EQ(err.str(), problems + "assets: 2 problem(s)\n");

    Services services;
    services.resources = std::make_unique<FolderTextResources>(root);
    Process process(std::move(services), register_scenes);
    // Start refuses on the same two problems, in the same order and wording as the checker but
    // without the closing count, and leaves no scene behind.
    EXPECT_FALSE(process.Start());
    EXPECT_EQ(process.scene(), nullptr);
    std::string said;
    for (const std::string& line : process.start_problems()) said += line + "\n";
    EXPECT_EQ(said, problems);
    fs::remove_all(root);
}

}  // namespace
}  // namespace crown
