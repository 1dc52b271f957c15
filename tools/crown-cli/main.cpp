// crown-cli: plays scripted taps and frames against the real scenes, headless.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "AssetCheck.h"
#include "ScriptRunner.h"
#include "Simulate.h"
#include "engine/Process.h"
#include "platform/Box2dPhysics2D.h"
#include "platform/SimulatedAdsSdk.h"
#include "scenes/Scenes.h"
#include "store/SqlitePrefStore.h"

namespace {

// The exit statuses come from several places: 1 from usage_error and the early returns, 2 from
// RunAll, 3 from the last catch in main and 4 from the check after the final save. Keep the text
// in step with them and with the option loop.
const char* kUsage =
    "usage: crown-cli [--prefs FILE | --memory] [--seed N] [--assets DIR] [ADS OPTIONS]\n"
    "                 [SCRIPT | -]\n"
    "       crown-cli [--assets DIR] --check-assets\n"
    "       crown-cli simulate [--strategy NAME] [--days N] [--seed S] [--csv FILE]\n"
    "                          (see crown-cli simulate --help)\n"
    "\n"
    "Runs a script of taps and frames against the game's scenes, without a window.\n"
    "\n"
    "options:\n"
    "  --prefs FILE    keep the game in this SQLite save store (created when missing)\n"
    "  --memory        keep the game in memory only (the default)\n"
    "  --seed N        seed of the random numbers (default 1)\n"
    "  --assets DIR    folder of the text resources (default: the source tree's assets)\n"
    "  --check-assets  parse every resource and report problems as file:line: what\n"
    "  --verbose       show the debug log on standard error\n"
    "  --ads-game-id ID       the advertising account's game id (default: the game's own)\n"
    "  --ads-test-mode on|off test advertisements only (default on)\n"
    "  --ads-failure none|init|load|show   make that step of the advertising service fail\n"
    "  --help          show this text\n"
    "\n"
    "script commands, one per line ('#' starts a comment line):\n"
    "  click ID                 tap a button\n"
    "  tap PARENT TEXT          tap the button under PARENT whose caption reads TEXT\n"
    "  type ID TEXT             select an input field, set its text, end editing\n"
    "  slider ID VALUE          move a slider\n"
    "  choose ID INDEX          pick a drop-down option\n"
    "  frame SECONDS            advance time at 60 frames a second\n"
    "  pointer X Y              move the finger or mouse (screen pixels from the bottom left\n"
    "                           of a 1080x1920 screen)\n"
    "  press [X Y]              put one finger down (where it is, or at X Y)\n"
    "  release                  lift the finger\n"
    "  print ID                 print 'ID = text' (a label's or field's text, a value)\n"
    "  active ID                print 'ID = true' when the node is shown\n"
    "  pref KEY                 print 'KEY = value' from the save store\n"
    "  setpref KEY int|float|text VALUE   write a key to the save store\n"
    "  scene                    print the name of the scene in play\n"
    "  nodes [PREFIX]           list the node ids (and kinds) that start with PREFIX\n"
    "  lockstore                hold the save store's write lock as another program would\n"
    "  unlockstore              let it go again\n"
    "\n"
    "exit status: 0 done, 1 bad options or unusable files, 2 a script line failed,\n"
    "             3 an internal error, 4 the game could not be saved (a commit failed)\n";

// Returns the exit status so that callers can report and leave in one statement.
int usage_error(const std::string& message) {
    std::cerr << "crown-cli: " << message << "\n"
              << "try 'crown-cli --help'\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string prefs_path;
    bool memory = false;
    bool check_assets = false;
    bool verbose = false;
    unsigned long long seed = 1;
    std::string assets = CROWN_DEFAULT_ASSETS;
    std::string script;
    crown::AdsSettings ads_settings;
    crown::SimulatedAdsSdk::Options ads_options;

    // Recognised only as the first argument, before the options are read, so simulate gets the
    // built-in assets folder and parses everything after its own name itself.
    if (argc > 1 && std::strcmp(argv[1], "simulate") == 0) {
        return crown::run_simulate(argc - 2, argv + 2, assets, std::cout, std::cerr);
    }
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and steps i past it. The text passed in completes the message,
        // as in "--prefs needs a file".
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(a + " needs " + what);
            return argv[++i];
        };
        try {
            if (a == "--help" || a == "-h") {
                std::cout << kUsage;
                return 0;
            } else if (a == "--prefs") {
                prefs_path = value("a file");
            } else if (a == "--memory") {
                memory = true;
            } else if (a == "--seed") {
                std::string s = value("a number");
                std::size_t used = 0;
                seed = std::stoull(s, &used);
                // std::stoull stops at the first character it cannot use, so "12x" reads 2 of 3
                // characters and is refused here. Text without a number, or a number too large,
                // makes it throw, which the handlers below turn into usage errors.
                if (used != s.size()) throw std::invalid_argument("bad seed '" + s + "'");
            } else if (a == "--assets") {
                assets = value("a folder");
            } else if (a == "--check-assets") {
                check_assets = true;
            } else if (a == "--verbose") {
                verbose = true;
            } else if (a == "--ads-game-id") {
                ads_settings.game_id = value("an id");
            } else if (a == "--ads-test-mode") {
                const std::string v = value("on or off");
                if (v != "on" && v != "off") throw std::invalid_argument(a + " takes on or off");
                ads_settings.test_mode = v == "on";
            } else if (a == "--ads-failure") {
                const std::string v = value("none, init, load or show");
                const auto failure = crown::parse_ads_failure(v);
                if (!failure) throw std::invalid_argument("unknown ads failure '" + v + "'");
                ads_options.failure = *failure;
            } else if (a == "-" || a.rfind("-", 0) != 0) {
                if (!script.empty()) return usage_error("only one script may be given");
                script = a;
            } else {
                return usage_error("unknown option '" + a + "'");
            }
        } catch (const std::invalid_argument& e) {
            return usage_error(e.what());
        } catch (const std::out_of_range&) {
            return usage_error("seed out of range");
        }
    }
    // Checked after the loop so that the order of the two options does not matter. --memory has no
    // other effect: without --prefs no store file is opened anyway.
    if (memory && !prefs_path.empty())
        return usage_error("--prefs and --memory exclude each other");

    // Leaves before any store is opened, so checking the resources does not create or touch the
    // --prefs file.
    if (check_assets) return crown::check_assets(assets, std::cout, std::cerr);

    crown::Services services;
    // The log has to exist before the store is opened, because the store is handed a pointer to
    // it. Moving services into the Process later changes the owner of the log, not its address.
    services.log = std::make_unique<crown::StreamLog>(
        stderr, verbose ? crown::LogLevel::Debug : crown::LogLevel::Warning);
    if (!prefs_path.empty()) {
        auto opened = crown::SqlitePrefStore::Open(prefs_path, services.log.get());
        // An empty store means that opening failed, with the reason in error; going on without it
        // would play a game that is not kept in the file asked for.
        if (!opened.store) {
            std::cerr << "crown-cli: " << opened.error << "\n";
            return 1;
        }
        services.prefs = std::move(opened.store);
    }
    services.resources = std::make_unique<crown::FolderTextResources>(assets);
    services.random = std::make_unique<crown::SeededRandom>(seed);
    services.ads = std::make_unique<crown::SimulatedAdsSdk>(ads_options);
    services.ads_settings = ads_settings;
    services.physics = std::make_unique<crown::Box2dPhysics2D>();

    std::ifstream file;
    // Standard input is read unless a script file is named. The file stream is declared outside
    // the branch because in points to it until RunAll is done.
    std::istream* in = &std::cin;
    std::string name = "-";
    if (!script.empty() && script != "-") {
        file.open(script);
        if (!file) return usage_error("cannot read script '" + script + "'");
        in = &file;
        // RunAll puts this name in front of the line number when a script line fails; for standard
        // input it stays "-".
        name = script;
    }

    try {
        crown::Process process(std::move(services), crown::register_scenes);
        // A failed start prints the collected problems one per line and ends with status 1, before
        // any script line is run.
        if (!process.Start()) {
            for (const std::string& line : process.start_problems()) std::cerr << line << "\n";
            std::cerr << "crown-cli: the game does not start on damaged files\n";
            return 1;
        }
        int status = 0;
        {
            // The runner lives in its own block so that it is gone before the final save. If the
            // script ended without unlockstore, destroying the runner drops the write lock it
            // still holds, which would otherwise stand in the way of that save.
            crown::ScriptRunner runner(process, std::cout);
            if (!prefs_path.empty()) {
                // Set only when there is a store file to lock; without a holder, lockstore fails.
                // The path is captured by reference, which works because prefs_path outlives the
                // runner.
                runner.set_store_holder([&prefs_path](std::string& error) {
                    return crown::SqlitePrefStore::HoldWriteLock(prefs_path, error);
                });
            }
            status = runner.RunAll(*in, name, std::cerr);
        }
        // Pushes out what the script printed before messages about saving go to standard error, so
        // the two appear in order when both reach the same terminal.
        std::cout.flush();
        // A game that could not be saved on the way is a failed run, even when it was saved in
        // the end.
        process.prefs().Save();
        // Read after the last Save so that a failure of that commit counts too. failed_commits
        // tells whether a commit went wrong at some point, while saved() only chooses between the
        // two endings of the message.
        const crown::SaveState saved = process.prefs().GetSaveState();
        if (saved.failed_commits > 0) {
            std::cerr << "crown-cli: the game could not be saved: " << saved.error
                      << (saved.saved() ? " (it was saved later)"
                                        : " (what was played since the last save is lost)")
                      << "\n";
            // A failed script line keeps its status 2 even when saving failed as well; the message
            // above is printed in both cases.
            if (status == 0) status = 4;
        }
        return status;
    } catch (const std::exception& e) {
        // Reached by exceptions from building or starting the Process, from running the script and
        // from the final save.
        std::cerr << "crown-cli: internal error: " << e.what() << "\n";
        return 3;
    }
}
