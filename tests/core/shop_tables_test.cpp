/*
 * Checks how the shop's two tab-separated tables turn into the grids of Buy_Panel::Shared. Two
 * builders make texts in which each cell spells its own row and field, so a value that lands in
 * the wrong place gives itself away. The first tests call the readers directly on such texts. The
 * later ones put the same texts among a world's resources before it starts, then look at the state
 * the process holds, or at its refusal to start.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "shop/ShopTables.h"

namespace crown {
namespace {

// A numbers table whose every field tells its own place: row * 100 + field.
std::string numbers_table(const char* line_end = "\n", int rows = 14) {
    std::string t;
    for (int r = 1; r <= rows; ++r) {
        // Tabs stand only between fields, so the line end alone closes field 25. With at most 25
        // fields a row, no two cells share a number: row 5, field 12 is 512.
        for (int f = 1; f <= 25; ++f) t += std::to_string(r * 100 + f) + (f < 25 ? "\t" : "");
        t += line_end;
    }
    return t;
}

// Ten cells a row: fields 1 to 5 go to names_data and 6 to 10 to descript_data, so "about 14.6" is
// the first description of the last row.
std::string names_table(const char* line_end = "\n") {
    std::string t;
    for (int r = 1; r <= 14; ++r) {
        for (int f = 1; f <= 10; ++f) {
            t += (f <= 5 ? "name " : "about ") + std::to_string(r) + "." + std::to_string(f);
            t += f < 10 ? "\t" : "";
        }
        t += line_end;
    }
    return t;
}

TEST(ShopTables, NumbersAndNamesLandInTheirGridsWhateverTheLineEnds) {
    for (const char* end : {"\n", "\r\n"}) {
        // A fresh state for each line end, so the second pass cannot succeed on values left by the
        // first.
        Buy_Panel::Shared shop;
        ASSERT_TRUE(read_shop_numbers(numbers_table(end), shop));
        EXPECT_EQ(shop.health_data[0][0], 101);
        EXPECT_EQ(shop.glory_data[0][4], 110);
        // The 25 fields split into five grids of five columns: health, glory, streng, moneylost,
        // cost. Field 12 is therefore the second streng column, and row 5 has index 4.
        EXPECT_EQ(shop.streng_data[4][1], 512);
        EXPECT_EQ(shop.moneylost_data[13][4], 1420);
        EXPECT_EQ(shop.cost_data[13][4], 1425);  // the carriage return is only white space

        ASSERT_TRUE(read_shop_names(names_table(end), shop));
        EXPECT_EQ(shop.names_data[1][2], "name 2.3");
        EXPECT_EQ(shop.descript_data[13][0], "about 14.6");
        // Names are kept exactly as cut: the line's last field keeps its carriage return.
        EXPECT_EQ(shop.descript_data[0][4],
                  std::string("about 1.10") + (end[0] == '\r' ? "\r" : ""));
    }
}

TEST(ShopTables, ShortOrBrokenTablesAreRefusedWhole) {
    Buy_Panel::Shared shop;
    // A marker the table cannot produce: a reader that stored values as it went would put 121
    // here.
    shop.cost_data[0][0] = 7;
    std::vector<TableProblem> problems;
    EXPECT_FALSE(read_shop_numbers(numbers_table("\n", 13), shop, &problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].what.find("350 are needed"), std::string::npos);
    EXPECT_EQ(shop.cost_data[0][0], 7);  // nothing half-read

    std::string bad = numbers_table();
    bad.replace(bad.find("305"), 3, "3O5");  // a letter O in row 3
    problems.clear();
    EXPECT_FALSE(read_shop_numbers(bad, shop, &problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_EQ(problems[0].what, "field 5 ('3O5') is not a whole number");
    EXPECT_EQ(shop.cost_data[0][0], 7);

    // The eight characters cut off are "101", "102" and their tabs, so the row still has 25
    // fields, now with explicit signs.
    EXPECT_TRUE(read_shop_numbers("+5\t-3\t" + numbers_table().substr(8), shop));
    EXPECT_EQ(shop.health_data[0][0], 5);
    EXPECT_EQ(shop.health_data[0][1], -3);

    problems.clear();
    EXPECT_FALSE(read_shop_names("a\tb\n", shop, &problems));
    EXPECT_NE(problems[0].what.find("140 are needed"), std::string::npos);
}

TEST(ShopTables, TablesSavedWithAByteOrderMarkLoadWhole) {
    GameWorld w({}, [](MemoryTextResources& r) {
        // With the mark left in, the first field would not be a whole number and the first name
        // would start with three stray bytes.
        r.Put(kShopNumbersResource, "\xEF\xBB\xBF" + numbers_table());
        r.Put("localization/English/BP_NameDes", "\xEF\xBB\xBF" + names_table());
    });
    EXPECT_EQ(w.process->state<Buy_Panel::Shared>().health_data[0][0], 101);
    EXPECT_EQ(w.process->state<Buy_Panel::Shared>().cost_data[13][4], 1425);
    EXPECT_EQ(w.process->state<Buy_Panel::Shared>().names_data[0][0], "name 1.1");
}

TEST(ShopTables, TheGameDoesNotStartOnADamagedNumbersTable) {
    std::string bad_field = numbers_table();
    bad_field.replace(bad_field.find("305"), 3, "3O5");
    const struct {
        const char* name;
        // Empty means the resource is removed, which is reported differently from a table that is
        // too short.
        std::optional<std::string> numbers;
        const char* problem;
    } cases[] = {
        {"a field that is no number", bad_field,
         "tables/BP_Numbers:3: field 5 ('3O5') is not a whole number"},
        {"a row short", numbers_table("\n", 13),
         "tables/BP_Numbers:14: the numbers table has 326 fields, 350 are needed (14 rows of 25)"},
        {"no table at all", std::nullopt, "tables/BP_Numbers:0: the shop's table is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        w.put_playable_files();
        if (c.numbers) {
            w.resources->Put(kShopNumbersResource, *c.numbers);
        } else {
            w.resources->Remove(kShopNumbersResource);
        }
        // No scene at all: nothing can be bought for free on any front end.
        EXPECT_FALSE(w.process->Start());
        EXPECT_EQ(w.process->scene(), nullptr);
        // Comparing the whole list also proves that nothing else was reported.
        EXPECT_EQ(w.process->start_problems(), std::vector<std::string>{c.problem});
    }
    // The same setup with a whole table starts, so the refusals above come from the table alone.
    TestWorld w;
    w.put_playable_files();
    w.resources->Put(kShopNumbersResource, numbers_table());
    EXPECT_TRUE(w.process->Start());
    EXPECT_TRUE(w.process->start_problems().empty());
    EXPECT_EQ(w.scene().name(), kMainMenuScene);
}

TEST(ShopTables, TheGameReadsItsTablesAndOwnership) {
    GameWorld w(
        [](PrefStore& p) {
            // Stored keys count from 1 and the arrays from 0, so stuff_and_being1 is read into
            // index 0.
            p.SetInt("stuff_and_being1", 2);
            p.SetInt("book_and_picture2", 2);  // neither owned nor not: the flag stays
            p.SetInt("book_and_picture3", 1);
            p.SetInt("business_workshop2", 4);
        },
        [](MemoryTextResources& r) {
            r.Put(kShopNumbersResource, numbers_table());
            r.Put("localization/English/BP_NameDes", names_table());
        });
    const Buy_Panel::Shared& shop = w.process->state<Buy_Panel::Shared>();
    EXPECT_EQ(shop.stuff_and_being[0], 2);
    EXPECT_FALSE(shop.book_and_picture[1]);
    EXPECT_TRUE(shop.book_and_picture[2]);
    EXPECT_EQ(shop.business_workshop[1], 4);
    EXPECT_EQ(shop.cost_data[7][0], 821);
    EXPECT_EQ(shop.names_data[0][1], "name 1.2");

    // The store still holds 2 for this book. Loading the scene again must leave a true flag true,
    // just as the first load left it false.
    w.process->state<Buy_Panel::Shared>().book_and_picture[1] = true;
    w.process->scenes().LoadNow(kGameScene);
    EXPECT_TRUE(w.process->state<Buy_Panel::Shared>().book_and_picture[1]);
}

}  // namespace
}  // namespace crown
