/*
 * Checks the running game after an action and returns one line per broken rule. Check reads the
 * log first and then, once the game scene is up, holds the classes' shared values against the
 * preference store, the language in use and the top bar's labels. A list of mirrors pairs each
 * store key with a function reading its live value. State is carried between calls: the last day
 * seen, the errors already counted, and whether the statistics count as settled. An observer set
 * in the constructor marks a scene load, which the next Check in the game scene uses up.
 */
#include "Invariants.h"

#include "ProbeGame.h"
#include "common/Format.h"
#include "engine/Process.h"
#include "engine/Scene.h"
#include "localization/Locale.h"
#include "power/YDomaine_Panel.h"
#include "power/YVassals_One.h"
#include "power/YVassals_Panel.h"
#include "scenes/game/GameNodes.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "stats/GameDayTime.h"
#include "stats/Player_Panel.h"
#include "trade/Business_Panel.h"
#include "trade/Market_Trade.h"
#include "ui/UiModel.h"

namespace crown::probe {

namespace {

// Valid UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates, nothing
// above U+10FFFF.
bool valid_utf8(std::string_view s, std::size_t* characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++count) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 110 starts two bytes, 1110 three, 11110 four.
        // A stray continuation byte matches none of these and gives 0, which is refused.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        // The mask drops the length bits from the lead byte, and each continuation byte adds six
        // more. For C3 A9 the length is 2, so 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9.
        std::uint32_t cp = len == 1 ? c : c & (0x7f >> len);
        for (int k = 1; k < len; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) return false;
            cp = (cp << 6) | (d & 0x3f);
        }
        // The least code point each length may carry, indexed by length. C0 80 decodes to 0, below
        // the 0x80 that two bytes must reach, so it is refused as overlong.
        static constexpr std::uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    if (characters) *characters = count;
    return true;
}

template <typename T>
const typename T::Shared& shared(const Process& p) {
    return p.state<typename T::Shared>();
}

// Each reader looks its value up when called, in whichever Process is passed in. Indexes are
// captured by value because the lambdas outlive the loops.
std::vector<Invariants::Mirror> build_mirrors() {
    using M = Invariants::Mirror;
    std::vector<M> m = {
        {"amount_health", [](const Process& p) { return shared<Data_Money>(p).health; }},
        {"amount_glory", [](const Process& p) { return shared<Data_Money>(p).glory; }},
        {"amount_money", [](const Process& p) { return shared<Data_Money>(p).money; }},
        {"zapas_health", [](const Process& p) { return shared<Data_Money>(p).zapas_health; }},
        {"day_of_game", [](const Process& p) { return shared<Data_Money>(p).day; }},
        {"caravan_server_work",
         [](const Process& p) { return shared<Data_Money>(p).caravan_server_work; }},
        {"selo_number", [](const Process& p) { return shared<Business_Panel>(p).selo_number; }},
        {"town_number", [](const Process& p) { return shared<Business_Panel>(p).town_number; }},
        {"amount_selo", [](const Process& p) { return shared<YDomaine_Panel>(p).amount_selo; }},
        {"amount_town", [](const Process& p) { return shared<YDomaine_Panel>(p).amount_town; }},
        {"amount_castle", [](const Process& p) { return shared<YDomaine_Panel>(p).amount_castle; }},
        {"titul_text", [](const Process& p) { return shared<Player_Panel>(p).titul_locale; }},
    };
    for (int i = 0; i < 8; ++i) {
        m.push_back({"stuff_and_being" + std::to_string(i + 1),
                     [i](const Process& p) { return shared<Buy_Panel>(p).stuff_and_being[i]; }});
    }
    for (int i = 0; i < 2; ++i) {
        m.push_back({"business_workshop" + std::to_string(i + 1),
                     [i](const Process& p) { return shared<Buy_Panel>(p).business_workshop[i]; }});
    }
    for (int i = 0; i < Market_Trade::kGoods; ++i) {
        m.push_back({"amount_goods_" + std::to_string(i),
                     [i](const Process& p) { return shared<Market_Trade>(p).amount_goods[i]; }});
    }
    // The vassals' land lives with the game scene; elsewhere the store has the last word.
    for (int n = 1; n <= YVassals_Panel::kVassals; ++n) {
        const std::string key = "vas_fields_" + std::to_string(n);
        m.push_back({key, [n, key](const Process& p) {
                         const Scene* scene = p.scene();
                         const YVassals_Panel* panel =
                             scene ? scene->find<YVassals_Panel>() : nullptr;
                         const YVassals_One* v = panel ? panel->Vassals_Sripts[n - 1] : nullptr;
                         // Without the panel or the vassal the reader returns the stored value
                         // itself, so the later comparison is equal by construction and reports
                         // nothing.
                         return std::variant<int, std::string>(v ? v->amount_fields
                                                                 : p.prefs().GetInt(key));
                     }});
    }
    // The trailing true marks these as flags. The live side is a bool turned into 1 or 0, so a
    // stored 2 could never equal it and must be passed over.
    for (int i = 0; i < 10; ++i) {
        m.push_back(
            {"book_and_picture" + std::to_string(i + 1),
             [i](const Process& p) { return shared<Buy_Panel>(p).book_and_picture[i] ? 1 : 0; },
             true});
    }
    return m;
}

std::string show(const std::variant<int, std::string>& v) {
    if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
    const std::string& t = std::get<std::string>(v);
    return "\"" + (t.size() > 40 ? t.substr(0, 40) + "..." : t) + "\"";
}

}  // namespace

const std::vector<Invariants::Mirror>& Invariants::mirrors() {
    static const std::vector<Mirror> list = build_mirrors();
    return list;
}

// Check uses this to forget the last day, so a control that restarts the calendar but is missing
// here would be reported as a day going back.
bool Invariants::begins_a_game(const std::string& id) {
    // A new game, a slot loaded, and the developer's presets (all but the way back).
    return id == "menu/newgame_panel/begin" || id == "menu/saves_sure/yes" ||
           (id.rfind("game/developer/", 0) == 0 && id != "game/developer/back");
}

Invariants::Invariants(Process& process, const ProbeLog& log, const Fixes& fixes, Options options)
    : process_(process), log_(log), fixes_(fixes), options_(options) {
    // The observer holds this object's address, so the destructor must remove it, and the process
    // must outlive the object.
    loaded_handle_ = process_.scenes().OnLoaded([this](Scene&) {
        fresh_scene_ = true;
        ++scene_loads_;
    });
    // Errors logged before this point are taken as seen, so only later ones count as failures.
    errors_seen_ = log_.errors();
}

Invariants::~Invariants() {
    process_.scenes().RemoveObserver(loaded_handle_);
}

void Invariants::bounds(std::vector<std::string>& out, const char* when) const {
    const Data_Money::Shared& s = process_.state<Data_Money::Shared>();
    auto fail = [&](const std::string& what) { out.push_back(what + when); };
    if (s.health < 0) fail("health " + std::to_string(s.health) + " is negative");
    if (s.glory < 0) fail("glory " + std::to_string(s.glory) + " is negative");
    if (s.money < 0) fail("money " + std::to_string(s.money) + " is negative");
    for (int units : process_.state<Market_Trade::Shared>().amount_goods) {
        if (units < 0) fail("a stock of " + std::to_string(units) + " goods is negative");
    }
    if (s.health > s.zapas_health) {
        fail("health " + std::to_string(s.health) + " is above the reserve " +
             std::to_string(s.zapas_health));
    }
}

std::vector<std::string> Invariants::Check(const Action& action) {
    std::vector<std::string> out;
    // The count is raised at once, so a batch of errors is reported in one Check and not again
    // after the next action.
    if (log_.errors() > errors_seen_) {
        out.push_back("an error was logged: " + log_.first_error());
        errors_seen_ = log_.errors();
    }
    // This comes before the scene test below, so a game is counted even when its scene is not up
    // yet. Dropping the last day lets it start from an earlier one.
    const bool begun = action.kind == Action::Tap && begins_a_game(action.id);
    if (begun) {
        ++games_;
        last_day_.reset();
    }
    Scene* scene = process_.scene();
    // Outside the game scene only the log is checked, and fresh_scene_ stays set until a Check
    // finds the game scene.
    if (scene == nullptr || scene->name() != kGameScene) return out;

    const Data_Money::Shared& s = process_.state<Data_Money::Shared>();
    PrefStore& prefs = process_.prefs();
    if (fresh_scene_) {
        fresh_scene_ = false;
        scene_day_ = s.day;
        // Values come straight from the store at load; in play the store only ever gets what the
        // setters kept in bounds.
        std::vector<std::string> at_load;
        bounds(at_load, " when the game scene loaded");
        // Values out of bounds at load leave settled_ false, so they are reported once here and
        // not after every action. With health -5 stored, this Check reports it and then stays
        // quiet until the day passes scene_day_. With a hostile store even this report is held
        // back.
        settled_ = at_load.empty();
        if (!options_.hostile_store) out.insert(out.end(), at_load.begin(), at_load.end());
        if (begun && action.id == "menu/newgame_panel/begin" && fixes_.on(Fix::TypedNames)) {
            const std::string name = prefs.GetString("name");
            std::size_t chars = 0;
            if (!valid_utf8(name, &chars)) {
                out.push_back("the typed name was stored as invalid UTF-8");
            } else if (chars > 24) {
                out.push_back("the typed name was stored with " + std::to_string(chars) +
                              " characters, more than 24");
            }
        }
    }
    // The day's report runs every setter, so from the first new day on the bounds hold.
    if (s.day > scene_day_) settled_ = true;
    if (settled_) bounds(out, "");
    if (s.zapas_health < 100)
        out.push_back("the reserve " + std::to_string(s.zapas_health) + " is below 100");
    if (s.titul < 1 || s.titul > 9)
        out.push_back("the title " + std::to_string(s.titul) + " is not one of 1 to 9");
    const float hours = process_.state<GameDayTime::Shared>().time;
    // Written as a negated range so that NaN, for which both comparisons are false, is reported
    // too.
    if (!(hours >= 0.0f && hours <= 24.0f)) {
        out.push_back("the day's hours " + std::to_string(hours) + " are not within 0 to 24");
    }
    // last_day_ is empty just after a game begins, so the first Check sets it without comparing. A
    // jump from day 4 to day 6 adds 2 to new_days_. A day that went back is reported once, since
    // last_day_ then takes the lower value.
    if (last_day_ && s.day < *last_day_) {
        out.push_back("the day went back from " + std::to_string(*last_day_) + " to " +
                      std::to_string(s.day));
    }
    if (last_day_ && s.day > *last_day_) new_days_ += s.day - *last_day_;
    last_day_ = s.day;
    max_day_ = std::max(max_day_, s.day);

    for (const Mirror& m : mirrors()) {
        const auto live = m.live(process_);
        std::variant<int, std::string> stored;
        // The stored value is read as the live value's type, because variants holding different
        // types never compare equal.
        if (std::holds_alternative<int>(live)) {
            stored = prefs.GetInt(m.key);
            if (m.flag && std::get<int>(stored) != 0 && std::get<int>(stored) != 1) continue;
        } else {
            stored = prefs.GetString(m.key);
        }
        if (stored != live) {
            out.push_back("key \"" + m.key + "\" holds " + show(stored) + " but the game has " +
                          show(live));
        }
    }
    // The language in use is the stored one, or English standing in for one without its files.
    const auto& language = process_.state<Resours::Localization::Locale::Shared>().currentLanguage;
    if (language && *language != "English" &&
        *language != Resours::Localization::language_name(prefs.GetInt("locale"))) {
        out.push_back("the game speaks " + *language + " but key \"locale\" holds " +
                      std::to_string(prefs.GetInt("locale")));
    }
    const struct {
        const char* id;
        int value;
    } bar[] = {{game_nodes::kHealthText, s.health},
               {game_nodes::kGloryText, s.glory},
               {game_nodes::kMoneyText, s.money}};
    // A label that is absent or of another kind is passed over. The kind test has to come before
    // the static_cast, which checks nothing itself.
    for (const auto& b : bar) {
        const ui::Node* n = scene->ui().find(b.id);
        if (n == nullptr || n->kind() != ui::Kind::Label) continue;
        const std::string& shown = static_cast<const ui::Label*>(n)->text();
        if (shown != FormatNumberWithSpaces(b.value)) {
            out.push_back(std::string(b.id) + " shows \"" + shown + "\" for " +
                          std::to_string(b.value));
        }
    }
    return out;
}

}  // namespace crown::probe
