/*
 * Checks that sound resource files pass and that damaged ones are reported by path and line and
 * keep the game from starting. The builders fill an in-memory store with small tables, many of
 * whose cells spell out their own row and cell, so the place a problem must name can be read off
 * the text that was changed. put_sound_files has to come first, because edit and swap_text alter
 * what is already stored. One test asks check_resources directly, the other starts a process on
 * each damaged store and compares the full list of problems.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "scenes/ResourceCheck.h"
#include "shop/ShopTables.h"
#include "trade/MarketTable.h"
#include "war/BattleTables.h"

namespace crown {
namespace {

const char* kEnglish = "localization/English/English";
const char* kUkrainian = "localization/Ukrainian/Ukrainian";
const char* kRussian = "localization/Russian/Russian";
const char* kEnglishNames = "localization/English/BP_NameDes";
const char* kUkrainianNames = "localization/Ukrainian/BP_NameDes";
const char* kRussianNames = "localization/Russian/BP_NameDes";

// A numbers table whose every cell tells its own place: row * 100 + cell.
std::string numbers(const char* line_end = "\n", int rows = 14, int cells = 25) {
    std::string t;
    for (int r = 1; r <= rows; ++r) {
        for (int f = 1; f <= cells; ++f) {
            t += std::to_string(r * 100 + f) + (f < cells ? "\t" : "");
        }
        t += line_end;
    }
    return t;
}

// The market's table in the same way: 16 rows of 10.
std::string market() {
    return numbers("\n", 16, 10);
}

// An event table: row r gives r coins, with a title and a story that say which row and language.
std::string events(const std::string& tag) {
    std::string t;
    for (int r = 0; r < 85; ++r) {
        t += "3\t" + std::to_string(r) + "\t" + tag + " title " + std::to_string(r) + "\t" + tag +
             " story " + std::to_string(r) + "\t\t\n";
    }
    return t;
}
const char* kEnglishEvents = "localization/English/Events_Only";
const char* kUkrainianEvents = "localization/Ukrainian/Events_Only";
const char* kRussianEvents = "localization/Russian/Events_Only";

// Three languages that agree, and the shop's tables: what the game ships, in small.
void put_sound_files(MemoryTextResources& r) {
    r.Put(kEnglish,
          "A note: lines without a separator are skipped\n"
          "language_name = English\n"
          "buy_locale = Buy\n"
          "local_day = Day\n"
          "saves_sure_text = Load the life of {1} from slot {0}?\n");
    r.Put(kUkrainian,
          "language_name = Українська\n"
          "buy_locale = Купити\n"
          "local_day = День\n"
          "saves_sure_text = Завантажити життя {1} зі слоту {0}?\n");
    r.Put(kRussian,
          "language_name = Русский\n"
          "buy_locale = Купить\n"
          "local_day = День\n"
          "saves_sure_text = Загрузить жизнь {1} из слота {0}?\n");
    r.Put(kShopNumbersResource, numbers());
    r.Put(kMarketResource, market());
    r.Put(kEnglishNames, shop_names_table("en"));
    r.Put(kUkrainianNames, shop_names_table("uk"));
    r.Put(kRussianNames, shop_names_table("ру"));
    r.Put(kEnglishEvents, events("en"));
    r.Put(kUkrainianEvents, events("uk"));
    r.Put(kRussianEvents, events("ру"));
    std::string cards;
    for (int k = 0; k < 27; ++k) {
        // Rows 1 to 8 get three cards each and rows 9, 10 and 11 one each: k = 23 gives 23 / 3 + 1
        // = 8, k = 24 gives 24 - 15 = 9, k = 26 gives 11.
        const int row = k < 24 ? k / 3 + 1 : k - 15;
        cards += std::to_string(row) + "\t" + std::to_string(5 * row) + "\t" +
                 std::to_string(100 * k) + "\t" + std::to_string(100 * k + 50) + "\n";
    }
    r.Put(kBattleCardsResource, cards);
    r.Put(kBattlePrizeResource, numbers("\n", 44, 8));
    for (const char* language : {"English", "Ukrainian", "Russian"}) {
        std::string stories;
        for (int line = 1; line <= 44; ++line) {
            for (int cell = 1; cell <= 8; ++cell) {
                stories += std::string(language) + " " + std::to_string(line) + "." +
                           std::to_string(cell) + (cell < 8 ? "\t" : "\n");
            }
        }
        r.Put(std::string("localization/") + language + "/History_Battle", stories);
    }
}

// Changes one resource's text in place.
void edit(MemoryTextResources& r, const char* path, const std::function<void(std::string&)>& fn) {
    // Works on a copy and puts it back whole. The path must already hold a text, since the result
    // of Load is dereferenced at once.
    std::string text = *r.Load(path);
    fn(text);
    r.Put(path, text);
}

// Replaces the first `from` in a resource.
void swap_text(MemoryTextResources& r, const char* path, const std::string& from,
               const std::string& to) {
    edit(r, path, [&](std::string& t) {
        const auto at = t.find(from);
        // A failed assertion here leaves only the lambda, so edit still stores the text,
        // unchanged, and the test runs on with the failure recorded. It catches a case whose
        // damage no longer matches the sound text.
        ASSERT_NE(at, std::string::npos) << from;
        t.replace(at, from.size(), to);
    });
}

TEST(ResourceCheck, TheShippedFilesInSmallAreSound) {
    MemoryTextResources r;
    put_sound_files(r);
    EXPECT_TRUE(check_resources(r).problems.empty());
    // Key files, names, events and stories in three languages make 12; shop numbers, market,
    // battle cards and battle prizes bring it to 16.
    EXPECT_EQ(check_resources(r).files, 16);
    // Windows line ends in the numbers and a byte-order mark are no damage.
    r.Put(kShopNumbersResource, numbers("\r\n"));
    // The mark lands ahead of the first key, language_name, so the file passes only if the check
    // reads past it and still finds that key.
    edit(r, kUkrainian, [](std::string& t) { t = "\xEF\xBB\xBF" + t; });
    EXPECT_TRUE(check_resources(r).problems.empty());
    // Letters of two, three and four bytes are text.
    swap_text(r, kRussian, "Купить", "Купить — 5 € \xF0\x9F\x91\x91");
    EXPECT_TRUE(check_resources(r).problems.empty());
}

TEST(ResourceCheck, DamagedFilesAreNamedByLineAndTheGameDoesNotStart) {
    std::vector<std::string> every_row_crlf;
    for (int row = 1; row <= 12; ++row) {
        every_row_crlf.push_back(std::string(kRussianNames) + ":" + std::to_string(row) +
                                 ": cell 10 holds a carriage return (save with plain line feeds)");
    }
    every_row_crlf.push_back(std::string(kRussianNames) + ":0: and 2 more problems");

    const struct {
        const char* name;
        std::function<void(MemoryTextResources&)> damage;
        // The whole expected list, in order. The number after the path is the line, counted from
        // 1; 0 marks a problem of the file as a whole, such as a missing key or table.
        std::vector<std::string> problems;
    } cases[] = {
        // Key files.
        {"an emptied key file",
         [](auto& r) { r.Put(kEnglish, ""); },
         {"localization/English/English:1: the key file holds no keys"}},
        {"a key file cut short inside a line",
         [](auto& r) { edit(r, kEnglish, [](std::string& t) { t.resize(t.find("Buy") + 1); }); },
         {"localization/English/English:3: the file ends inside this line, with no line break: "
          "is it cut short?",
          "localization/English/English:0: key 'local_day' is missing (Ukrainian and Russian have "
          "it)",
          "localization/English/English:0: key 'saves_sure_text' is missing (Ukrainian and "
          "Russian have it)"}},
        {"a translation that lost its last line",
         [](auto& r) {
             // Cuts just before the key's first letter, so the line above keeps its line break and
             // only the missing key is reported. The English case above cuts after the "B" of
             // "Buy" and so gets the line-break problem as well.
             edit(r, kUkrainian, [](std::string& t) { t.resize(t.find("saves_sure_text")); });
         },
         {"localization/Ukrainian/Ukrainian:0: key 'saves_sure_text' is missing (English has "
          "it)"}},
        {"a key English does not have",
         [](auto& r) { edit(r, kRussian, [](std::string& t) { t += "extra = лишнее\n"; }); },
         {"localization/Russian/Russian:5: key 'extra' is not in English"}},
        {"a key met twice and a key with no text",
         [](auto& r) {
             swap_text(r, kUkrainian, "local_day = День", "buy_locale = ще\nlocal_day =");
         },
         {"localization/Ukrainian/Ukrainian:3: key 'buy_locale' is already defined",
          "localization/Ukrainian/Ukrainian:4: key 'local_day' has no text"}},
        {"a number where text is expected",
         [](auto& r) { swap_text(r, kUkrainian, "День", "7"); },
         {"localization/Ukrainian/Ukrainian:3: key 'local_day' is a number (7) where English has "
          "text"}},
        {"a text that lost a place to fill",
         [](auto& r) { swap_text(r, kRussian, "{1}", "{2}"); },
         {"localization/Russian/Russian:4: key 'saves_sure_text' lacks {1}, which English has",
          "localization/Russian/Russian:4: key 'saves_sure_text' holds {2}, which English has "
          "not"}},
        {"a lone carriage return for a line end",
         [](auto& r) { swap_text(r, kUkrainian, "Купити\n", "Купити\r"); },
         {"localization/Ukrainian/Ukrainian:2: key 'buy_locale' holds a carriage return that ends "
          "no line",
          "localization/Ukrainian/Ukrainian:0: key 'local_day' is missing (English has it)"}},
        {"a letter cut in half",
         [](auto& r) { swap_text(r, kUkrainian, "День", "Де\xD0"); },
         {"localization/Ukrainian/Ukrainian:3: not UTF-8 text (byte 0xD0 at column 17)"}},
        {"bytes of another code page",
         [](auto& r) { swap_text(r, kRussian, "Купить", "\xCA\xF3\xEF\xE8\xF2\xFC"); },
         {"localization/Russian/Russian:2: not UTF-8 text (byte 0xCA at column 14)"}},
        {"a control character",
         [](auto& r) { swap_text(r, kEnglish, "Day", std::string("D\0y", 3)); },
         {"localization/English/English:4: a control character (0x00) at column 14"}},
        {"a delete character",
         [](auto& r) { swap_text(r, kEnglish, "Day", "D\x7Fy"); },
         {"localization/English/English:4: a control character (0x7F) at column 14"}},
        {"a letter spelt long, and one of the halves of a pair",
         [](auto& r) {
             // UTF-8 allows only A0 to BF after E0 and only 80 to 9F after ED, so both runs are
             // invalid although their bytes have the shape of a lead and two continuations.
             // "buy_locale = " fills 13 columns, which puts the lead byte at column 14.
             swap_text(r, kRussian, "Купить", "\xE0\x80\xAF");
             // Damaged second but reported first: the problems come Ukrainian before Russian,
             // whatever the order of the damage.
             swap_text(r, kUkrainian, "Купити", "\xED\xA0\x80");
         },
         {"localization/Ukrainian/Ukrainian:2: not UTF-8 text (byte 0xED at column 14)",
          "localization/Russian/Russian:2: not UTF-8 text (byte 0xE0 at column 14)"}},
        {"a file past the size cap",
         [](auto& r) { r.Put(kRussian, std::string(TextResources::kMaxBytes + 1, 'a')); },
         {"localization/Russian/Russian:0: too large: 1048577 bytes, a resource holds at most "
          "1048576"}},
        {"a language no menu offers but a device may ask for",
         [](auto& r) { r.Put("localization/Japanese/Japanese", "local_day = 日\n"); },
         {"localization/Japanese/Japanese:0: key 'language_name' is missing (English has it)",
          "localization/Japanese/Japanese:0: key 'buy_locale' is missing (English has it)",
          "localization/Japanese/Japanese:0: key 'saves_sure_text' is missing (English has it)",
          "localization/Japanese/BP_NameDes:0: the shop's table is missing",
          "localization/Japanese/Events_Only:0: the event table is missing",
          "localization/Japanese/History_Battle:0: the battle story table is missing"}},

        // The numbers table.
        {"a negative price",
         [](auto& r) { swap_text(r, kShopNumbersResource, "121", "-5000"); },
         {"tables/BP_Numbers:1: cell 21 is -5000, outside 0 to 100000000"}},
        {"a number past any sense",
         [](auto& r) { swap_text(r, kShopNumbersResource, "\t816\t", "\t2000000000\t"); },
         {"tables/BP_Numbers:8: cell 16 is 2000000000, outside 0 to 100000000"}},
        {"a number moved to another row",
         [](auto& r) {
             swap_text(r, kShopNumbersResource, "\t305", "");
             swap_text(r, kShopNumbersResource, "\t502", "\t305\t502");
         },
         {"tables/BP_Numbers:3: 24 cells, a row holds 25: a cell lost, or a row broken in two?",
          "tables/BP_Numbers:5: 26 cells, a row holds 25: a tab too many, or two rows run "
          "together?"}},
        {"an extra row",
         [](auto& r) {
             edit(r, kShopNumbersResource,
                  [](std::string& t) { t += numbers().substr(0, numbers().find('\n') + 1); });
         },
         {"tables/BP_Numbers:15: a row too many: the table has 14, the file 15"}},
        {"a numbers table cut inside its last number",
         [](auto& r) {
             // The file ends in "1425" and a line break; losing three characters leaves "14",
             // still a whole number in range in a full row of 25. Only the absent line break gives
             // the cut away.
             edit(r, kShopNumbersResource, [](std::string& t) { t.resize(t.size() - 3); });
         },
         {"tables/BP_Numbers:14: the file ends inside this line, with no line break: is it cut "
          "short?"}},

        // The market's table.
        {"a price in the market below nothing",
         [](auto& r) { swap_text(r, kMarketResource, "\t305\t", "\t-305\t"); },
         {"tables/Trade_Data:3: cell 5 is -305, outside 0 to 100000000"}},
        {"a price in the market written with its decimals",
         [](auto& r) { swap_text(r, kMarketResource, "\t1207\t", "\t12.07\t"); },
         {"tables/Trade_Data:12: field 7 ('12.07') is not a whole number"}},
        {"the market's event rows lost",
         [](auto& r) {
             // 1301 opens row 13, so 12 full rows stay, each with its line break. They hold 120
             // fields, and the empty text after the last break makes the 121 of the message.
             edit(r, kMarketResource, [](std::string& t) { t.resize(t.find("1301")); });
         },
         {"tables/Trade_Data:13: the market table has 121 fields, 160 are needed (16 rows of 10)"}},
        {"the market's table missing",
         [](auto& r) { r.Remove(kMarketResource); },
         {"tables/Trade_Data:0: the market's table is missing"}},

        // The event tables.
        {"a reward written in words",
         [](auto& r) { swap_text(r, kRussianEvents, "3\t40\t", "3\tforty\t"); },
         {"localization/Russian/Events_Only:41: cell 2 ('forty') is not a whole number"}},
        {"an event row lost",
         [](auto& r) {
             // The row that gives 84 coins is the 85th and last. Cutting at its start leaves 84
             // whole lines, so the problem is the row count, not a cut line.
             edit(r, kEnglishEvents, [](std::string& t) { t.resize(t.find("3\t84\t")); });
         },
         {"localization/English/Events_Only:84: the file ends after row 84 of 85"}},
        {"a language without its event table",
         [](auto& r) { r.Remove(kUkrainianEvents); },
         {"localization/Ukrainian/Events_Only:0: the event table is missing"}},

        // The battles' tables.
        {"a card whose enemy grows weaker",
         [](auto& r) { swap_text(r, kBattleCardsResource, "\t300\t350\n", "\t350\t300\n"); },
         {"tables/Battle_Cards:4: the enemy's strength runs backwards (350 to 300)"}},
        {"a card of a row that is not there",
         [](auto& r) { swap_text(r, kBattleCardsResource, "11\t55\t", "12\t55\t"); },
         {"tables/Battle_Cards:27: row 12 is not one of 1 to 11"}},
        {"a story line lost",
         [](auto& r) {
             edit(r, "localization/Russian/History_Battle",
                  [](std::string& t) { t.resize(t.rfind("Russian 44.1")); });
         },
         {"localization/Russian/History_Battle:43: the file ends after row 43 of 44"}},

        // The names tables.
        {"a tab inside a name",
         [](auto& r) { swap_text(r, kRussianNames, "ру 3.2", "ру\t3.2"); },
         {"localization/Russian/BP_NameDes:3: 11 cells, a row holds 10: a tab too many, or two "
          "rows run together?"}},
        {"a name left empty",
         [](auto& r) { swap_text(r, kUkrainianNames, "uk 4.2", ""); },
         {"localization/Ukrainian/BP_NameDes:4: cell 2 is empty where English has text"}},
        {"a number where English has a name",
         [](auto& r) { swap_text(r, kRussianNames, "ру 2.4", "12"); },
         {"localization/Russian/BP_NameDes:2: cell 4 is a number (12) where English has text"}},
        {"text where English has a number",
         [](auto& r) { swap_text(r, kEnglishNames, "en 6.1", "0"); },
         {"localization/Ukrainian/BP_NameDes:6: cell 1 is text where English has a number",
          "localization/Russian/BP_NameDes:6: cell 1 is text where English has a number"}},
        {"Windows line ends in a names table, counted past a dozen",
         [](auto& r) {
             edit(r, kRussianNames, [](std::string& t) {
                 // The inserted carriage return pushes the line feed from at to at + 1, so the
                 // search goes on from at + 2. From at + 1 it would find the same line feed again
                 // and never end.
                 for (auto at = t.find('\n'); at != std::string::npos; at = t.find('\n', at + 2)) {
                     t.insert(at, "\r");
                 }
             });
         },
         every_row_crlf},
        {"invalid UTF-8 in a names table",
         [](auto& r) { edit(r, kUkrainianNames, [](std::string& t) { t += "\xFF\xFE"; }); },
         {"localization/Ukrainian/BP_NameDes:15: not UTF-8 text (byte 0xFF at column 1)"}},
        {"the English names table missing",
         [](auto& r) { r.Remove(kEnglishNames); },
         {"localization/English/BP_NameDes:0: the shop's table is missing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        put_sound_files(*w.resources);
        // The damage has to be in place before Start, since the refusal is expected from Start
        // itself.
        c.damage(*w.resources);
        // The same on every front end: nothing opens, and each problem says where it is.
        EXPECT_FALSE(w.process->Start());
        EXPECT_EQ(w.process->scene(), nullptr);
        // Compares the whole list, so an extra problem, a missing one or a changed order fails the
        // case.
        EXPECT_EQ(w.process->start_problems(), c.problems);
    }
}

}  // namespace
}  // namespace crown
