/*
 * Exercises the text resource sources, on disk and in memory, and the ads SDK that serves no ads.
 * The disk tests build a small tree under the temporary folder, named after the process id so that
 * runs side by side do not meet, load from it by path without extension and remove it again. Load
 * returns no text for what it refuses and can give the reason through its second argument.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "platform/AdsSdk.h"
#include "platform/Log.h"
#include "platform/TextResources.h"

namespace crown {
namespace {

namespace fs = std::filesystem;

TEST(TextResources, FolderFilesByExtensionlessPathAndNothingOutside) {
    const fs::path root = fs::temp_directory_path() / ("crown_res_" + std::to_string(getpid()));
    fs::create_directories(root / "assets" / "localization" / "English");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it.
    std::ofstream(root / "assets" / "localization" / "English" / "English.txt", std::ios::binary)
        << "menu_play\tPlay\r\nmenu_quit=Quit\n";
    std::ofstream(root / "secret.txt") << "not for the game";
    FolderTextResources res(root / "assets");

    EXPECT_EQ(res.Load("localization/English/English"), "menu_play\tPlay\r\nmenu_quit=Quit\n");
    EXPECT_EQ(res.Load("localization/English/Missing"), std::nullopt);
    // secret.txt lies right beside assets, so a path that climbed out would find it. The last
    // entry names a file that exists and is refused for its dot segment alone.
    for (const char* bad : {"../secret", "localization/../../secret", "/etc/hostname", "", "a//b",
                            "C:/secret", "localization/./English/English"}) {
        EXPECT_EQ(res.Load(bad), std::nullopt) << bad;
    }
    fs::remove_all(root);

    MemoryTextResources mem;
    mem.Put("History_Battle", "row");
    EXPECT_EQ(mem.Load("History_Battle"), "row");
    EXPECT_EQ(mem.Load("history_battle"), std::nullopt);  // paths are case-sensitive
}

TEST(TextResources, AByteOrderMarkAtTheStartIsDropped) {
    const std::string bom = "\xEF\xBB\xBF";
    const fs::path root = fs::temp_directory_path() / ("crown_bom_" + std::to_string(getpid()));
    fs::create_directories(root);
    std::ofstream(root / "marked.txt", std::ios::binary) << bom << "a=1\n";
    std::ofstream(root / "only.txt", std::ios::binary) << bom;
    FolderTextResources folder(root);
    MemoryTextResources mem;
    mem.Put("marked", bom + "a=1\n");
    mem.Put("only", bom);
    mem.Put("inside", "a=" + bom + "1");  // a mark past the start is text like any other
    // Only one mark is taken off: the second of two stays as text.
    mem.Put("twice", bom + bom + "a");
    for (const TextResources* res :
         {static_cast<const TextResources*>(&folder), static_cast<const TextResources*>(&mem)}) {
        EXPECT_EQ(res->Load("marked"), "a=1\n");
        // A mark with nothing after it gives an empty text, not a missing one.
        EXPECT_EQ(res->Load("only"), "");
    }
    EXPECT_EQ(mem.Load("inside"), "a=" + bom + "1");
    EXPECT_EQ(mem.Load("twice"), bom + "a");
    fs::remove_all(root);
}

// Loads in a thread of its own, so that a read that blocks fails the test instead of hanging it:
// the pipe's far end is then opened and shut to let the reader go.
std::optional<std::string> load_or_give_up(const TextResources& res, const std::string& path,
                                           const fs::path& pipe, std::string& problem) {
    std::promise<std::optional<std::string>> done;
    auto result = done.get_future();
    // A std::thread cannot be joined with a time limit, so the wait is on the future instead.
    std::thread reader([&] { done.set_value(res.Load(path, &problem)); });
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << path << " blocked";
        // O_NONBLOCK keeps this open from blocking in its turn: with no reader at the pipe it
        // fails at once. A writer that comes and goes gives the stuck reader its end of file.
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    // The reader writes problem, so the caller may look at it only after this join. Destroying a
    // thread that was not joined would end the program.
    reader.join();
    return result.get();
}

TEST(TextResources, OnlyRegularFilesWithinTheCapAreRead) {
    const fs::path root = fs::temp_directory_path() / ("crown_special_" + std::to_string(getpid()));
    fs::remove_all(root);
    // The path "folder" is looked up with .txt added, so the folder itself needs that ending to be
    // met.
    fs::create_directories(root / "folder.txt");
    std::ofstream(root / "real.txt", std::ios::binary) << "a=1\n";
    fs::create_symlink(root / "real.txt", root / "linked.txt");
    fs::create_symlink("/dev/zero", root / "zero.txt");
    fs::create_symlink(root / "nowhere.txt", root / "dangling.txt");
    ASSERT_EQ(::mkfifo((root / "pipe.txt").c_str(), 0600), 0);
    std::ofstream(root / "huge.txt", std::ios::binary) << "";
    // One byte over the cap, 1048577, while full.txt holds exactly the 1048576 allowed.
    fs::resize_file(root / "huge.txt", TextResources::kMaxBytes + 1);  // sparse: nothing written
    std::ofstream(root / "full.txt", std::ios::binary)
        << std::string(TextResources::kMaxBytes, 'a');
    FolderTextResources res(root);

    const struct {
        const char* path;
        std::optional<std::string> text;
        const char* problem;
    } cases[] = {
        {"real", "a=1\n", ""},
        {"linked", "a=1\n", ""},  // a link is followed to what it names
        {"full", std::string(TextResources::kMaxBytes, 'a'), ""},
        {"missing", std::nullopt, ""},
        {"pipe", std::nullopt, "not a regular file (a pipe)"},
        {"zero", std::nullopt, "not a regular file (a device)"},
        {"folder", std::nullopt, "not a regular file (a folder)"},
        {"dangling", std::nullopt, "a link to a file that is not there"},
        {"huge", std::nullopt, "too large: 1048577 bytes, a resource holds at most 1048576"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Starting from a text of its own shows that a success, or a file that is merely missing,
        // clears the problem.
        std::string problem = "unset";
        EXPECT_EQ(load_or_give_up(res, c.path, root / "pipe.txt", problem), c.text);
        EXPECT_EQ(problem, c.problem);
    }
    fs::remove_all(root);

    // A source held in memory is held to the same cap.
    MemoryTextResources mem;
    mem.Put("big", std::string(TextResources::kMaxBytes + 1, 'a'));
    std::string problem;
    EXPECT_EQ(mem.Load("big", &problem), std::nullopt);
    EXPECT_EQ(problem, "too large: 1048577 bytes, a resource holds at most 1048576");
}

TEST(NullAdsSdk, AnswersEveryRequestWithAFailure) {
    NullAdsSdk ads;
    std::vector<std::string> heard;
    AdsInitListener init;
    init.on_complete = [&] { heard.push_back("ready"); };
    AdsLoadListener load;
    // The placement comes as a view, so it is copied into a string that outlasts the callback.
    load.on_failed = [&](std::string_view p, AdError, std::string_view) {
        heard.push_back("no " + std::string(p));
    };
    AdsShowListener show;
    show.on_failure = [&](std::string_view p, AdError, std::string_view) {
        heard.push_back("cannot show " + std::string(p));
    };
    // Initializing completes even here, while loading and showing fail. All three answer before
    // their call returns, so the order heard is the order asked.
    ads.Initialize("game", true, init);
    ads.Load("Rewarded_Android", load);
    ads.Show("Rewarded_Android", show);
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "no Rewarded_Android",
                                               "cannot show Rewarded_Android"}));
}

}  // namespace
}  // namespace crown
