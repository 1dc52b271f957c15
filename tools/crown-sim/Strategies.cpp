#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Strategy.h"

namespace crown::sim {

namespace {

const char* tab_of(int row) {
    return row <= 6 ? "being" : row <= 10 ? "belong" : row <= 12 ? "business" : "work";
}

std::string at(const char* tab, const std::string& rest) {
    return std::string("game/") + tab + "/" + rest;
}

bool starts_with(const std::string& t, const char* p) {
    return t.rfind(p, 0) == 0;
}

// The second number of a range such as "1 000 - 2 500".
long long range_max(const std::string& t) {
    const auto dash = t.find(" - ");
    return dash == std::string::npos ? Screen::parse_int(t) : Screen::parse_int(t.substr(dash + 3));
}

}  // namespace

// -- The household --------------------------------------------------------------------------

namespace {
const char* const kTabs[6] = {"being", "belong", "business", "work", "player", "power"};
}  // namespace

Householder::Householder() {
    for (int t = 0; t < 6; ++t) {
        ui_.tabs[t] = {Ref(std::string("game/") + kTabs[t]),
                       Ref(std::string("game/tabs/") + kTabs[t])};
    }
    for (int row = 1; row <= 14; ++row) {
        const std::string id = at(tab_of(row), "row_" + std::to_string(row));
        ui_.rows[row] = {Ref(id), Ref(id + "/name")};
    }
    const char* lines[4] = {"health", "glory", "money", "streng"};
    for (int i = 0; i < 4; ++i) {
        ui_.lines[i] = Ref(std::string("game/buy/") + lines[i]);
        ui_.line_texts[i] = Ref(ui_.lines[i].id() + "/text");
    }
}

const Householder::Tab* Householder::tab(const char* name) const {
    for (int t = 0; t < 6; ++t) {
        if (std::strcmp(kTabs[t], name) == 0) return &ui_.tabs[t];
    }
    return nullptr;
}

bool Householder::open_tab(Screen& s, const char* name) {
    const Tab* t = tab(name);
    if (t == nullptr) return false;
    if (s.shown(t->page) && !s.shown(ui_.buy)) return true;
    return s.tap(t->button) && s.shown(t->page);
}

bool Householder::open_row(Screen& s, int row) {
    card_row_ = 0;
    if (!open_tab(s, tab_of(row))) return false;
    if (!s.tap(ui_.rows[row].open) || !s.shown(ui_.buy)) return false;
    card_row_ = row;
    return true;
}

bool Householder::open_item(Screen& s, int row, int item) {
    // The card shown already, as after a shift of the same work.
    if (row == card_row_ && !shop_[row][item].name.empty() && s.shown(ui_.buy) &&
        s.text(ui_.name) == shop_[row][item].name)
        return true;
    if (!open_row(s, row)) return false;
    // From the card the row opens at, when it is one already seen, straight to the item.
    int at = -1;
    const std::string& shown = s.text(ui_.name);
    for (int i = 0; i < row_size(row) && !shop_[row][item].name.empty(); ++i) {
        if (shop_[row][i].name == shown) at = i;
    }
    if (at < 0) {
        for (int i = 0; i < 5 && s.can_tap(ui_.left); ++i) s.tap(ui_.left);
        at = 0;
    }
    for (; at > item; --at) {
        if (!s.tap(ui_.left)) return false;
    }
    for (; at < item; ++at) {
        if (!s.tap(ui_.right)) return false;
    }
    return shop_[row][item].name.empty() || s.text(ui_.name) == shop_[row][item].name;
}

void Householder::Learn(Screen& s) {
    learned_ = true;
    for (int row = 1; row <= 14; ++row) {
        // A row seen whole is remembered; one that showed only some of its items (books wait
        // for a home) is looked at again.
        if (!shop_[row][row_size(row) - 1].name.empty()) continue;
        if (!open_row(s, row)) continue;
        for (int i = 0; i < 5 && s.can_tap(ui_.left); ++i) s.tap(ui_.left);
        for (int i = 0; i < row_size(row); ++i) {
            if (i > 0 && !s.tap(ui_.right)) break;
            Item& it = shop_[row][i];
            it.name = s.text(ui_.name);
            auto line = [&](int n) {
                return s.shown(ui_.lines[n]) ? s.number(ui_.line_texts[n]) : 0;
            };
            it.health = line(0);
            it.glory = line(1);
            it.money = line(2);
            it.strength = line(3);
            const std::string& b = s.text(ui_.buy_text);
            if (row <= 12 && starts_with(b, "Buy")) it.price = Screen::parse_int(b);
            if (row >= 13) it.needs_glory = Screen::parse_int(s.text(ui_.description));
        }
    }
    for (int row = 1; row <= 14; ++row) {
        if (shop_[row][row_size(row) - 1].name.empty()) learned_ = false;
    }
}

int Householder::owned(Screen& s, int row) {
    if (owned_[row] != kUnread) return owned_[row];
    if (!open_tab(s, tab_of(row))) return -1;
    const std::string& name = s.text(ui_.rows[row].name);
    owned_[row] = -1;
    for (int i = 0; i < row_size(row); ++i) {
        if (!shop_[row][i].name.empty() && shop_[row][i].name == name) {
            owned_[row] = i;
            break;
        }
    }
    return owned_[row];
}

bool Householder::buy(Screen& s, int row, int item) {
    if (!open_item(s, row, item)) return false;
    forget_owned();
    if (!starts_with(s.text(ui_.buy_text), "Buy")) return false;
    return s.tap(ui_.buy_button) && !starts_with(s.text(ui_.buy_text), "Buy");
}

bool Householder::shift(Screen& s, int row, int item) {
    if (!open_item(s, row, item) || !s.tap(ui_.work_button)) return false;
    if (!s.shown(ui_.shift)) return false;
    s.tap(ui_.shift_table);
    s.tap(ui_.shift_begin);
    // Read the table once, then press its numbers in order. The cells stay from one table to
    // the next, so their refs are made again only when the table's cells change.
    // Cells come and go only with a change of the screen's shape.
    if (s.shape() != cells_shape_) {
        cells_shape_ = s.shape();
        const std::vector<std::string> ids = s.children(ui_.shift_grid);
        if (ids != cell_ids_) {
            cell_ids_ = ids;
            cells_.clear();
            cell_texts_.clear();
            for (const std::string& id : ids) {
                cells_.emplace_back(id);
                cell_texts_.emplace_back(id + "/text");
            }
        }
    }
    static const Ref kNoCell;
    std::array<const Ref*, 26> cell_of{};
    cell_of.fill(&kNoCell);
    const int cells = static_cast<int>(cells_.size());
    for (int c = 0; c < cells; ++c) {
        const long long v = s.number(cell_texts_[c]);
        if (v >= 1 && v <= 25) cell_of[v] = &cells_[c];
    }
    for (int v = 1; v <= cells; ++v) s.tap(*cell_of[v]);
    if (!s.tap(ui_.shift_exit)) s.tap(ui_.shift_exit_with);
    return true;
}

void Householder::Household(Screen& s) {
    const long long earnings = std::max<long long>(2 * shift_pay_ + income(s), 20);
    auto upkeep_of = [&](int row, int item) { return item >= 0 ? -shop_[row][item].money : 0; };
    // Whether the next item of a row is affordable with a few days of upkeep to spare, beyond
    // `saving`, and its upkeep small beside what a day brings.
    auto affordable = [&](int row, int have, long long saving) {
        const int next = have + 1;
        if (next >= row_size(row)) return false;
        const Item& it = shop_[row][next];
        if (it.price <= 0) return false;
        const long long extra = upkeep_of(row, next) - upkeep_of(row, have);
        const long long spare = money(s) - Keep(s) - 3 * upkeep(s) - 20 - saving;
        return spare >= it.price && extra * 4 <= earnings;
    };
    // Health first when the day's gain does not cover the day's shifts.
    const long long need = std::max<long long>(2 * shift_health_ + health_need_, 8);
    for (int row : {1, 4}) {
        if (health_gain(s) >= need || health(s) > 2 * need) break;
        const int have = owned(s, row);
        if (affordable(row, have, 0)) buy(s, row, have + 1);
    }
    // Then the next home, the climb's first steps.
    const int home = owned(s, 8);
    if (affordable(8, home, 0)) buy(s, 8, home + 1);
    // The rest only with the next home's price put by.
    const int home_now = owned(s, 8);
    const long long saving = home_now + 1 < 5 && home_now < 2 ? shop_[8][home_now + 1].price : 0;
    for (int row : {1, 2, 4, 3}) {
        const int have = owned(s, row);
        if (affordable(row, have, saving)) buy(s, row, have + 1);
    }
    // Pictures keep their glory for good and cost nothing to keep: the next one once it is
    // well within the money.
    if (home_now >= 0 && pictures_ < 5 && shop_[10][pictures_].price > 0 &&
        money(s) - Keep(s) - 3 * upkeep(s) - saving >= 2 * shop_[10][pictures_].price &&
        buy(s, 10, pictures_)) {
        ++pictures_;
    }
}

void Householder::Work(Screen& s, long long health_floor) {
    for (int n = 0; n < 2; ++n) {
        int best_row = 0, best_item = 0;
        long long best = 0;
        for (int row = 13; row <= 14; ++row) {
            for (int i = 0; i < 5; ++i) {
                const Item& w = shop_[row][i];
                if (w.needs_glory > glory(s) || health(s) + w.health < health_floor) continue;
                if (w.money > best) {
                    best = w.money;
                    best_row = row;
                    best_item = i;
                }
            }
        }
        if (best_row == 0) return;
        shift_pay_ = best;
        shift_health_ = -shop_[best_row][best_item].health;
        if (!shift(s, best_row, best_item)) return;
    }
}

void Householder::Climb(Screen& s) {
    // A sensible player's next rung once housed: one village of its own.
    if (has_village_ || owned(s, 8) < 1) return;
    if (!open_tab(s, "business") || !s.tap(ui_.build_button)) return;
    has_village_ = s.number(ui_.selo_count) + s.number(ui_.town_count) > 0;
    if (!has_village_ && money(s) - Keep(s) > -s.number(ui_.selo_price) + 10 * upkeep(s) + 200)
        has_village_ = s.tap(ui_.selo_buy);
    s.tap(ui_.build_back);
}

long long Householder::best_pay(Screen& s) const {
    long long best = 0;
    for (int row = 13; row <= 14; ++row) {
        for (const Item& w : shop_[row]) {
            if (w.needs_glory <= glory(s)) best = std::max(best, w.money);
        }
    }
    return best;
}

void Householder::Day(Screen& s) {
    forget_owned();
    if (!learned_ && (days_++ % 10) == 0) Learn(s);
    // What a shift would pay today, whether or not one is worked.
    shift_pay_ = std::max(shift_pay_, best_pay(s));
    Manage(s);
    // The strategy's own business may have won or lost things.
    forget_owned();
    Household(s);
    Climb(s);
    if (Works(s)) Work(s, 15);
}

namespace {

// -- The cautious worker --------------------------------------------------------------------

// Shifts, food, clothes and a home; once a home is had, the first village.
class Worker final : public Householder {
public:
    std::string name() const override { return "worker"; }
};

// -- The trader -----------------------------------------------------------------------------

// Buys goods where they are cheap, walks a road a day and sells where they are dear, and keeps
// working the shifts while it walks. It remembers the prices it has seen in each city.
class Trader final : public Householder {
public:
    explicit Trader(unsigned long long seed) : dice_(seed * 2654435761ULL + 1) {
        for (int g = 1; g <= 10; ++g) {
            const std::string row = "game/inventar/goods_" + std::to_string(g);
            goods_[g] = {Ref(row), Ref(row + "/sell"), Ref(row + "/buy"), Ref(row + "/amount")};
        }
        for (int c = 1; c <= 11; ++c) {
            const std::string id = "game/map/city_" + std::to_string(c);
            cities_[c] = {Ref(id), Ref(id + "/highlight")};
        }
    }
    std::string name() const override { return "trader"; }

protected:
    long long Keep(Screen& s) override {
        (void)s;
        return carrying_ ? 0 : 150;
    }
    void Manage(Screen& s) override {
        if (owned(s, 7) < 0) {
            buy(s, 7, 0);
            if (owned(s, 7) < 0) return;
        }
        // A bigger storehouse once the trade can fill it.
        const int store = owned(s, 12);
        if (store + 1 < 4 && shop_[12][store + 1].price > 0 &&
            money(s) > 3 * shop_[12][store + 1].price) {
            buy(s, 12, store + 1);
        }
        // One look at the storehouse a day: the prices, the sales and the load, then one walk.
        if (!open_tab(s, "business")) return;
        const int city = city_index(s.text(nodes_.city_name));
        if (city < 0) return;
        const std::vector<int>& near = neighbours(s, city);
        if (!s.tap(nodes_.inventar_button)) return;
        for (int g = 1; g <= 10; ++g) {
            sell_[city][g] = s.real(goods_[g].sell);
            buy_[city][g] = s.real(goods_[g].buy);
            seen_[city] = true;
        }
        // Sell what pays here.
        for (int g = 1; g <= 10; ++g) {
            if (s.number(goods_[g].amount) <= 0) continue;
            if (sell_[city][g] < paid_[g] && stale_ < 3) continue;
            s.tap(goods_[g].row);
            s.tap(nodes_.box_auto);
            s.tap(nodes_.box_sell);
        }
        carrying_ = false;
        for (int g = 1; g <= 10; ++g) {
            if (s.number(goods_[g].amount) > 0) carrying_ = true;
        }
        stale_ = carrying_ ? stale_ + 1 : 0;
        if (near.empty()) {
            s.tap(nodes_.inventar_back);
            return;
        }
        // Where next: the neighbour whose known prices pay best for one of today's goods.
        int to = -1, good = 0;
        double margin = 0.3;
        for (int n : near) {
            if (!seen_[n]) continue;
            for (int g = 1; g <= 10; ++g) {
                const double m = (sell_[n][g] - buy_[city][g]) / std::max(0.01, buy_[city][g]);
                const double per_unit = sell_[n][g] - buy_[city][g];
                if (per_unit > margin && m > 0.01) {
                    margin = per_unit;
                    to = n;
                    good = g;
                }
            }
        }
        if (to < 0) {
            // Nothing known pays: look at a city not seen yet, or any road.
            std::vector<int> fresh;
            for (int n : near) {
                if (!seen_[n]) fresh.push_back(n);
            }
            const auto& pick = fresh.empty() ? near : fresh;
            to = pick[dice_ % pick.size()];
            dice_ = dice_ * 6364136223846793005ULL + 1442695040888963407ULL;
        } else if (!carrying_) {
            load(s, good, city);
        }
        s.tap(nodes_.inventar_back);
        go(s, to);
    }

private:
    static int city_index(const std::string& name) {
        static const char* kCities[] = {"Northmarch", "Greywater", "Oakhurst", "Stonebridge",
                                        "Kingsford",  "Ashvale",   "Redcliff", "Marrowgate",
                                        "Eastwatch",  "Silverfen", "Saltport"};
        for (int i = 0; i < 11; ++i) {
            if (name == kCities[i]) return i + 1;
        }
        return -1;
    }
    // The roads out of a city, as the map showed them the first time the trader stood there
    // at the start of a day (the roads never change); the map is opened only for that look.
    const std::vector<int>& neighbours(Screen& s, int here) {
        if (roads_seen_[here]) return roads_[here];
        std::vector<int>& out = roads_[here];
        if (!s.tap(nodes_.map_button)) return out;
        for (int c = 1; c <= 11; ++c) {
            if (c != here && s.shown(cities_[c].highlight)) out.push_back(c);
        }
        roads_seen_[here] = !out.empty();
        s.tap(nodes_.map_back);
        return out;
    }
    // Fills the room left with a good, on the storehouse screen that is open.
    void load(Screen& s, int good, int city) {
        const std::string& total = s.text(nodes_.total);
        const auto slash = total.find('/');
        const long long room = slash == std::string::npos
                                   ? 0
                                   : Screen::parse_int(std::string_view(total).substr(slash + 1)) -
                                         Screen::parse_int(total);
        const double price = std::max(0.01, buy_[city][good]);
        const long long can = static_cast<long long>((money(s) - 3 * upkeep(s) - 60) / price);
        const long long units = std::min(room, can);
        if (units > 0) {
            s.tap(goods_[good].row);
            s.type(nodes_.box_amount, std::to_string(units));
            if (s.tap(nodes_.box_buy)) {
                paid_[good] = price;
                carrying_ = true;
            }
        }
    }
    void go(Screen& s, int city) {
        if (!open_tab(s, "business") || !s.tap(nodes_.map_button)) return;
        s.tap(cities_[city].button);
        s.tap(nodes_.map_back);
    }

    struct Goods {
        Ref row, sell, buy, amount;
    };
    struct City {
        Ref button, highlight;
    };
    // The business menu's, the storehouse's and the map's own nodes.
    struct Nodes {
        Ref city_name{"game/business/city_name"}, inventar_button{"game/business/inventar_button"},
            map_button{"game/business/map_button"}, total{"game/inventar/total"},
            box_amount{"game/inventar/box/amount"}, box_auto{"game/inventar/box/auto"},
            box_sell{"game/inventar/box/sell"}, box_buy{"game/inventar/box/buy"},
            inventar_back{"game/inventar/back"}, map_back{"game/map/back"};
    };
    Nodes nodes_;
    Goods goods_[11];
    City cities_[12];
    unsigned long long dice_;
    double sell_[12][11]{}, buy_[12][11]{}, paid_[11]{};
    bool seen_[12]{};
    std::vector<int> roads_[12];
    bool roads_seen_[12]{};
    bool carrying_ = false;
    int stale_ = 0;
};

// -- The landlord ---------------------------------------------------------------------------

// Villages and towns bought as soon as the money and the bank allow, the loan repaid from the
// yield, and the workshops that raise the share once there are holdings to use them.
class Landlord final : public Householder {
public:
    std::string name() const override { return "landlord"; }

protected:
    long long Keep(Screen& s) override {
        (void)s;
        return housed_ ? 1500 : 0;
    }
    void Manage(Screen& s) override {
        housed_ = owned(s, 8) >= 1;
        if (!housed_) return;
        // The workshop that raises the share first, once there are holdings for it: it pays
        // back sooner than any village.
        if (open_tab(s, "player")) holdings_ = s.number("game/player/buildings");
        const int shop = owned(s, 11);
        static const long long kFor[4] = {10, 20, 40, 80};
        if (shop + 1 < 4 && holdings_ >= kFor[shop + 1] && shop_[11][shop + 1].price > 0 &&
            money(s) > shop_[11][shop + 1].price + 3 * upkeep(s) + 200) {
            buy(s, 11, shop + 1);
        }
        if (!open_tab(s, "business") || !s.tap("game/business/build_button")) return;
        const std::string b = "game/business_build/";
        // Villages and towns while they are sold at their first price: past it they no longer
        // pay back in any life a player plans for. A town's yield is worth three villages'.
        for (int round = 0; round < 20; ++round) {
            const long long selo = -s.number(b + "selo/buy/text");
            const long long town = -s.number(b + "town/buy/text");
            const double selo_day = s.real(b + "selo/profit"), town_day = s.real(b + "town/profit");
            const long long cash = money(s) - Keep(s) - 3 * upkeep(s);
            const bool town_first = town_day * selo > selo_day * town;
            if (town_first && town > 0 && town <= 12000 && cash > town && s.tap(b + "town/buy"))
                continue;
            if (selo > 0 && selo <= 4000 && cash > selo && s.tap(b + "selo/buy")) continue;
            // A village a day's work away: borrow the rest for a day, the bank's tenth is small
            // beside waiting.
            const std::string limit_text = s.text(b + "loan/amount");
            const auto slash = limit_text.find('/');
            const long long owed = Screen::parse_int(limit_text);
            const long long limit =
                slash == std::string::npos ? 0 : Screen::parse_int(limit_text.substr(slash + 1));
            const long long gap = selo - cash;
            if (selo > 0 && selo <= 4000 && owed == 0 && gap > 0 && gap <= 2 * shift_pay_ &&
                gap <= limit) {
                s.type(b + "loan/input", std::to_string(gap));
                if (s.tap(b + "loan/borrow") && s.tap(b + "selo/buy")) continue;
            }
            break;
        }
        // Pay the bank back as soon as the money is there.
        const long long owed = s.number(b + "loan/amount");
        if (owed > 0 && money(s) >= owed) {
            s.type(b + "loan/input", std::to_string(owed));
            s.tap(b + "loan/repay");
        }
        s.tap(b + "back");
    }

private:
    long long holdings_ = 0;
    bool housed_ = false;
};

// -- The warlord ----------------------------------------------------------------------------

// Arms, a horse, battles it is sure to win, men-at-arms to reach the battles that give land, an
// army as large as its lands hold, officials for its fields, and the wars once strong enough.
// It remembers what each row of battles paid.
class Warlord final : public Householder {
public:
    Warlord() {
        const char* kinds[3] = {"peasant", "regular", "soldat"};
        for (int k = 0; k < 3; ++k) {
            const std::string a = std::string("game/army/") + kinds[k];
            Kind& kind = kinds_[k];
            kind.about = Ref(a + "/about");
            kind.count = Ref(a + "/count");
            for (int b = 1; b <= 3; ++b) {
                const std::string n = std::to_string(b);
                kind.buy[b] = Ref(a + "/buy_" + n);
                kind.buy_text[b] = Ref(a + "/buy_" + n + "/text");
                kind.sell[b] = Ref(a + "/sell_" + n);
                kind.sell_text[b] = Ref(a + "/sell_" + n + "/text");
            }
        }
        for (int c = 1; c <= 27; ++c) {
            const std::string id = "game/battle/card_" + std::to_string(c);
            cards_[c] = {Ref(id), Ref(id + "/health"), Ref(id + "/strength")};
        }
        for (int v = 1; v <= 4; ++v) {
            const std::string id = "game/vassals/vassal_" + std::to_string(v);
            vassals_[v] = {Ref(id), Ref(id + "/loyalty"), Ref(id + "/loyalty_change")};
        }
        for (int t = 1; t <= 14; ++t) techs_[t] = Ref("game/tech/tech_" + std::to_string(t));
    }
    std::string name() const override { return "warlord"; }

protected:
    bool Works(Screen& s) override { return !fought_today_ && health(s) > 0; }
    long long Keep(Screen& s) override {
        (void)s;
        return saving_;
    }
    void Manage(Screen& s) override {
        ++today_;
        fought_today_ = false;
        Arm(s);
        Rule(s);
        Vassals(s);
        Fight(s);
    }

private:
    static int row_of(int card) { return card <= 24 ? (card - 1) / 3 + 1 : card - 16; }

    // The nodes of one kind of soldier on the army screen; steps 1 to 3.
    struct Kind {
        Ref about, count;
        Ref buy[4], buy_text[4], sell[4], sell_text[4];
    };
    Kind& kind_of(const char* kind) {
        return kinds_[std::strcmp(kind, "peasant") == 0   ? 0
                      : std::strcmp(kind, "regular") == 0 ? 1
                                                          : 2];
    }

    void Arm(Screen& s) {
        const long long earnings = std::max<long long>(2 * shift_pay_ + income(s), 20);
        for (int row : {5, 6, 7}) {
            const int have = owned(s, row);
            const int next = have + 1;
            if (next >= 5) continue;
            const Item& it = shop_[row][next];
            const long long extra_upkeep = -it.money - (have >= 0 ? -shop_[row][have].money : 0);
            if (it.price <= 0 || money(s) - 3 * upkeep(s) - 50 < it.price) continue;
            if (extra_upkeep * 4 > earnings) continue;
            buy(s, row, next);
        }
        // The book of war, then the book of learning once there is an army to teach.
        // A book once had stays had, so its card is not opened again.
        if (owned(s, 8) >= 0) {
            if (!book_had_[1] && shop_[9][1].price > 0 && money(s) > 2 * shop_[9][1].price)
                book_had_[1] = buy(s, 9, 1) || card_says_had(s, 1);
            if (!book_had_[2] && shop_[9][2].price > 0 &&
                money(s) > shop_[9][2].price + 3 * upkeep(s) && army_ > 500)
                book_had_[2] = buy(s, 9, 2) || card_says_had(s, 2);
        }
    }

    // Whether the card shown is book `item` and offers it for sale rather than for a price.
    bool card_says_had(Screen& s, int item) const {
        return s.shown(book_.card) && s.text(book_.name) == shop_[9][item].name &&
               !s.text(book_.buy_text).empty() && !starts_with(s.text(book_.buy_text), "Buy");
    }

    // The three steps a kind's buttons show ("+1", "+10", "+100", larger from title 7 on), read
    // once: they stay as they are while the army's screen is open.
    using Steps = std::array<long long, 4>;
    static Steps steps_of(Screen& s, const Ref* texts) {
        Steps k{};
        for (int b = 1; b <= 3; ++b) k[b] = std::abs(s.number(texts[b]));
        return k;
    }
    // The largest of the steps that is no more than `n`; 0 when none is.
    static int step_for(const Steps& steps, long long n, long long* size) {
        for (int b = 3; b >= 1; --b) {
            const long long k = steps[b];
            if (k > 0 && k <= n) {
                *size = k;
                return b;
            }
        }
        return 0;
    }

    // Buys soldiers of one kind, in the steps the screen offers, up to `want` or the room.
    void Levy(Screen& s, const char* kind, long long want, long long spare_money) {
        const Kind& a = kind_of(kind);
        const long long price = Screen::parse_int(s.text(a.about));
        const Steps steps = steps_of(s, a.buy_text);
        for (int i = 0; i < 100 && want > 0; ++i) {
            const std::string_view c = s.text(a.count);
            const auto slash = c.find('/');
            const long long room =
                slash == std::string_view::npos
                    ? want
                    : Screen::parse_int(c.substr(slash + 1)) - Screen::parse_int(c);
            const long long spare = money(s) - spare_money;
            const long long n = std::min({want, room, price > 0 ? spare / price : 0});
            long long size = 0;
            const int b = step_for(steps, n, &size);
            if (b == 0 || !s.tap(a.buy[b])) break;
            want -= size;
        }
    }

    // Dismisses soldiers of one kind, `n` at most, in the steps the screen offers.
    void Dismiss(Screen& s, const char* kind, long long n) {
        const Kind& a = kind_of(kind);
        const Steps steps = steps_of(s, a.sell_text);
        for (int i = 0; i < 100 && n > 0; ++i) {
            long long size = 0;
            const int b = step_for(steps, std::min(n, Screen::parse_int(s.text(a.count))), &size);
            if (b == 0 || !s.tap(a.sell[b])) break;
            n -= size;
        }
    }

    void Rule(Screen& s) {
        if (!open_tab(s, "power") || !s.tap("game/power/army_button")) return;
        army_ = s.number("game/army/total_people");
        const long long pay = upkeep(s) + saving_;
        // Men-at-arms cost fifteen times a regular's pay for two and a half times the strength:
        // once the lands hold regulars, they go home.
        const std::string reg = s.text("game/army/regular/count");
        const auto slash = reg.find('/');
        if (slash != std::string::npos &&
            Screen::parse_int(reg.substr(slash + 1)) - Screen::parse_int(reg) >= 50) {
            Dismiss(s, "soldat", s.number("game/army/soldat/count"));
        }
        // The lands raise men of their own each day; dismiss those the purse cannot pay.
        const long long over = upkeep(s) - (income(s) + 2 * shift_pay_) * 7 / 10;
        if (over > 0) Dismiss(s, "peasant", over);
        const long long still = upkeep(s) - (income(s) + 2 * shift_pay_) * 7 / 10;
        if (still > 0) Dismiss(s, "regular", (still + 1) / 2);
        // Soldiers only as far as the day's earnings pay them: half of what is left over each
        // day may go to new pay.
        long long room = (income(s) + 2 * shift_pay_ - upkeep(s)) / 2;
        auto afford = [&](long long per_day) { return room > 0 ? room / per_day : 0; };
        const long long peasants = afford(1);
        Levy(s, "peasant", peasants, 10 * pay + 300);
        room = (income(s) + 2 * shift_pay_ - upkeep(s)) / 2;
        Levy(s, "regular", afford(2), 10 * pay + 300);
        // Men-at-arms to reach the next battle that gives land, while the purse holds their pay
        // for a good while.
        const long long strength = s.number("game/army/str_all");
        room = (income(s) + 2 * shift_pay_ - upkeep(s)) / 2;
        if (goal_ > strength) {
            const long long men = std::min((goal_ - strength) / 30 + 1, afford(30));
            if (men > 0 && money(s) > men * (60 + 30 * 15) + 10 * pay)
                Levy(s, "soldat", men, 10 * pay);
        }
        s.tap("game/army/back");
        if (s.shown("game/power/need_domains")) return;
        // Mayors for the fields, while the glory bleeds and the purse pays them. Fields that
        // cost no glory at the last look cost none while the power screen counts as many: only
        // the mayors hold them, and they are hired here.
        if ((bleed_ != 0 || fields_unbled_.empty() || s.text(fields_) != fields_unbled_) &&
            s.tap("game/power/domains_button")) {
            for (int i = 0; i < 50 && s.number("game/domains/glory_lose") != 0 &&
                            money(s) > 2000 + 5 * upkeep(s);
                 ++i) {
                if (!s.tap("game/domains/mayor_hire")) break;
            }
            bleed_ = -s.number("game/domains/glory_lose");
            s.tap("game/domains/back");
            fields_unbled_ = bleed_ == 0 ? s.text(fields_) : std::string();
        }
        // Learning, one art at a time, the first that can be begun and paid. An art learnt is
        // learnt for good: its box is not looked at again, nor the screen once all are, nor while
        // an art under way has days to go.
        if (techs_learnt_ < 14 && today_ >= tech_again_ && s.tap("game/power/tech_button")) {
            for (int n = 1; n <= 14; ++n) {
                if (tech_learnt_[n]) continue;
                const Ref& t = techs_[n];
                if (!s.tap(t)) continue;
                if (s.shown(tech_box_.done)) {
                    tech_learnt_[n] = true;
                    ++techs_learnt_;
                    continue;
                }
                // Neither learnt nor offered: another art is under way, and none can be begun
                // until it ends. The box counts its days; come back on the last of them.
                if (!s.shown(tech_box_.invite)) {
                    tech_again_ = today_ + std::max<long long>(s.number(tech_box_.days_left), 1);
                    break;
                }
                // Save for an art once the glory is there.
                const long long price = s.number("game/tech/box/money");
                saving_ = glory(s) >= s.number("game/tech/box/glory") ? price : 0;
                if (saving_ > 0 && money(s) - 5 * upkeep(s) >= price &&
                    s.tap("game/tech/box/button")) {
                    saving_ = 0;
                }
                break;
            }
            s.tap("game/tech/back");
        }
    }

    // The vassals: called to arms when a war is in sight and the realm alone is too weak for it,
    // paid when their loyalty runs low, asked for money only while they are content.
    void Vassals(Screen& s) {
        if (!open_tab(s, "power") || !s.tap("game/power/vassals_button")) return;
        for (int n = 1; n <= 4; ++n) {
            const Ref& v = vassals_[n].button;
            if (!s.can_tap(v)) continue;
            const double loyalty = s.real(vassals_[n].loyalty);
            const double drift = s.real(vassals_[n].drift);
            const bool call = want_vassals_ && loyalty > 40;
            const bool pay = !call && loyalty < 30;
            const bool ask = !call && !pay && loyalty > 80 && drift >= 0;
            // A vassal with nothing to be asked is left alone, his card closed.
            if (!call && !pay && !ask) continue;
            s.tap(v);
            if (call) {
                s.tap("game/vassals/demand_5");
            } else if (pay) {
                if (!s.tap("game/vassals/demand_1")) s.tap("game/vassals/demand_2");
            } else {
                s.tap("game/vassals/demand_4");
            }
            // Close the demands again.
            if (s.can_tap(v)) s.tap(v);
        }
        s.tap("game/vassals/back");
    }

    void Fight(Screen& s) {
        if (!open_tab(s, "power") || !s.tap("game/power/battle_button")) return;
        const long long strength = s.number("game/battle/strength");
        int best = 0;
        want_vassals_ = false;
        goal_ = 0;
        for (int card = 27; card >= 1; --card) {
            const Card& c = cards_[card];
            if (!s.can_tap(c.button)) continue;
            const int row = row_of(card);
            const long long cost = -s.number(c.health);
            const long long top = range_max(s.text(c.strength));
            const long long bottom = Screen::parse_int(s.text(c.strength));
            // A war is worth a risk at two chances in three: its first win opens the next.
            const bool war = row >= 9;
            const bool likely = war && top > bottom && strength > bottom &&
                                (strength - bottom) * 3 >= (top - bottom) * 2;
            if (war && likely && health(s) - cost >= 20) {
                best = card;
                break;
            }
            // A war in sight but out of reach alone: the vassals are called tomorrow.
            if (war && !likely) want_vassals_ = true;
            if (top >= strength) {
                // Out of reach: a row with land is worth men-at-arms.
                if (row >= 4 && (card - 1) % 3 == 0 && (goal_ == 0 || top + 1 < goal_)) {
                    goal_ = top + 1;
                    health_need_ = cost;
                }
                continue;
            }
            if (health(s) - cost < 20) {
                health_need_ = std::max(health_need_, cost);
                continue;
            }
            // Land is worth the day while the fields already held do not drain the glory; so is
            // money known to beat the shifts, or not known yet.
            const bool land = row >= 4 && row <= 8 && bleed_ * 60 < glory(s);
            const bool money_row = prize_[row] < 0 || prize_[row] > 2 * shift_pay_ + 10;
            const bool worth = row >= 4 && row <= 8 ? land : money_row;
            if (worth) {
                best = card;
                break;
            }
        }
        if (best == 0) {
            s.tap("game/battle/back");
            return;
        }
        s.tap(cards_[best].button);
        if (!s.tap("game/battle/dialog/begin_button")) {
            s.tap("game/battle/dialog/return");
            s.tap("game/battle/back");
            return;
        }
        for (int i = 0; i < 10 && s.tap("game/battle/dialog/continue"); ++i) {
        }
        const long long won = s.number("game/battle/dialog/money");
        const int row = row_of(best);
        prize_[row] = prize_[row] < 0 ? won : (prize_[row] * 3 + won) / 4;
        fought_today_ = s.tap("game/battle/dialog/final_button");
    }

    struct Card {
        Ref button, health, strength;
    };
    struct Vassal {
        Ref button, loyalty, drift;
    };
    Kind kinds_[3];
    Card cards_[28];
    Vassal vassals_[5];
    Ref techs_[15];
    struct TechBox {
        Ref done{"game/tech/box/done"}, invite{"game/tech/box/invite"},
            days_left{"game/tech/box/timer_text"};
    };
    TechBox tech_box_;
    struct BookCard {
        Ref card{"game/buy"}, name{"game/buy/name"}, buy_text{"game/buy/buy_button/text"};
    };
    BookCard book_;
    // The power screen's count of fields, and what it showed when they last cost no glory.
    Ref fields_{"game/power/fields"};
    std::string fields_unbled_;
    // What stays once seen: the arts learnt and the books had.
    bool tech_learnt_[15] = {};
    int techs_learnt_ = 0;
    // The days the strategy has played (a day played again counts twice, which only brings a
    // look back sooner), and the first on which the learning is looked at again.
    long long today_ = 0, tech_again_ = 0;
    bool book_had_[3] = {};
    bool fought_today_ = false;
    bool want_vassals_ = false;
    long long army_ = 0, goal_ = 0, bleed_ = 0, saving_ = 0;
    long long prize_[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace

const std::vector<std::string>& strategy_names() {
    static const std::vector<std::string> names = {"worker", "trader", "landlord", "warlord"};
    return names;
}

std::unique_ptr<Strategy> make_strategy(const std::string& name, unsigned long long seed) {
    if (name == "worker") return std::make_unique<Worker>();
    if (name == "trader") return std::make_unique<Trader>(seed);
    if (name == "landlord") return std::make_unique<Landlord>();
    if (name == "warlord") return std::make_unique<Warlord>();
    return nullptr;
}

}  // namespace crown::sim
