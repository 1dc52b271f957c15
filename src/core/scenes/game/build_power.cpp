/*
 * Creates the labels, buttons and groups of the power, army, domain, people, technology, vassal
 * and rebel screens, then connects them to the panel components. build_power_nodes adds the nodes,
 * sets their starting state and queues label and key pairs in parts.localized; wire_power finds
 * the same nodes by id, stores pointers to them in the panels and attaches the handlers. The two
 * halves meet only in the id strings, so a renamed id has to change in both. wire_power needs the
 * panels in parts to be set already, and it also looks up nodes that the shell's builder adds.
 */
#include <string>

#include "engine/Process.h"
#include "power/B_Tech_Panel.h"
#include "power/Power_Buy_Army_Button.h"
#include "power/Power_Panel.h"
#include "power/YDomaine_Panel.h"
#include "power/YPeople_Panel.h"
#include "power/YVassals_One.h"
#include "power/YVassals_Panel.h"
#include "scenes/game/GameParts.h"
#include "session/TestMode.h"
#include "ui/UiModel.h"

namespace crown {

namespace {

// Fixed texts of the power, army and domain screens, by label.
struct Text {
    const char* id;
    const char* key;
};
// A row here is enough for a text that never changes except with the language. Some of these ids
// are looked up again, to hide the label or to hand it to Power_Panel, so renaming one means
// searching the code below as well.
constexpr Text kTexts[] = {
    {"game/power/strength_caption", "power_strength"},
    {"game/power/fields_caption", "power_fields"},
    {"game/power/people_caption", "power_people"},
    {"game/power/net_caption", "power_net"},
    {"game/power/need_domains", "power_need_domains"},
    {"game/power/need_vassal", "power_need_vassal"},
    {"game/army/peasant/name", "army_peasant"},
    {"game/army/regular/name", "army_regular"},
    {"game/army/soldat/name", "army_soldat"},
    {"game/army/peasant/about", "army_peasant_about"},
    {"game/army/regular/about", "army_regular_about"},
    {"game/army/soldat/about", "army_soldat_about"},
    {"game/army/need_village", "army_need_village"},
    {"game/army/need_castle", "army_need_castle"},
    {"game/army/total_people_caption", "army_total_people"},
    {"game/army/total_strength_caption", "army_total_strength"},
    {"game/army/total_cost_caption", "army_total_cost"},
    {"game/army/str_your_caption", "army_str_your"},
    {"game/army/str_friend_caption", "army_str_friend"},
    {"game/army/str_vassal_caption", "army_str_vassal"},
    {"game/army/str_all_caption", "army_str_all"},
    {"game/domains/count_1_caption", "domains_villages"},
    {"game/domains/count_2_caption", "domains_towns"},
    {"game/domains/count_3_caption", "domains_castles"},
    {"game/domains/count_4_caption", "domains_bvillages"},
    {"game/domains/count_5_caption", "domains_btowns"},
    {"game/domains/peasant_limit_caption", "domains_peasant_limit"},
    {"game/domains/worker_limit_caption", "domains_worker_limit"},
    {"game/domains/mayors_caption", "domains_mayors"},
    {"game/domains/governors_caption", "domains_governors"},
    {"game/domains/fields_caption", "domains_fields"},
    {"game/domains/glory_lose_caption", "domains_glory_lose"},
    {"game/domains/money_lose_caption", "domains_money_lose"},
    {"game/domains/income_caption", "domains_income"},
    {"game/domains/loses_caption", "domains_loses"},
    {"game/domains/result_caption", "domains_result"},
};
// The key goes to the button's "/text" label, not to the button. Mayor and governor share the same
// two keys; what tells them apart is the type number that wire_power gives to each id.
constexpr Text kButtons[] = {
    {"game/domains/mayor_hire", "domains_hire"},
    {"game/domains/mayor_dismiss", "domains_dismiss"},
    {"game/domains/governor_hire", "domains_hire"},
    {"game/domains/governor_dismiss", "domains_dismiss"},
};
// The developer's domain buttons, shown in the test mode only.
struct TestDomain {
    const char* id;
    const char* key;
    // All the methods used here take one int, which lets a single loop in wire_power attach the
    // six buttons.
    void (Power_Panel::*change)(int);
    // The argument for the method: 1 in the plus rows and -1 in the minus rows. A click on
    // test_town_minus ends in DOM_Town_TMP_Update(-1).
    int by;
};
constexpr TestDomain kTestDomains[] = {
    {"game/domains/test_selo_plus", "test_selo_plus", &Power_Panel::TT_Plus_Selo, 1},
    {"game/domains/test_town_plus", "test_town_plus", &Power_Panel::TT_Plus_Town, 1},
    {"game/domains/test_castle_plus", "test_castle_plus", &Power_Panel::TT_Plus_Castle, 1},
    {"game/domains/test_selo_minus", "test_selo_minus", &Power_Panel::DOM_Selo_TMP_Update, -1},
    {"game/domains/test_town_minus", "test_town_minus", &Power_Panel::DOM_Town_TMP_Update, -1},
    {"game/domains/test_castle_minus", "test_castle_minus", &Power_Panel::DOM_Castle_TMP_Update,
     -1},
};

// The three kinds of soldiers, and the step of each of the three buttons below title 7.
constexpr const char* kKinds[] = {"peasant", "regular", "soldat"};
// Indexed by the button's step number less one: buy_1 works with 1, buy_2 with 10 and buy_3 with
// 100.
constexpr int kSteps[] = {1, 10, 100};

// Joins the parts of an army id: army("peasant", "buy_2") gives "game/army/peasant/buy_2".
// Building and wiring both go through it, which keeps their ids equal.
std::string army(const char* kind, const std::string& rest) {
    return std::string("game/army/") + kind + "/" + rest;
}

// The id of a vassal's card on the vassals' screen; n counts from 1, so the first is
// "game/vassals/vassal_1".
std::string vassal_card(int n) {
    return "game/vassals/vassal_" + std::to_string(n);
}
// The id of the same vassal's line on the power screen, with the same n as the card.
std::string vassal_line(int n) {
    return "game/power/vassal_" + std::to_string(n);
}

// The vassals' screen and the power screen's lines of them.
void build_vassal_nodes(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    // Adds a label and queues it for translation in one step. The label's pointer comes back by
    // value, so a caller can go on to hide the label, and the pointer is not affected when
    // parts.localized grows.
    auto localized = [&](const std::string& id, std::string key) {
        return parts.localized.emplace_back(&ui.Add<ui::Label>(id), std::move(key)).first;
    };
    for (int n = 1; n <= YVassals_Panel::kVassals; ++n) {
        const std::string card = vassal_card(n), line = vassal_line(n);
        // The card itself is the button, and its labels have ids below it. wire_power makes a
        // click on it choose vassal n.
        ui.Add<ui::Button>(card);
        // The card and the power screen's line use the same name key, so a vassal has one name in
        // both places.
        localized(card + "/name", "vassal_name_" + std::to_string(n));
        // These labels get no key, since they hold values and not fixed texts; wire_power gives
        // them to the vassal's YVassals_One.
        for (const char* label : {"/fields", "/power", "/loyalty", "/loyalty_change"}) {
            ui.Add<ui::Label>(card + label);
        }
        // Only the first element spells out std::pair. It fixes the element type as two const char
        // pointers, and the braces after it convert to that, so the first element must keep its
        // explicit type.
        for (const auto& [caption, key] : {std::pair{"/fields_caption", "vassal_fields"},
                                           {"/power_caption", "vassal_power"},
                                           {"/loyalty_caption", "vassal_loyalty"},
                                           {"/change_caption", "vassal_loyalty_change"}}) {
            localized(card + caption, key);
        }

        // Starts hidden, as does the "absent" label below. wire_power passes the line to
        // Power_Panel and the "absent" label to YVassals_Panel, so two different components hold
        // parts of one line.
        ui.Add<ui::Group>(line).SetActive(false);
        localized(line + "/name", "vassal_name_" + std::to_string(n));
        ui.Add<ui::Label>(line + "/loyalty");
        ui.Add<ui::Label>(line + "/loyalty_change");
        localized(line + "/absent", "power_vassal_absent")->SetActive(false);
    }
    localized("game/power/vassals_caption", "power_vassals")->SetActive(false);
    localized("game/vassals/none", "vassals_none")->SetActive(false);
    // Both panels start hidden, so neither answer to a vassal shows before one is chosen.
    for (const auto& [panel, key] : {std::pair{"game/vassals/positive", "vassal_please"},
                                     {"game/vassals/negative", "vassal_displease"}}) {
        ui.Add<ui::Group>(panel).SetActive(false);
        localized(std::string(panel) + "/title", key);
    }
    // The number ties the id, the caption and the action together: button demand_4 shows the text
    // of vassal_demand_4, and wire_power makes it call Positiv_Negative_Button(4).
    for (int num = 1; num <= 6; ++num) {
        const std::string id = "game/vassals/demand_" + std::to_string(num);
        ui.Add<ui::Button>(id);
        const std::string key = "vassal_demand_" + std::to_string(num);
        add_caption(scene, parts, id, key.c_str());
    }
    // Values without a key. wire_power stores them from index 0, so cost_1 is PosNeg_Cost[0] and
    // change_4 is PosNeg_LChange[3].
    for (int i = 1; i <= 4; ++i) {
        ui.Add<ui::Label>("game/vassals/cost_" + std::to_string(i));
        ui.Add<ui::Label>("game/vassals/change_" + std::to_string(i));
    }
    // What the demands without a label of their own bring never changes.
    const std::string land = std::to_string(YVassals_Panel::kLandTrade);
    // The number at the end of each id is that of the demand it belongs to. The land amounts
    // follow kLandTrade, but the loyalty texts are written out, so a change to the loyalty rule
    // has to be repeated here. None of the four is queued for translation, and a language change
    // leaves them alone.
    for (const auto& [id, text] : {std::pair{"game/vassals/land_3", "+ " + land},
                                   {"game/vassals/land_6", "- " + land},
                                   {"game/vassals/loyal_1", std::string("+ 2")},
                                   {"game/vassals/loyal_4", std::string("- 2")}}) {
        ui.Add<ui::Label>(id).SetText(text);
    }
}

}  // namespace

// Touches no component: it adds nodes, sets how they start and queues texts. It has to run before
// add_localizers, which goes through the queue once, and before wire_power, which expects the ids
// to exist.
void build_power_nodes(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    for (const Text& t : kTexts) parts.localized.emplace_back(&ui.Add<ui::Label>(t.id), t.key);
    for (const Text& b : kButtons) {
        ui.Add<ui::Button>(b.id);
        add_caption(scene, parts, b.id, b.key);
    }
    // Hidden from the start. The buttons still get their handlers in wire_power, which also puts
    // them in the test mode's list of nodes.
    for (const TestDomain& t : kTestDomains) {
        ui.Add<ui::Button>(t.id).SetActive(false);
        add_caption(scene, parts, t.id, t.key);
    }
    // The values beside the captions from kTexts. Strength is handed to Power_Panel, while the
    // fields, people and net values go to YDomaine_Panel.
    for (const char* id :
         {"game/power/strength", "game/power/fields", "game/power/people", "game/power/net"}) {
        ui.Add<ui::Label>(id);
    }
    // These three labels were added by the kTexts loop above, so the lookups must stay after it.
    ui.label("game/power/need_domains").SetActive(false);
    ui.label("game/army/need_village").SetActive(false);
    ui.label("game/army/need_castle").SetActive(false);

    for (const char* kind : kKinds) {
        ui.Add<ui::Label>(army(kind, "count"));
        // Three steps in two directions make six buttons for each kind, eighteen in all.
        for (int step = 1; step <= 3; ++step) {
            for (const char* way : {"buy_", "sell_"}) {
                const std::string id = army(kind, way + std::to_string(step));
                ui.Add<ui::Button>(id);
                // A plain label and not add_caption, because the text is not a fixed one: it
                // becomes the Numbers label of the button's Power_Buy_Army_Button.
                ui.Add<ui::Label>(id + "/text");
            }
        }
    }
    for (const char* id : {"game/army/total_people", "game/army/total_strength",
                           "game/army/total_cost", "game/army/str_your", "game/army/str_friend",
                           "game/army/str_vassal", "game/army/str_all"}) {
        ui.Add<ui::Label>(id);
    }

    // Numbered like the captions in kTexts: 1 villages, 2 towns, 3 castles, then 4 and 5 for the
    // "b" villages and towns.
    for (int n = 1; n <= 5; ++n) ui.Add<ui::Label>("game/domains/count_" + std::to_string(n));
    for (const char* id : {"game/domains/peasant_limit", "game/domains/worker_limit",
                           "game/domains/mayors", "game/domains/governors", "game/domains/fields",
                           "game/domains/glory_lose", "game/domains/money_lose",
                           "game/domains/income", "game/domains/loses", "game/domains/result"}) {
        ui.Add<ui::Label>(id);
    }
    // The people: three groups with their size, loyalty and tax, and the rebels.
    for (const auto& [id, key] : {std::pair{"game/people/income_caption", "domains_income"},
                                  {"game/people/loses_caption", "domains_loses"},
                                  {"game/people/result_caption", "domains_result"},
                                  {"game/people/sum_caption", "people_sum"},
                                  {"game/rebels/force_caption", "rebels_force"},
                                  {"game/rebels/quiet", "rebels_quiet"}}) {
        parts.localized.emplace_back(&ui.Add<ui::Label>(id), key);
    }
    // Values only, so no keys; their captions are queued just above.
    for (const char* id : {"game/people/income", "game/people/loses", "game/people/result",
                           "game/people/sum", "game/rebels/force"}) {
        ui.Add<ui::Label>(id);
    }
    // Groups count from 1 in ids and keys, but wire_power stores group g at index g - 1.
    for (int g = 1; g <= 3; ++g) {
        const std::string group = "game/people/group_" + std::to_string(g);
        parts.localized.emplace_back(&ui.Add<ui::Label>(group + "/name"),
                                     "people_group_" + std::to_string(g));
        for (const char* label :
             {"/amount", "/amount_change", "/loyalty", "/loyalty_change", "/tax"}) {
            ui.Add<ui::Label>(group + label);
        }
        // The lowest tax setting is 1, not 0. The range is set here, before wire_power attaches
        // the handler, so setting it cannot call Tax_Slider.
        ui.Add<ui::Slider>(group + "/tax_slider").SetRange(1.0f, 10.0f);
        // Hidden at the start; wire_power hands it to YPeople_Panel as Rebels_Close for this
        // group.
        ui.Add<ui::Group>(group + "/rebels").SetActive(false);
        parts.localized.emplace_back(&ui.Add<ui::Label>(group + "/rebels/text"),
                                     "people_rebelling");
    }
    // The technologies: fourteen in a tree, and the box of the one chosen.
    for (int n = 1; n <= B_Tech_Panel::kTechs; ++n) {
        const std::string tech = "game/tech/tech_" + std::to_string(n);
        ui.Add<ui::Button>(tech);
        // The picture is fixed by the number: technology 5 shows the sprite "tech_5". The golden
        // shadow on the next line starts hidden.
        ui.Add<ui::Image>(tech + "/image").SetSprite("tech_" + std::to_string(n));
        ui.Add<ui::Image>(tech + "/shadow").SetActive(false);
    }
    ui.Add<ui::Image>("game/tech/box/image");
    // An empty fill, so that the box does not show progress before a research runs.
    ui.Add<ui::Image>("game/tech/box/timer").SetFill(0.0f);
    for (const char* id : {"game/tech/box/money", "game/tech/box/glory", "game/tech/box/days",
                           "game/tech/box/des", "game/tech/box/timer_text"}) {
        ui.Add<ui::Label>(id);
    }
    ui.Add<ui::Button>("game/tech/box/button");
    add_caption(scene, parts, "game/tech/box/button", "tech_research");
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/tech/box/invite"), "tech_invite");
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/tech/box/done"), "tech_done");

    // Left active, unlike the rebels groups above, so the notice stands until something switches
    // it off. YPeople_Panel receives it as Need_1_Tech.
    ui.Add<ui::Group>("game/people/need_tech");
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/people/need_tech/text"),
                                 "people_need_tech_1");
    ui.Add<ui::Button>("game/rebels/attack");
    add_caption(scene, parts, "game/rebels/attack", "rebels_attack");

    // The covers are also left active. Their keys name technologies 2 and 3, and YDomaine_Panel
    // receives the two groups as Functioner_Close_1 and Functioner_Close_2.
    for (const auto& [cover, key] : {std::pair{"game/domains/mayor_cover", "domains_need_tech_2"},
                                     {"game/domains/governor_cover", "domains_need_tech_3"}}) {
        ui.Add<ui::Group>(cover);
        parts.localized.emplace_back(&ui.Add<ui::Label>(std::string(cover) + "/text"), key);
    }
    build_vassal_nodes(scene, parts);
}

// Runs once the nodes and the panels exist. The panels keep plain pointers and the handlers keep
// references, so neither nodes nor components may go away while a handler can still be called.
void wire_power(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    Power_Panel& power = *parts.power;
    YDomaine_Panel& domains = *parts.domains;

    power.AR_Peasant_number_text_TMP = &ui.label("game/army/peasant/count");
    power.AR_Regular_number_text_TMP = &ui.label("game/army/regular/count");
    power.AR_Soldat_number_text_TMP = &ui.label("game/army/soldat/count");
    power.AR_Suma_people_text_TMP = &ui.label("game/army/total_people");
    power.AR_Suma_streng_text_TMP = &ui.label("game/army/total_strength");
    power.AR_Suma_cost_text_TMP = &ui.label("game/army/total_cost");
    power.Str_Your_TMP = &ui.label("game/army/str_your");
    power.Str_Friend_TMP = &ui.label("game/army/str_friend");
    power.Str_Vassal_TMP = &ui.label("game/army/str_vassal");
    power.Str_ALL_TMP = &ui.label("game/army/str_all");
    power.PowArm_All_TMP = &ui.label("game/power/strength");
    // This button comes from the shell's kSwitches table, so build_shell_nodes has to run before
    // this function too.
    power.Rebel_Button = &ui.node("game/power/rebels_button");
    power.P_need_selo = &ui.node("game/army/need_village");
    power.P_need_castle = &ui.node("game/army/need_castle");
    power.Need_Imperia = &ui.node("game/power/need_domains");
    power.Need_Vassal = &ui.node("game/power/need_vassal");
    // Captions and values in turn, as plain nodes, so the panel can treat the three lines as one
    // list.
    for (const char* id :
         {"game/power/fields_caption", "game/power/fields", "game/power/people_caption",
          "game/power/people", "game/power/net_caption", "game/power/net"}) {
        power.Imperia_Lines.push_back(&ui.node(id));
    }
    power.Buy_Panel_Script = parts.shop;
    power.Data_Script = parts.data;
    power.YDomaine_Sript = &domains;
    power.YPeople_Sript = parts.people;
    power.Rebels_Army_TMP = &ui.label("game/rebels/force");
    power.Rebel_Vi_Button = &ui.node("game/rebels/quiet");
    power.Rebel_Atak_Button = &ui.node("game/rebels/attack");
    ui.button("game/rebels/attack").AddListener([&power] { power.Rebel_Attack(); });

    B_Tech_Panel& tech = *parts.tech;
    for (int n = 1; n <= B_Tech_Panel::kTechs; ++n) {
        const std::string id = "game/tech/tech_" + std::to_string(n);
        // The arrays start at 0 and the ids at 1: technology 1 goes to slot 0 and the last, 14, to
        // slot 13.
        tech.Teches[n - 1] = &ui.button(id);
        tech.Tech_Image[n - 1] = &ui.image(id + "/image");
        tech.GoldenShadows[n - 1] = &ui.image(id + "/shadow");
        // n is copied because the loop is long over when a click comes. It stays 1-based, so
        // Tech_Box_Choice must be given the number and not the slot.
        ui.button(id).AddListener([&tech, n] { tech.Tech_Box_Choice(n); });
    }
    tech.Tech_Ob_Image = &ui.image("game/tech/box/image");
    tech.Blue_timer = &ui.image("game/tech/box/timer");
    tech.money_cost_TMP = &ui.label("game/tech/box/money");
    tech.glory_cost_TMP = &ui.label("game/tech/box/glory");
    tech.time_cost_TMP = &ui.label("game/tech/box/days");
    tech.tech_des_TMP = &ui.label("game/tech/box/des");
    tech.tech_timer_TMP = &ui.label("game/tech/box/timer_text");
    tech.Box_Button = &ui.button("game/tech/box/button");
    // Two nodes under the button, one to invite and one for a finished research; the panel gets
    // them as nodes to switch, since their texts come from the localizers.
    tech.tech_button_TMP = &ui.node("game/tech/box/invite");
    tech.tech_button_done_TMP = &ui.node("game/tech/box/done");
    tech.Data_Script = parts.data;
    ui.button("game/tech/box/button").AddListener([&tech] { tech.Buy_Tech(); });

    YPeople_Panel& people = *parts.people;
    people.Income_TMP = &ui.label("game/people/income");
    people.Loses_TMP = &ui.label("game/people/loses");
    people.FinResult_TMP = &ui.label("game/people/result");
    people.Sum_People_TMP = &ui.label("game/people/sum");
    people.Need_1_Tech = &ui.node("game/people/need_tech");
    people.Data_Script = parts.data;
    for (int g = 1; g <= 3; ++g) {
        const std::string group = "game/people/group_" + std::to_string(g);
        // i is the slot in the panel's arrays, g the number used in ids and calls; group 3 is kept
        // at index 2.
        const int i = g - 1;
        people.Tax_TMP[i] = &ui.label(group + "/tax");
        people.Tax_Slider_[i] = &ui.slider(group + "/tax_slider");
        people.P_Loyalty_TMP[i] = &ui.label(group + "/loyalty");
        people.P_Loyalty_Change_TMP[i] = &ui.label(group + "/loyalty_change");
        people.P_Amount_TMP[i] = &ui.label(group + "/amount");
        people.P_Amount_Change_TMP[i] = &ui.label(group + "/amount_change");
        people.Rebels_Close[i] = &ui.node(group + "/rebels");
        // The new value is dropped and only the group's number is passed on, so Tax_Slider depends
        // on the slider pointer stored above.
        ui.slider(group + "/tax_slider").OnValueChanged([&people, g](float) {
            people.Tax_Slider(g);
        });
    }

    // Each step has a row of six buttons: buy and dismiss for each kind.
    for (int step = 1; step <= 3; ++step) {
        // The reference matters: the choice yields the panel's own list, and the buttons pushed
        // below must land there, not in a copy.
        auto& row = step == 1   ? power.First_Button
                    : step == 2 ? power.Second_Button
                                : power.Three_Button;
        for (int kind = 1; kind <= 3; ++kind) {
            // Buy comes before dismiss, so a row holds peasant buy, peasant dismiss, regular buy
            // and so on. Kind k has its buy button at index 2 * (k - 1) and its dismiss button
            // right after: dismissing regulars is index 3.
            for (bool buy : {true, false}) {
                const std::string id =
                    army(kKinds[kind - 1], (buy ? "buy_" : "sell_") + std::to_string(step));
                // Direction, amount and kind are fixed for good here. Step 2 of kind 3 with buy
                // false is the node "game/army/soldat/sell_2" and the component (false, 10, 3).
                auto& button = scene.add<Power_Buy_Army_Button>(buy, kSteps[step - 1], kind);
                button.Power_Panel_Script = &power;
                button.Numbers = &ui.label(id + "/text");
                // Comes after the two pointers are set, so that the first text can be written to
                // Numbers.
                button.TMP_Update();
                row.push_back(&button);
                ui.button(id).AddListener([&button] { button.Army_Button(); });
            }
        }
    }

    for (int n = 1; n <= 5; ++n) {
        domains.Domaine_Amount_TMP[n - 1] = &ui.label("game/domains/count_" + std::to_string(n));
    }
    domains.Income_TMP = &ui.label("game/domains/income");
    domains.Loses_TMP = &ui.label("game/domains/loses");
    domains.FinResult_TMP = &ui.label("game/domains/result");
    domains.Peasant_Lim_TMP = &ui.label("game/domains/peasant_limit");
    domains.Worker_Lim_TMP = &ui.label("game/domains/worker_limit");
    // Mayors at index 0, governors at index 1.
    domains.Functioner_Amount = {&ui.label("game/domains/mayors"),
                                 &ui.label("game/domains/governors")};
    domains.Fields_TMP = &ui.label("game/domains/fields");
    domains.Glory_Lose_TMP = &ui.label("game/domains/glory_lose");
    domains.Money_Lose_TMP = &ui.label("game/domains/money_lose");
    // These three stand on the power screen but belong to the domain panel, so a change to them is
    // made there and not in Power_Panel.
    domains.PowPanel_Fields_TMP = &ui.label("game/power/fields");
    domains.PowPanel_People_TMP = &ui.label("game/power/people");
    domains.PowPanel_Money_TMP = &ui.label("game/power/net");
    domains.Functioner_Close_1 = &ui.node("game/domains/mayor_cover");
    domains.Functioner_Close_2 = &ui.node("game/domains/governor_cover");
    domains.Data_Script = parts.data;
    // Hire at index 0 and dismiss at index 1; the governors' pair below keeps the same order.
    domains.Mer_Buttons = {&ui.button("game/domains/mayor_hire"),
                           &ui.button("game/domains/mayor_dismiss")};
    domains.Guber_Buttons = {&ui.button("game/domains/governor_hire"),
                             &ui.button("game/domains/governor_dismiss")};
    // The numbers that Functioner_BuySell receives: odd ones hire and even ones dismiss, 1 and 2
    // for mayors, 3 and 4 for governors.
    const struct {
        const char* id;
        int type;
    } officials[] = {{"game/domains/mayor_hire", 1},
                     {"game/domains/mayor_dismiss", 2},
                     {"game/domains/governor_hire", 3},
                     {"game/domains/governor_dismiss", 4}};
    for (const auto& o : officials) {
        // The type is copied into the handler, because the officials array ends with this
        // function.
        ui.button(o.id).AddListener([&domains, t = o.type] { domains.Functioner_BuySell(t); });
    }
    YVassals_Panel& vassals = *parts.vassals;
    power.YVassals_Sript = &vassals;
    // The caption goes in first and takes index 0 of a list that starts empty, so the loop below
    // puts the line of vassal n at index n. Pushing it later would shift them all.
    power.Vassal_Lines.push_back(&ui.node("game/power/vassals_caption"));
    vassals.Positive_Panel = &ui.node("game/vassals/positive");
    vassals.Negative_Panel = &ui.node("game/vassals/negative");
    vassals.No_Vassals = &ui.node("game/vassals/none");
    vassals.Data_Script = parts.data;
    // The link runs both ways: Power_Panel got its pointer to this panel a few lines above.
    vassals.Power_Script = &power;
    for (int n = 1; n <= YVassals_Panel::kVassals; ++n) {
        const std::string card = vassal_card(n), line = vassal_line(n);
        // One component for each vassal. It holds the card's four values, while the labels of the
        // power screen's line go to YVassals_Panel.
        auto& one = scene.add<YVassals_One>(scene.process());
        one.fields_TMP = &ui.label(card + "/fields");
        one.power_TMP = &ui.label(card + "/power");
        one.loyalty_TMP = &ui.label(card + "/loyalty");
        one.loyalty_changeTMP = &ui.label(card + "/loyalty_change");
        one.Power_Script = &power;
        vassals.Vassals_Sripts[n - 1] = &one;
        vassals.Vassals[n - 1] = &ui.node(card);
        vassals.PoPanel_loyalty[n - 1] = &ui.label(line + "/loyalty");
        vassals.PoPanel_change_loyalty[n - 1] = &ui.label(line + "/loyalty_change");
        vassals.PoPanel_Vassal_Abesce[n - 1] = &ui.node(line + "/absent");
        power.Vassal_Lines.push_back(&ui.node(line));
        // Passes the 1-based number, although the vassal's pointers are kept at n - 1.
        ui.button(card).AddListener([&vassals, n] { vassals.Choice_Vassal(n); });
    }
    for (int i = 1; i <= 4; ++i) {
        vassals.PosNeg_Cost[i - 1] = &ui.label("game/vassals/cost_" + std::to_string(i));
        vassals.PosNeg_LChange[i - 1] = &ui.label("game/vassals/change_" + std::to_string(i));
    }
    for (int num = 1; num <= 6; ++num) {
        auto& button = ui.button("game/vassals/demand_" + std::to_string(num));
        // Slot num - 1 holds the button, but the handler sends num itself, from 1 to 6.
        vassals.PosNeg_Buttons[num - 1] = &button;
        button.AddListener([&vassals, num] { vassals.Positiv_Negative_Button(num); });
    }
    for (const TestDomain& t : kTestDomains) {
        // The whole row is copied into the handler. The parentheses around power.*t.change are
        // needed, because a call binds tighter than the member pointer operator.
        ui.button(t.id).AddListener([&power, t] { (power.*t.change)(t.by); });
        parts.test->test_button.push_back(&ui.node(t.id));
    }
}

}  // namespace crown
