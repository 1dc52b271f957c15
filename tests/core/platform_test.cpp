#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/AdsSdk.h"
#include "platform/Log.h"
#include "platform/TextResources.h"

namespace crown {
namespace {

namespace fs = std::filesystem;

TEST(TextResources, FolderFilesByExtensionlessPathAndNothingOutside) {
    const fs::path root = fs::temp_directory_path() / ("crown_res_" + std::to_string(getpid()));
    fs::create_directories(root / "assets" / "localization" / "English");
    std::ofstream(root / "assets" / "localization" / "English" / "English.txt", std::ios::binary)
        << "menu_play\tPlay\r\nmenu_quit=Quit\n";
    std::ofstream(root / "secret.txt") << "not for the game";
    FolderTextResources res(root / "assets");

    EXPECT_EQ(res.Load("localization/English/English"), "menu_play\tPlay\r\nmenu_quit=Quit\n");
    EXPECT_EQ(res.Load("localization/English/Missing"), std::nullopt);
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
    mem.Put("twice", bom + bom + "a");
    for (const TextResources* res :
         {static_cast<const TextResources*>(&folder), static_cast<const TextResources*>(&mem)}) {
        EXPECT_EQ(res->Load("marked"), "a=1\n");
        EXPECT_EQ(res->Load("only"), "");
    }
    EXPECT_EQ(mem.Load("inside"), "a=" + bom + "1");
    EXPECT_EQ(mem.Load("twice"), bom + "a");
    fs::remove_all(root);
}

TEST(NullAdsSdk, AnswersEveryRequestWithAFailure) {
    NullAdsSdk ads;
    std::vector<std::string> heard;
    AdsListener l;
    l.on_initialized = [&] { heard.push_back("ready"); };
    l.on_load_failed = [&](std::string_view p, std::string_view) {
        heard.push_back("no " + std::string(p));
    };
    l.on_show_failed = [&](std::string_view p, std::string_view) {
        heard.push_back("cannot show " + std::string(p));
    };
    ads.Initialize("game", true, l);
    ads.Load("Rewarded_Android");
    ads.Show("Rewarded_Android");
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "no Rewarded_Android",
                                               "cannot show Rewarded_Android"}));
}

}  // namespace
}  // namespace crown
