/*
 * Puts together the work buttons and the shift screen of the game scene in two passes. The first
 * adds the interface nodes under path-like ids, queues their fixed texts and hides what must not
 * show yet. The second creates the components, hands them the addresses of those nodes and ties
 * the buttons to their methods. It finds nodes by id, so it has to run after the first, and an id
 * must be spelled alike in both. From then on a press goes through its listener to a component,
 * which acts on the nodes through its pointers.
 */
#include <string>

#include "ads/RewardedOfferButton.h"
#include "engine/Process.h"
#include "scenes/game/GameParts.h"
#include "ui/UiModel.h"
#include "work/WorkClikerGame.h"
#include "work/WorkNewShulte.h"
#include "work/WorkTimer.h"
#include "work/Work_Panel.h"

namespace crown {

namespace {

// The shift screen: over everything while a shift runs, from the shop's work button to the
// way out.
constexpr const char* kShift = "game/shift";
constexpr const char* kGrid = "game/shift/table/grid";

// Fixed texts of the shift screen, by label.
struct Text {
    const char* id;
    // Rows may share a key: both exit buttons use "shift_exit", so a change to that text shows on
    // both.
    const char* key;
};
constexpr Text kShiftTexts[] = {
    {"game/shift/heading", "shift_heading"},
    {"game/shift/choice/text", "shift_choose"},
    {"game/shift/messenger/des_cliker", "shift_des_cliker"},
    {"game/shift/messenger/des_table", "shift_des_table"},
    {"game/shift/messenger/finish", "shift_finish"},
    {"game/shift/menu/offer/text", "shift_offer"},
    {"game/shift/cliker/total_caption", "shift_earned"},
    {"game/shift/cliker/timer_caption", "shift_time_left"},
    {"game/shift/table/next_caption", "shift_next"},
    {"game/shift/table/money_caption", "shift_earned"},
};
// Kept apart from kShiftTexts because a row here makes a button and leaves its caption to
// add_caption, while a row there makes the label itself.
constexpr Text kShiftButtons[] = {
    {"game/shift/choice/cliker", "shift_cliker"},
    {"game/shift/choice/table", "shift_table"},
    {"game/shift/menu/begin", "shift_begin"},
    {"game/shift/menu/exit", "shift_exit"},
    {"game/shift/menu/exit_with", "shift_exit"},
    {"game/shift/menu/offer/button", "shift_offer_button"},
    {"game/shift/cliker/tap", "shift_tap"},
};

// The table's pieces: a cell (a button whose first child is its number, then its picture), a
// coin and a sparkle.
void define_templates(ui::UiModel& ui) {
    // For an id "x" this makes x, x/text and x/image. The number is added before the picture so
    // that it is the first child; swapping the two lines would change that order. The model comes
    // in as a parameter, so the function captures nothing and can run long after this one has
    // returned.
    ui.DefineTemplate(WorkNewShulte::kCellTemplate, [](ui::UiModel& m, const std::string& id) {
        m.Add<ui::Button>(id);
        m.Add<ui::Label>(id + "/text");
        m.Add<ui::Image>(id + "/image");
    });
    // A coin is a single picture with its sprite set here, unlike the cell's picture, which gets
    // none at this point.
    ui.DefineTemplate(WorkNewShulte::kCoinTemplate, [](ui::UiModel& m, const std::string& id) {
        m.Add<ui::Image>(id).SetSprite("ui_coin");
    });
    ui.DefineTemplate(WorkNewShulte::kSparkleTemplate, [](ui::UiModel& m, const std::string& id) {
        m.Add<ui::Image>(id).SetSprite("ui_sparkle");
    });
}

}  // namespace

// Creates nodes only, no component and no listener. Fixed labels are queued with their keys in
// parts.localized and get no text here, so whatever works through that list has to run afterwards.
void build_work_nodes(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    // The standing occupations of the work screen; the refuse buttons wait until one is held.
    for (const char* id : {"game/work/caravan_choose", "game/work/caravan_refuse",
                           "game/work/server_choose", "game/work/server_refuse"}) {
        ui.Add<ui::Button>(id);
        // The prefix "game/work/" is ten characters long, so id + 10 points at the rest of the
        // same literal. An id under a prefix of another length would give a wrong key.
        add_caption(scene, parts, id, id + 10);  // keyed "caravan_choose" and so on
    }
    ui.button("game/work/caravan_refuse").SetActive(false);
    ui.button("game/work/server_refuse").SetActive(false);

    ui.Add<ui::Group>(kShift).SetActive(false);
    for (const char* group : {"game/shift/choice", "game/shift/menu", "game/shift/messenger",
                              "game/shift/cliker", "game/shift/table"}) {
        ui.Add<ui::Group>(group);
    }
    ui.Add<ui::Image>("game/shift/image");
    // The list holds the label's address, so the label must stay in place for as long as the list
    // is in use.
    for (const Text& t : kShiftTexts) parts.localized.emplace_back(&ui.Add<ui::Label>(t.id), t.key);
    for (const Text& b : kShiftButtons) {
        ui.Add<ui::Button>(b.id);
        add_caption(scene, parts, b.id, b.key);
    }
    ui.Add<ui::Group>("game/shift/menu/offer");
    // The labels from here on show values that change during a shift. They have no key and stay
    // out of parts.localized, where a translation could overwrite them.
    ui.Add<ui::Label>("game/shift/menu/pay");
    ui.Add<ui::Label>("game/shift/menu/offer/amount");
    ui.Add<ui::Label>("game/shift/cliker/total").SetText("0");
    ui.Add<ui::Label>("game/shift/cliker/timer");
    ui.Add<ui::Label>("game/shift/table/next");
    ui.Add<ui::Label>("game/shift/table/money");
    ui.Add<ui::Group>(kGrid);
    define_templates(ui);

    // Before the first choice: neither game, no instruction and no result.
    for (const char* id : {"game/shift/menu", "game/shift/cliker", "game/shift/table",
                           "game/shift/messenger/des_cliker", "game/shift/messenger/des_table",
                           "game/shift/messenger/finish", "game/shift/menu/exit",
                           "game/shift/menu/exit_with", "game/shift/menu/offer"}) {
        // The choice group and the begin button are not in the list, so they keep the state they
        // were added with. Of the messenger only the three texts are hidden, not the group, so
        // showing one text needs no second switch. The loop comes last because it looks up nodes
        // that must already exist.
        ui.node(id).SetActive(false);
    }
}

// Needs the nodes of build_work_nodes and also "game/buy" and "game/buy/work_button", which are
// added elsewhere. The members of parts used below are read once, here, so they have to be filled
// in before the call.
void wire_work(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    Process& process = scene.process();

    auto& work = scene.add<Work_Panel>(process);
    work.caravan_button_choose = &ui.node("game/work/caravan_choose");
    work.caravan_button_refuse = &ui.node("game/work/caravan_refuse");
    work.server_button_choose = &ui.node("game/work/server_choose");
    work.server_button_refuse = &ui.node("game/work/server_refuse");
    work.Data_Script = parts.data;
    for (const char* id : {"game/work/caravan_choose", "game/work/caravan_refuse"}) {
        // Choose and refuse call the same method without saying which was pressed, so Work_Panel
        // has to tell from its own state. The capture refers to the component itself, not to the
        // local name, and stays valid for as long as the component lives.
        ui.button(id).AddListener([&work] { work.Caravan_Choice(); });
    }
    for (const char* id : {"game/work/server_choose", "game/work/server_refuse"}) {
        ui.button(id).AddListener([&work] { work.NaimArmy_Choice(); });
    }

    // All four are created before any is wired, because they point at each other: the shift holds
    // the timer, the table and the offer, while the timer and the table point back to the shift.
    auto& shift = scene.add<WorkClikerGame>(process);
    auto& timer = scene.add<WorkTimer>(process, scene);
    auto& table = scene.add<WorkNewShulte>(process, scene);
    auto& offer = scene.add<RewardedOfferButton>(process);

    shift.money_accumulation = &ui.label("game/shift/cliker/total");
    shift.money_perClick = &ui.label("game/shift/menu/pay");
    shift.reward_money_TMP = &ui.label("game/shift/menu/offer/amount");
    shift.Work_0_Cliker = &ui.node("game/shift/cliker");
    shift.Work_1_Table = &ui.node("game/shift/table");
    shift.messedger = &ui.node("game/shift/messenger");
    shift.choice_Panel = &ui.node("game/shift/choice");
    shift.menu_Panel = &ui.node("game/shift/menu");
    shift.begin_button = &ui.node("game/shift/menu/begin");
    shift.exit_button = &ui.node("game/shift/menu/exit");
    shift.exit_button_with = &ui.node("game/shift/menu/exit_with");
    // This is the node that holds the whole offer; the component that runs it is set separately as
    // reward_ads, and the amount label as reward_money_TMP.
    shift.reward_money = &ui.node("game/shift/menu/offer");
    shift.start_des_table = &ui.node("game/shift/messenger/des_table");
    shift.start_des_cliker = &ui.node("game/shift/messenger/des_cliker");
    shift.description_finish = &ui.node("game/shift/messenger/finish");
    shift.Work_Panel_CANVAS = &ui.node(kShift);
    shift.Buy_Panel_CANVAS = &ui.node("game/buy");
    shift.image_Cliker = &ui.image("game/shift/image");
    shift.cliker_button = &ui.button("game/shift/cliker/tap");
    shift.timer = &timer;
    shift.Shulte_Script = &table;
    shift.reward_ads = &offer;
    shift.BP_Script = parts.shop;
    shift.Data_Script = parts.data;
    shift.DayTime_Script = parts.clock;
    shift.audioManager = parts.audio;

    timer.timer_TMP = &ui.label("game/shift/cliker/timer");
    timer.work_cliker_game = &shift;

    table.MainWork_Script = &shift;
    table.Next_Num_txt = &ui.label("game/shift/table/next");
    table.Count_Money_TMP = &ui.label("game/shift/table/money");
    table.Grid_Field = &ui.group(kGrid);

    // The offer's button gets no listener in this function; the component receives the button
    // itself.
    offer.showAdButton = &ui.button("game/shift/menu/offer/button");
    offer.data_Money = parts.data;

    ui.button("game/buy/work_button").AddListener([&shift] { shift.WorkOpen(); });
    // The number picks the game: 0 is the cliker and 1 the table, as in Work_0_Cliker and
    // Work_1_Table above. A change here has to be matched in ChoiceTypeWork.
    ui.button("game/shift/choice/cliker").AddListener([&shift] { shift.ChoiceTypeWork(0); });
    ui.button("game/shift/choice/table").AddListener([&shift] { shift.ChoiceTypeWork(1); });
    ui.button("game/shift/menu/begin").AddListener([&shift] { shift.WorkStart(); });
    ui.button("game/shift/cliker/tap").AddListener([&shift] { shift.MoneyClick(); });
    // Both exit buttons end the shift by the same method; they differ only as nodes, which the
    // shift can show separately.
    for (const char* id : {"game/shift/menu/exit", "game/shift/menu/exit_with"}) {
        ui.button(id).AddListener([&shift] { shift.WorkExitAfterProfit(); });
    }
}

}  // namespace crown
