/*
 * Checks the game's translated texts from the bottom up: the key-file parser alone, then loading a
 * language into a process, then labels, the language drop-down and the panel tables inside a
 * scene, and last the key files that ship with the game. The middle tests build their own world
 * and put small key files into its resources. What a component shows depends on what it finds when
 * it starts, so resources, preferences and the device language are filled in before the scene is
 * loaded. Results are read back from label texts, the shared state of the components, the stored
 * preferences and the log.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameWorld.h"
#include "localization/DropDownLocale.h"
#include "localization/Locale.h"
#include "localization/LocalizationBP.h"
#include "localization/Localization_Battle.h"
#include "localization/Localization_Event.h"
#include "localization/Localize.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "stats/Player_Panel.h"

namespace crown {
namespace {

using namespace Resours::Localization;

// -- The key file ---------------------------------------------------------------------------

TEST(KeyFile, ParsesLinesSeparatorsAndTrimming) {
    // Shared by the rows that differ only in how lines end or in lines that hold no pair, so they
    // must all parse to the same result.
    const Strings ab = {{"a", "1"}, {"b", "2"}};
    // The first separator on a line wins and any later one belongs to the text, so "a=b\tc" gives
    // "b\tc". The split comes before trimming: in " \t x" the tab cuts off a blank key and leaves
    // "x" under the empty key. Trimming first would leave "x" alone, a line with no separator,
    // which is dropped.
    const struct {
        const char* name;
        std::string text;
        Strings expected;
    } cases[] = {
        {"' = ' inside the text", "greeting = Hail = friend", {{"greeting", "Hail = friend"}}},
        {"a tab splits like '='", "greeting\tHail = friend", {{"greeting", "Hail = friend"}}},
        {"'=' before a tab", "a=b\tc", {{"a", "b\tc"}}},
        {"tab before '='", "a\tb=c", {{"a", "b=c"}}},
        {"plain line feeds", "a=1\nb=2\n", ab},
        {"Windows line ends", "a=1\r\nb=2\r\n", ab},
        {"line feed, then return", "a=1\n\rb=2\n\r", ab},
        {"two-character break first", "a=1\n\r\nb=2", ab},
        {"blank and separator-less lines", "\n\nA note\na=1\n \n\n\nb=2\nnote", ab},
        {"a lone return is no break", "a=1\rb=2", {{"a", "1\rb=2"}}},
        {"empty key", "=lonely", {{"", "lonely"}}},
        {"empty key after trimming", " \t x", {{"", "x"}}},
        {"trimming both sides", "  key  =  spaced  text \t \r\n", {{"key", "spaced  text"}}},
        {"duplicate keeps the first", "k=first\nk=second", {{"k", "first"}}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_key_file(c.text), c.expected) << c.name;
    }
}

TEST(KeyFile, ReportsDuplicateKeysByLine) {
    std::vector<KeyFileProblem> problems;
    parse_key_file("a=1\r\n\r\nb=2\nnote\na=3\n", &problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 5);
    EXPECT_EQ(problems[0].what, "key 'a' is already defined");
}

TEST(KeyFile, LanguageNumbersNameTheFolders) {
    // Number 43 has the literal name "Unknown", while the numbers outside the table, 44 and -1
    // here, come back as their own digits. A caller therefore gets a usable folder name for them
    // too, one that simply may not exist.
    const struct {
        int number;
        const char* name;
    } cases[] = {{0, "Afrikaans"},  {9, "Dutch"},       {10, "English"},
                 {22, "Japanese"},  {30, "Russian"},    {31, "SerboCroatian"},
                 {38, "Ukrainian"}, {39, "Vietnamese"}, {40, "ChineseSimplified"},
                 {43, "Unknown"},   {44, "44"},         {-1, "-1"}};
    for (const auto& c : cases) EXPECT_EQ(language_name(c.number), c.name) << c.number;
}

// -- Loading a language and reading texts ------------------------------------------------------

std::string key_file_path(const std::string& language) {
    // The language name is both the folder and the file, with no extension: "English" gives
    // "localization/English/English".
    return "localization/" + language + "/" + language;
}

TEST(Locale, LookupMakesLineBreaksAndKeepsTheTargetForMissingKeys) {
    TestWorld w;
    // Inside this literal "\\n" is a backslash and an n within the text, while the plain "\n" ends
    // the line of the file. The checks below rely on the difference: lookup turns the pair into a
    // real line break, and GetLocalizedKey hands it back untouched.
    w.resources->Put(key_file_path("English"), "two = first\\nsecond\n= empty key\n");
    Locale::SetCurrentLanguage(*w.process, "English");

    std::string target = "old";
    EXPECT_TRUE(lookup(*w.process, "two", target));
    EXPECT_EQ(target, "first\nsecond");
    EXPECT_EQ(LocalizeBase::GetLocalizedKey(*w.process, "two"), "first\\nsecond");

    // Reset because the successful lookup above overwrote it. The three misses then share this one
    // target, so a single comparison after them shows that none of them wrote to it.
    target = "old";
    EXPECT_FALSE(lookup(*w.process, "missing", target));
    EXPECT_FALSE(lookup(*w.process, "TWO", target));  // keys are case-sensitive
    EXPECT_FALSE(lookup(*w.process, "", target));     // even though the file has an empty key
    EXPECT_EQ(target, "old");
    EXPECT_EQ(LocalizeBase::GetLocalizedKey(*w.process, "missing"), "");
    // A missing key is an ordinary outcome for callers and leaves nothing in the log.
    EXPECT_TRUE(w.log->lines().empty());
}

TEST(Locale, AKeyFileSavedWithAByteOrderMarkKeepsItsFirstKey) {
    TestWorld w;
    // The mark is a separate literal because a hex escape takes in every hex digit that follows
    // it, and the f of "first" is one. If the mark stayed in the parsed text it would become part
    // of the first key, and looking up "first" would fail.
    w.resources->Put(key_file_path("Ukrainian"),
                     "\xEF\xBB\xBF"
                     "first = Перший\nsecond = Другий\n");
    Locale::SetCurrentLanguage(*w.process, "Ukrainian");
    std::string target;
    EXPECT_TRUE(lookup(*w.process, "first", target));
    EXPECT_EQ(target, "Перший");
}

TEST(Locale, MissingLanguageFallsBackToEnglish) {
    TestWorld w;
    w.os->language = 22;  // Japanese, which has no folder
    w.resources->Put(key_file_path("English"), "hello = Hail");
    // No "locale" preference is stored yet, so this number comes from the device. The next call
    // goes by number, which also stores it, unlike the calls by name in the tests around this one.
    ASSERT_EQ(Locale::PlayerLanguage(*w.process), 22);
    LocalizeBase::SetCurrentLanguage(*w.process, Locale::PlayerLanguage(*w.process));

    // An assertion rather than an expectation, because the lines below index into the log and must
    // not run when it is empty.
    ASSERT_EQ(w.log->lines().size(), 1u);
    EXPECT_EQ(w.log->lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(w.log->lines()[0].text, "Missing locale 'Japanese', loading English");
    EXPECT_EQ(Locale::CurrentLanguage(*w.process), "English");
    EXPECT_EQ(LocalizeBase::GetLocalizedKey(*w.process, "hello"), "Hail");
    // The player's choice stays what was asked for.
    EXPECT_EQ(w.prefs->GetInt("locale"), 22);
    EXPECT_EQ(Locale::PlayerLanguage(*w.process), 22);
}

TEST(Locale, WithoutEnglishTheOldTextsStay) {
    TestWorld w;
    w.resources->Put(key_file_path("Russian"), "hello = Привет");
    Locale::SetCurrentLanguage(*w.process, "Russian");
    // Two steps fail here: Japanese is not found, which logs first, and then the English fallback
    // is not found either, which logs the error at index 1. The current language is still named
    // English although the texts in use remain the Russian ones, so the name alone does not tell
    // which texts are loaded.
    Locale::SetCurrentLanguage(*w.process, "Japanese");

    ASSERT_EQ(w.log->lines().size(), 2u);
    EXPECT_EQ(w.log->lines()[1].level, LogLevel::Error);
    EXPECT_EQ(w.log->lines()[1].text, "Local language 'English' not found");
    EXPECT_EQ(Locale::CurrentLanguage(*w.process), "English");
    EXPECT_EQ(LocalizeBase::GetLocalizedKey(*w.process, "hello"), "Привет");
}

TEST(Locale, BlankNamesAreIgnoredAndTheSameNameReloads) {
    TestWorld w;
    EXPECT_FALSE(Locale::CurrentLanguage(*w.process).has_value());
    w.resources->Put(key_file_path("Russian"), "hello = Привет");
    Locale::SetCurrentLanguage(*w.process, "Russian");
    // Covers no name at all, an empty name and one made only of whitespace. Each must leave the
    // loaded language alone and log nothing, rather than being looked up as a folder and falling
    // back to English.
    for (std::optional<std::string_view> blank :
         {std::optional<std::string_view>{}, std::optional<std::string_view>{""},
          std::optional<std::string_view>{" \t\r\n"}}) {
        Locale::SetCurrentLanguage(*w.process, blank);
    }
    EXPECT_EQ(Locale::CurrentLanguage(*w.process), "Russian");
    EXPECT_TRUE(w.log->lines().empty());

    // Replaces the file under the language already in use. Setting the same name must read it
    // again, so an early return for an unchanged name would break this.
    w.resources->Put(key_file_path("Russian"), "hello = Здравствуй");
    Locale::SetCurrentLanguage(*w.process, "Russian");
    EXPECT_EQ(LocalizeBase::GetLocalizedKey(*w.process, "hello"), "Здравствуй");
    EXPECT_FALSE(Locale::CurrentLanguageHasBeenSet(*w.process));  // only a label sets it
}

TEST(Locale, HubTextsFollowTheLanguage) {
    GameWorld w;
    w.resources->Put(key_file_path("English"),
                     "local_day = Day\nno_locale = none\ntitul_1 = Beggar\nask_0 = never\n"
                     "ask_1 = One\nask_29 = Last\\nline\n");
    // The key file has no ask_2, so this text shows that a missing key leaves its slot as it was.
    // The file does hold ask_0, yet slot 0 must stay empty, because the hub reads its ask texts
    // from 1 up to 29.
    w.stats().ask_messeges[2] = "kept";
    Locale::SetCurrentLanguage(*w.process, "English");
    w.data().UpdateLocaleData();
    EXPECT_EQ(w.stats().day_locale, "Day");
    EXPECT_EQ(w.stats().ask_messeges[0], "");
    EXPECT_EQ(w.stats().ask_messeges[1], "One");
    EXPECT_EQ(w.stats().ask_messeges[2], "kept");
    EXPECT_EQ(w.stats().ask_messeges[29], "Last\nline");
    EXPECT_EQ(w.process->state<Player_Panel::Shared>().titul_locale, "Beggar");
    EXPECT_EQ(w.process->state<Player_Panel::Shared>().no_locale, "none");
}

// -- Labels, the drop-down and the panel localizers in a scene ---------------------------------

constexpr const char* kRoot = "loc";
constexpr const char* kLabel = "loc/label";
constexpr const char* kHidden = "loc/hidden";
// Sits under the hidden group by its path, so it belongs to a panel that is switched off.
constexpr const char* kHiddenLabel = "loc/hidden/label";
constexpr const char* kLanguage = "loc/language";

// A small scene built the way the game's assembly builds its language components.
struct LocaleScene : TestWorld {
    LocaleScene() {
        // only_en is left out of the other two files, so a test can see what a label does when the
        // new language lacks its key.
        resources->Put(key_file_path("English"),
                       "greet = Hail\\ntraveller\nonly_en = English only\nlocal_day = Day\n");
        resources->Put(key_file_path("Ukrainian"), "greet = Вітаю\nlocal_day = День\n");
        resources->Put(key_file_path("Russian"), "greet = Привет\nlocal_day = День\n");
    }

    // Tests name only the parts they change. The label stays on unless it is turned off
    // explicitly, which matters because the first label to start is what loads the stored
    // language.
    struct Parts {
        bool label = true;
        bool hidden_label = false;
        bool dropdown = false;
        bool localizers = false;
    };

    // Builds and starts the scene: labels first, then the drop-down, then the localizers.
    void load(Parts parts) {
        // The parts are captured by value, so the registered builder holds its own copy and does
        // not refer to the parameter of load, which ends with the call.
        process->scenes().Register("Locale test", [parts](Scene& scene) {
            Process& p = scene.process();
            auto& ui = scene.ui();
            ui.Add<ui::Group>(kRoot);
            ui.Add<ui::Group>(kHidden).SetActive(false);
            if (parts.label) {
                scene.add<Localize>(p, &ui.Add<ui::Label>(kLabel), "greet");
                scene.add<Localize>(p, &ui.Add<ui::Label>("loc/en"), "only_en");
                ui.Add<ui::Label>("loc/no_key").SetText("scene text");
                // With an empty key the component has nothing to look up, so the text set just
                // above must survive both the start and later language changes.
                scene.add<Localize>(p, &ui.label("loc/no_key"), "");
                // Not a label: nothing to show the text on.
                scene.add<Localize>(p, &ui.Add<ui::Button>("loc/button"), "greet");
            }
            if (parts.hidden_label) {
                scene.add<Localize>(p, &ui.Add<ui::Label>(kHiddenLabel), "greet");
            }
            // Added whether or not there is a drop-down, since the drop-down needs a pointer to it
            // to refresh the hub's texts after a choice.
            Data_Money& data = scene.add<Data_Money>(p);
            if (parts.dropdown) {
                auto& d = scene.add<DropDownLocale>(p, &ui.Add<ui::Dropdown>(kLanguage));
                d.Data_Script = &data;
                // The callback keeps a reference to the component, so the component has to live as
                // long as the drop-down node can report changes. Every change of the value,
                // including one made by a test through SetValue, arrives at LocalChange.
                ui.dropdown(kLanguage).OnValueChanged([&d](int v) { d.LocalChange(v); });
            }
            if (parts.localizers) {
                // The inner add is an argument and so runs first: the shop panel exists before the
                // localizer that is given its address.
                scene.add<LocalizationBP>(p, &scene.add<Buy_Panel>(p));
                scene.add<Localization_Battle>(p);
                scene.add<Localization_Event>(p);
            }
        });
        // Loads at once rather than at a later frame, so tests can read the labels as soon as load
        // returns.
        process->scenes().LoadNow("Locale test");
    }
    std::string text(const char* id) const { return scene().label(id).text(); }
    // The dash stands for no language set yet and cannot be confused with a language name.
    std::string language() const { return Locale::CurrentLanguage(*process).value_or("-"); }
};

TEST(Localize, FirstLabelLoadsTheStoredLanguageOnce) {
    LocaleScene w;
    // Has to be stored before load, because the first label reads it while starting. 38 is
    // Ukrainian, which differs from the device's English, so the result shows which of the two was
    // used.
    w.prefs->SetInt("locale", 38);
    w.load({.label = true, .hidden_label = true});
    EXPECT_TRUE(Locale::CurrentLanguageHasBeenSet(*w.process));
    EXPECT_EQ(w.language(), "Ukrainian");
    EXPECT_EQ(w.text(kLabel), "Вітаю");
    EXPECT_EQ(w.text(kHiddenLabel), "Вітаю");  // a hidden label shows its text when it starts
    EXPECT_EQ(w.text("loc/no_key"), "scene text");
    EXPECT_EQ(w.prefs->saves(), 1);  // the later labels did not load again
}

TEST(Localize, ChangeRefreshesEveryLabelAndKeepsMissingKeys) {
    LocaleScene w;
    w.load({.label = true, .hidden_label = true});
    EXPECT_EQ(w.language(), "English");  // the device's language
    EXPECT_EQ(w.text(kLabel), "Hail\ntraveller");

    // Switches by number with the scene still running. The labels must change in place, with no
    // reload of the scene.
    LocalizeBase::SetCurrentLanguage(*w.process, 30);
    EXPECT_EQ(w.text(kLabel), "Привет");
    EXPECT_EQ(w.text("loc/en"), "English only");  // Russian has no such key
    EXPECT_EQ(w.text(kHiddenLabel), "Привет");    // hidden panels change with the rest
    EXPECT_EQ(w.text("loc/no_key"), "scene text");
    EXPECT_EQ(w.prefs->GetInt("locale"), 30);
}

TEST(DropDownLocale, ChoosingALanguageStoresAndAppliesIt) {
    LocaleScene w;
    w.load({.label = true, .dropdown = true});
    const auto& options = w.scene().ui().dropdown(kLanguage).options();
    // Valid choices are therefore 0 to 14, which makes 15 and -1 the nearest values out of range
    // further down.
    ASSERT_EQ(options.size(), 15u);
    EXPECT_EQ(options[1], "Українська");
    EXPECT_EQ(options[14], "Tiếng Việt");
    EXPECT_EQ(w.language(), "English");
    // Starting the scene may already have saved, so the checks below compare against this count
    // instead of a fixed number.
    const int saves = w.prefs->saves();

    // One choice fills two preferences: "drop_down_locale" holds the position in the list, 2, and
    // "locale" holds the language number behind it, 30 for Russian. Both are covered by a single
    // save. The hub's day text changes as well, which shows that the refresh through Data_Script
    // ran.
    w.scene().ui().dropdown(kLanguage).SetValue(2);
    EXPECT_EQ(w.prefs->GetInt("drop_down_locale"), 2);
    EXPECT_EQ(w.prefs->GetInt("locale"), 30);
    EXPECT_EQ(w.language(), "Russian");
    EXPECT_EQ(w.text(kLabel), "Привет");
    EXPECT_EQ(w.process->state<Data_Money::Shared>().day_locale, "День");
    EXPECT_EQ(w.prefs->saves(), saves + 1);

    // Out of range: stored, nothing else changes, but the hub still refreshes (its title
    // recount shows it: a hut bought meanwhile makes a peasant).
    for (int bad : {15, -1}) {
        // Set back in each round, so the 2 expected at the end can only come from that round's
        // refresh. The day text could not show it, as it reads the same before and after.
        w.process->state<Data_Money::Shared>().titul = 0;
        w.process->state<Buy_Panel::Shared>().stuff_and_being[7] = 1;
        // Called directly, since neither value is a position in the list.
        w.scene().get<DropDownLocale>().LocalChange(bad);
        EXPECT_EQ(w.prefs->GetInt("drop_down_locale"), bad);
        EXPECT_EQ(w.prefs->GetInt("locale"), 30);
        EXPECT_EQ(w.language(), "Russian");
        // The bad value is set in the preferences but brings no save of its own.
        EXPECT_EQ(w.prefs->saves(), saves + 1);
        EXPECT_EQ(w.process->state<Data_Money::Shared>().day_locale, "День");
        EXPECT_EQ(w.process->state<Data_Money::Shared>().titul, 2);
    }
}

TEST(DropDownLocale, StartRestoresTheStoredChoiceOverTheDevice) {
    LocaleScene w;
    // Device and stored choice disagree on purpose. The label starts first and, with no "locale"
    // stored, takes the device's Russian; the drop-down then starts, applies choice 1 and
    // refreshes the label to Ukrainian.
    w.os->language = 30;
    w.prefs->SetInt("drop_down_locale", 1);
    w.load({.label = true, .dropdown = true});
    EXPECT_EQ(w.scene().ui().dropdown(kLanguage).value(), 1);
    EXPECT_EQ(w.language(), "Ukrainian");
    EXPECT_EQ(w.text(kLabel), "Вітаю");
    EXPECT_EQ(w.prefs->GetInt("locale"), 38);
}

TEST(DropDownLocale, FirstStartTakesTheLanguageTheMenuWasShownIn) {
    const struct {
        const char* name;
        int device;
        int stored_locale;  // -1: none stored
        int choice;
        const char* language;
    } cases[] = {
        {"a Ukrainian device", 38, -1, 1, "Ukrainian"},
        {"a Russian device", 30, -1, 2, "Russian"},
        {"a language we do not offer", 22, -1, 0, "English"},
        {"an unknown number", 99, -1, 0, "English"},
        {"a stored language over the device", 38, 30, 2, "Russian"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocaleScene w;
        w.os->language = c.device;
        // Zero is a real language number, Afrikaans, so only a negative value can mean that
        // nothing is stored.
        if (c.stored_locale >= 0) w.prefs->SetInt("locale", c.stored_locale);
        w.load({.label = true, .dropdown = true});
        // The default of -1 is no choice in the table, so a start that stored nothing fails even
        // in the rows that expect 0.
        EXPECT_EQ(w.prefs->GetInt("drop_down_locale", -1), c.choice);
        EXPECT_EQ(w.scene().ui().dropdown(kLanguage).value(), c.choice);
        EXPECT_EQ(w.language(), c.language);
    }
    // A stored choice still wins, English included.
    LocaleScene w;
    w.os->language = 38;
    // Choice 0 has to count as stored and not be mistaken for a missing preference; otherwise the
    // Ukrainian device would lead to choice 1.
    w.prefs->SetInt("drop_down_locale", 0);
    w.load({.label = true, .dropdown = true});
    EXPECT_EQ(w.language(), "English");
    EXPECT_EQ(w.prefs->GetInt("locale"), 10);
}

TEST(PanelLocalizers, WaitForTheFirstLabel) {
    LocaleScene w;
    w.resources->Put("localization/English/BP_NameDes", "en names");
    w.resources->Put("localization/English/History_Battle", "en battles");
    w.resources->Put("localization/English/Events_Only", "en events");
    // The drop-down loads its language, but no label has started.
    w.load({.label = false, .dropdown = true, .localizers = true});
    EXPECT_EQ(w.language(), "English");
    // A loaded language and this flag are separate things: the drop-down loads English without
    // raising the flag, and the localizers wait for the flag.
    EXPECT_FALSE(Locale::CurrentLanguageHasBeenSet(*w.process));
    // The shop keeps the table it was created with (the shipped English one); the others none.
    EXPECT_EQ(w.process->state<Buy_Panel::Shared>().parametrs[1], "en names");
    EXPECT_EQ(w.process->state<Resours::Localization::Localization_Battle::Shared>().history, "");
    EXPECT_EQ(w.process->state<Resours::Localization::Localization_Event::Shared>().only_text_data,
              "");
}

TEST(PanelLocalizers, FollowTheLanguageWithoutFallingBack) {
    LocaleScene w;
    for (const char* table : {"BP_NameDes", "History_Battle", "Events_Only"}) {
        w.resources->Put(std::string("localization/English/") + table, std::string("en ") + table);
    }
    // Only two of the three tables get a Ukrainian version. History_Battle is left out to show
    // what happens to a table the new language does not have.
    w.resources->Put("localization/Ukrainian/BP_NameDes", "uk BP_NameDes");
    w.resources->Put("localization/Ukrainian/Events_Only", "uk Events_Only");
    w.load({.label = true, .dropdown = true, .localizers = true});
    EXPECT_EQ(w.process->state<Buy_Panel::Shared>().parametrs[1], "en BP_NameDes");
    EXPECT_EQ(w.process->state<Resours::Localization::Localization_Battle::Shared>().history,
              "en History_Battle");
    EXPECT_EQ(w.process->state<Resours::Localization::Localization_Event::Shared>().only_text_data,
              "en Events_Only");

    w.scene().ui().dropdown(kLanguage).SetValue(1);
    EXPECT_EQ(w.process->state<Buy_Panel::Shared>().parametrs[1], "uk BP_NameDes");
    // No Ukrainian battles: the English table stays; the events wait for their own start.
    EXPECT_EQ(w.process->state<Resours::Localization::Localization_Battle::Shared>().history,
              "en History_Battle");
    EXPECT_EQ(w.process->state<Resours::Localization::Localization_Event::Shared>().only_text_data,
              "en Events_Only");
    EXPECT_EQ(w.process->state<Buy_Panel::Shared>().parametrs[0],
              "");  // the numbers table is not theirs
}

TEST(PanelLocalizers, EveryShopCardFollowsTheLanguageAtOnce) {
    // The first callback fills the preferences and the second the text resources. Item 1 is stored
    // at 2, so its card reads "en 1.2"; the first workshop is stored at 1 and shows on row 11 as
    // "en 11.1". Rows 2 and 8 have nothing stored and fall back to the no_locale text, which comes
    // from the key file and not from the names table, so both sources are covered.
    GameWorld w(
        [](PrefStore& p) {
            p.SetInt("stuff_and_being1", 2);
            p.SetInt("business_workshop1", 1);
        },
        [](MemoryTextResources& r) {
            r.Put(key_file_path("English"), "no_locale = none");
            r.Put(key_file_path("Ukrainian"), "no_locale = немає");
            r.Put("localization/English/BP_NameDes", shop_names_table("en"));
            r.Put("localization/Ukrainian/BP_NameDes", shop_names_table("uk"));
        });
    const struct {
        const char *card, *english, *ukrainian;
    } cards[] = {{"game/being/row_1/name", "en 1.2", "uk 1.2"},
                 {"game/being/row_2/name", "none", "немає"},
                 {"game/belong/row_8/name", "none", "немає"},
                 {"game/business/row_11/name", "en 11.1", "uk 11.1"}};
    for (const auto& c : cards) EXPECT_EQ(w.text(c.card), c.english) << c.card;

    w.click("game/player/settings_button");
    w.scene().ui().dropdown(game_nodes::kLanguage).SetValue(1);
    // Every card, on screens not shown as well, without loading the scene again.
    for (const auto& c : cards) EXPECT_EQ(w.text(c.card), c.ukrainian) << c.card;
    w.click("game/settings/back");
    w.click("game/tabs/being");
    w.click("game/being/row_1");
    // The opened buy panel reads 1.1 while the card of the same row reads 1.2, so this also checks
    // a different entry of the Ukrainian table.
    EXPECT_EQ(w.text("game/buy/name"), "uk 1.1");
}

// -- The shipped key files ---------------------------------------------------------------------

// How many backslash-n line breaks a text holds.
std::size_t line_breaks(const std::string& text) {
    std::size_t n = 0;
    // Each search resumes two characters on, past both the backslash and the n, so a pair is
    // counted once. The text one\\ntwo\\nthree, as written in a literal, gives 2.
    for (std::size_t at = text.find("\\n"); at != std::string::npos;
         at = text.find("\\n", at + 2)) {
        ++n;
    }
    return n;
}

TEST(LanguageFiles, ShippedFilesAgreeAndHoldEveryKeyTheGameReads) {
    FolderTextResources assets(CROWN_TEST_ASSETS);
    // The keys looked up by name in code: these three, nine titles and twenty-nine ask texts, 41
    // in all. Both numbered series begin at 1, as the hub reads them.
    std::vector<std::string> read = {"local_day", "no_locale", "language_name"};
    for (int i = 1; i <= 9; ++i) read.push_back("titul_" + std::to_string(i));
    for (int i = 1; i <= 29; ++i) read.push_back("ask_" + std::to_string(i));

    const struct {
        const char* language;
        // Position in DropDownLocale::kChoices, so these numbers must follow any reordering of
        // that list.
        int choice;
    } files[] = {{"English", 0}, {"Ukrainian", 1}, {"Russian", 2}};
    Strings english;
    for (const auto& f : files) {
        SCOPED_TRACE(f.language);
        const auto text = assets.Load(key_file_path(f.language));
        ASSERT_TRUE(text.has_value());
        std::vector<KeyFileProblem> problems;
        const Strings strings = parse_key_file(*text, &problems);
        EXPECT_TRUE(problems.empty());
        for (const std::string& key : read) {
            // The count is tested first because at() throws for a missing key. Being an
            // expectation, it goes on and reports every missing or empty key of a file in one run.
            EXPECT_FALSE(strings.count(key) == 0 || strings.at(key).empty()) << key;
        }
        // Each file names its own language, and that name must match the label offered in the
        // drop-down exactly.
        EXPECT_EQ(strings.at("language_name"), DropDownLocale::kChoices[f.choice].label);
        // English comes first in the list and becomes the reference, so its own comparison below
        // is with itself. Another file placed first would become the reference instead.
        if (english.empty()) english = strings;
        // Equal sizes together with every English key being present mean the key sets are
        // identical, so a key that exists only in a translation is caught too.
        ASSERT_EQ(strings.size(), english.size());
        for (const auto& [key, value] : english) {
            // Stops the test before at() below could throw for a missing key.
            ASSERT_EQ(strings.count(key), 1u) << key;
            // The same line structure in every language.
            EXPECT_EQ(line_breaks(strings.at(key)), line_breaks(value)) << key;
        }
    }
}

TEST(LanguageFiles, ButtonsToDifferentScreensReadDifferently) {
    // Each screen's heading and the tab or buttons that open it; no caption may name two screens.
    const std::vector<std::vector<const char*>> screens = {
        {"panel_player", "tab_player"},
        {"panel_being", "tab_being"},
        {"panel_belong", "tab_belong"},
        {"panel_work", "tab_work"},
        {"panel_business", "tab_business"},
        {"panel_power", "tab_power"},
        {"panel_settings", "button_settings"},
        {"panel_family", "button_family"},
        {"panel_developer", "button_developer"},
        {"panel_hunt", "button_hunt"},
        {"panel_business_build", "button_business_build"},
        {"panel_inventar", "button_inventar"},
        {"panel_map", "button_map", "button_campaign_map"},
        {"panel_battle", "button_battle"},
        {"panel_army", "button_army"},
        {"panel_domains", "button_domains"},
        {"panel_people", "button_people"},
        {"panel_vassals", "button_vassals"},
        {"panel_tech", "button_tech"},
        {"panel_rebels", "button_rebels"},
    };
    FolderTextResources assets(CROWN_TEST_ASSETS);
    for (const char* language : {"English", "Ukrainian", "Russian"}) {
        SCOPED_TRACE(language);
        const auto text = assets.Load(key_file_path(language));
        ASSERT_TRUE(text.has_value());
        const Strings strings = parse_key_file(*text);
        // Built anew for each language, since captions only have to differ within the language the
        // player sees.
        std::map<std::string, std::size_t> screen_of;  // caption -> the first screen it names
        for (std::size_t screen = 0; screen < screens.size(); ++screen) {
            for (const char* key : screens[screen]) {
                ASSERT_EQ(strings.count(key), 1u) << key;
                // try_emplace inserts only a caption not seen before; otherwise it leaves the
                // entry alone and returns it, so the iterator points at the first screen with that
                // caption either way. A tab that reads the same as its own heading finds its own
                // screen and passes. If button_people read the same as panel_map, it would find
                // the map screen and fail.
                auto [it, added] = screen_of.try_emplace(strings.at(key), screen);
                // Compares the heading keys instead of the positions, so a failure prints the
                // names of the two screens that clash.
                EXPECT_EQ(screens[it->second][0], screens[screen][0])
                    << key << " reads '" << it->first << "'";
            }
        }
    }
}

}  // namespace
}  // namespace crown
