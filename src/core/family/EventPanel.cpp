/*
 * Picks and shows the game's event rows, which are read from a table of text cells. Other code
 * queues row numbers in the shared state, and Open_Event now and then adds a drawn one, then shows
 * all that is queued. Showing a row fills the texts and picture, applies its reward at once, or
 * offers a new family member. An offer locks the exit button until Button_Agree or Button_Refuse
 * answers it. The queue, the work countdown and the table are process-wide state, while the draw
 * counters belong to the panel.
 */
#include "family/EventPanel.h"

#include <optional>

#include "common/Text.h"
#include "engine/Process.h"
#include "family/Family_Panel.h"
#include "localization/Locale.h"
#include "localization/Localization_Event.h"
#include "power/Power_Panel.h"
#include "session/PlayerName.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "trade/Business_Panel.h"
#include "ui/Node.h"

namespace crown {

namespace {

using Resours::Localization::Localization_Event;

// Where the shipped table sits until a language brings its own.
constexpr const char* kEnglishTable = "localization/English/Events_Only";

}  // namespace

EventPanel::EventPanel(Process& process)
    : process_(process), s_(process.state<EventPanel::Shared>()) {
    // The pictures of the rows: parties by the party's level, work by its kind, and the roads.
    for (int i = 0; i < 10; ++i) Entertain_Images[i] = "being_" + std::to_string(11 + i / 2);
    // Halving i gives two neighbouring rows the same picture: i = 6 and i = 7 both give works_4.
    // The draw in Module_One relies on this pairing.
    for (int i = 0; i < 20; ++i) Work_Images[i] = "works_" + std::to_string(1 + i / 2);
    for (int i = 0; i < AMOUNT_CARAVAN; ++i) Caravan_Images[i] = "caravan_" + std::to_string(i + 1);
    for (int i = 0; i < AMOUNT_MERCENARY; ++i) {
        Merchenery_Images[i] = "mercenary_" + std::to_string(i + 1);
    }
}

void EventPanel::Awake() {
    // The table outlives the scene, so one that is already loaded, in whatever language, is kept.
    if (process_.state<Localization_Event::Shared>().cells.empty()) {
        Localization_Event::Put(process_, process_.resources().Load(kEnglishTable).value_or(""));
    }
}

void EventPanel::Start() {
    module_number = 1;
    wife_friends = 1;
}

// Only queues the row; the next walk in Open_Event shows it. The same row queued twice is shown
// twice.
void EventPanel::Event_Only_Text_Promt(int index) {
    s_.text_only_events.push_back(index);
}

void EventPanel::Work_Event(Process& process, int type) {
    process.state<EventPanel::Shared>().type_work = type;
    // Open_Event counts this down before it draws, so 3 leaves the work rows eligible for the next
    // two openings (2, then 1) and not for the third (0).
    process.state<EventPanel::Shared>().when_work = 3;
}

// -- The new day ------------------------------------------------------------------------------

void EventPanel::Open_Event() {
    if (s_.when_work > 0) --s_.when_work;
    // Counting from 0, the sixth opening draws an event. The draw comes before the queue is taken
    // below, so its row is shown in the same opening.
    if (++EvDay_event_begin > 5) {
        EvDay_event_begin = 0;
        EveryDay_Event();
    }
    if (content_panel) content_panel->SetPosition({0.0f, 0.0f});
    // The queue is taken whole: a row that queues another (a loss that empties a statistic)
    // leaves it for the next day instead of changing the list being walked.
    shown_rows.clear();
    shown_rows.swap(s_.text_only_events);
    for (int row : shown_rows) {
        ui::show(Event_canvas, true);
        Only_Text_CSV(row);
    }
}

// Gives EMPTY_INDEX when there are no candidates. A single candidate is returned without asking
// for a random number, and a pick outside the list falls back to the first entry.
int EventPanel::draw_candidate() {
    const int count = static_cast<int>(every_day_list.size());
    if (count == 0) return EMPTY_INDEX;
    if (count == 1) return every_day_list[0];
    const int pick = process_.random().Range(0, count);
    return every_day_list[pick >= 0 && pick < count ? pick : 0];
}

void EventPanel::EveryDay_Event() {
    every_day_list.clear();
    every_day_current = EMPTY_INDEX;
    // From 1, three draws go to Module_One and the fourth to Module_Two, which starts the round
    // again.
    if (module_number < 4) {
        Module_One();
        ++module_number;
    } else {
        Module_Two();
        module_number = 1;
    }
}

// Draws in two steps: first among the kinds that apply now, with one entry each however many rows
// a kind has, then a row within that kind. With no kind to choose from, EMPTY_INDEX itself is
// queued.
void EventPanel::Module_One() {
    caravan = process_.prefs().GetInt("caravan_server_work");
    party = process_.state<Buy_Panel::Shared>().stuff_and_being[2];
    if (party > 0) every_day_list.push_back(PARTY_INDEX);
    if (s_.when_work > 0) every_day_list.push_back(WORK_INDEX);
    if (caravan == 1) every_day_list.push_back(CARAVAN_INDEX);
    if (caravan == 2) every_day_list.push_back(MERCENARY_INDEX);
    every_day_current = draw_candidate();
    every_day_list.clear();
    Random& random = process_.random();
    switch (every_day_current) {
        case PARTY_INDEX:
            if (party >= 1 && party <= 5) {
                // Each party level owns two rows: level 3 gives PARTY_INDEX + 4 or + 5, and both
                // show being_13. A level above 5 stays on PARTY_INDEX.
                every_day_current = PARTY_INDEX + 2 * (party - 1) + random.Range(0, 2);
            }
            break;
        case WORK_INDEX:
            if (s_.type_work >= 1 && s_.type_work <= 10) {
                every_day_current = WORK_INDEX + 2 * (s_.type_work - 1) + random.Range(0, 2);
            }
            break;
        case CARAVAN_INDEX:
            every_day_current = CARAVAN_INDEX + random.Range(0, AMOUNT_CARAVAN);
            break;
        case MERCENARY_INDEX:
            every_day_current = MERCENARY_INDEX + random.Range(0, AMOUNT_MERCENARY);
            break;
        default:
            break;
    }
    Event_Only_Text_Promt(every_day_current);
}

// Gathers every row whose conditions on house, buildings and domains hold, then draws one. With
// house 1, one building and no domains, the first list holds 73 to 77, 79 and 80.
void EventPanel::Module_Two() {
    house = process_.state<Buy_Panel::Shared>().stuff_and_being[7];
    buildings = Business_Script ? Business_Script->Amount_Buildings() : 0;
    domains = Power_Panel::Amount_Domains(process_);
    auto add = [this](int row, bool when = true) {
        if (when) every_day_list.push_back(row);
    };
    // Three calls use rows 73 to 84 and the fourth uses 64 to 72. The first list always has 73, 76
    // and 79, but the second is empty without a house, and then EMPTY_INDEX is queued.
    if (wife_friends < 4) {
        add(73);
        add(74, house > 0);
        add(75, house > 0 && buildings > 0);
        add(76);
        add(77, house > 0 && buildings > 0);
        add(78, house > 0 && buildings > 4);
        add(79);
        if (house > 0) {
            add(80);
            if (house >= 2) {
                add(81, buildings > 0);
                add(82, domains > 0);
                add(83, domains >= 10);
                add(84, domains >= 30);
            }
        }
        ++wife_friends;
    } else {
        if (house > 0) {
            add(64);
            if (house > 1) {
                add(65);
                add(66, buildings > 0);
                add(67, buildings > 4);
            }
            add(68);
            if (house >= 2) {
                add(69);
                add(70, domains > 0);
                add(71, domains >= 10);
                add(72, domains >= 20);
            }
        }
        wife_friends = 1;
    }
    every_day_current = draw_candidate();
    Event_Only_Text_Promt(every_day_current);
}

// -- One row ----------------------------------------------------------------------------------

// A row the table does not hold shows nothing; a reward that is not a number gives nothing.
void EventPanel::Only_Text_CSV(int index) {
    const std::vector<std::string>& cells = process_.state<Localization_Event::Shared>().cells;
    const std::size_t first = static_cast<std::size_t>(index) * kCellsPerRow;
    // The sign is tested first because a negative index wraps to a huge value in the unsigned
    // product.
    if (index < 0 || first + kCellsPerRow > cells.size()) {
        process_.log().Error("the event table has no row " + std::to_string(index));
        return;
    }
    const std::optional<int> type = parse_whole(cells[first]);
    const std::optional<int> amount = parse_whole(cells[first + 1]);
    // Both cells must parse; one bad cell zeroes the pair, which hides the reward and the family
    // offer.
    type_prise = type && amount ? *type : 0;
    amount_prise = type && amount ? *amount : 0;
    ui::set_text(name_TMP, cells[first + 2]);

    const std::string& text_1 = cells[first + 3];
    const std::string& text_2 = cells[first + 4];
    const std::string& text_3 = cells[first + 5];
    // Lengths are in characters, not bytes. A text of fewer than three counts as blank, which
    // covers a lone carriage return that the cell split leaves behind.
    const std::size_t l2 = utf8_length(text_2), l3 = utf8_length(text_3);
    if (l2 < 3 && l3 < 3) {
        ui::set_text(only_text_TMP, text_1);
    } else if (l3 < 3) {
        if (l2 > 3) ui::set_text(only_text_TMP, text_1 + "\n\n" + text_2);
    } else if (l2 > 3 && l3 != 3) {
        ui::set_text(only_text_TMP, text_1 + "\n\n" + text_2 + "\n\n" + text_3);
    }

    // Undoes what an earlier row left behind. It must come before Family_Offer, which may lock the
    // button and show the picture again.
    if (Exit_Button) Exit_Button->SetInteractable(true);
    ui::show(Picture_Panel, false);
    // Each range ends where the next begins, and the offset into it is the array subscript, so no
    // range may be longer than its picture array.
    if (index >= PARTY_INDEX && index < WORK_INDEX) {
        show_picture(Entertain_Images[index - PARTY_INDEX]);
    } else if (index >= WORK_INDEX && index < CARAVAN_INDEX) {
        show_picture(Work_Images[index - WORK_INDEX]);
    } else if (index >= CARAVAN_INDEX && index < MERCENARY_INDEX) {
        show_picture(Caravan_Images[index - CARAVAN_INDEX]);
    } else if (index >= MERCENARY_INDEX && index < WIFE_INDEX) {
        show_picture(Merchenery_Images[index - MERCENARY_INDEX]);
    }
    Reward_Panel();
    Family_Offer();
}

void EventPanel::show_picture(const std::string& sprite) {
    if (Picture_Image) Picture_Image->SetSprite(sprite);
    ui::show(Picture_Panel, true);
}

// The size of type_prise chooses health, glory or money, and its sign chooses gain or loss. The
// Data_Script methods receive a price, so the sign is turned round: type 2 with amount 5 shows
// "+5" and calls Glory_Method(-5).
void EventPanel::Reward_Panel() {
    const int kind = type_prise < 0 ? -type_prise : type_prise;
    if (kind < 1 || kind > 3) {
        ui::show(Rewarded_Panel, false);
        return;
    }
    ui::show(Rewarded_Panel, true);
    if (Rewarded_Image) Rewarded_Image->SetSprite(rewarded_icon[kind - 1]);
    ui::set_text(rewarded_TMP, (type_prise > 0 ? "+" : "-") + std::to_string(amount_prise));
    if (!Data_Script) return;
    const int price = type_prise > 0 ? -amount_prise : amount_prise;
    if (kind == 1) Data_Script->Health_Method(price);
    if (kind == 2) Data_Script->Glory_Method(price);
    if (kind == 3) Data_Script->Money_Method(price);
}

// Type 4 is outside the kinds Reward_Panel handles, so a row brings either a reward or an offer.
// Here amount_prise is the number of the person, not a quantity.
void EventPanel::Family_Offer() {
    if (type_prise != 4) {
        ui::show(FamilyRewarded_Panel, false);
        return;
    }
    if (Exit_Button) Exit_Button->SetInteractable(false);
    ui::show(FamilyRewarded_Panel, true);
    if (Family_Script) Family_Script->Event_TMP_Update(amount_prise, F_titul, F_des, person_icon);
    ui::show(Picture_Panel, true);
    if (Picture_Image && person_icon) Picture_Image->SetSprite(person_icon->sprite());
    // A single space stands for the name until Fam_Input_End stores a typed one.
    name_family_members = " ";
    // A new person starts with an empty name field and its hint, not the last one's name.
    if (inputField) inputField->SetText("");
    if (enter_text) Resours::Localization::lookup(process_, "event_enter_name", *enter_text);
}

// -- Answers ----------------------------------------------------------------------------------

void EventPanel::Close_Event() {
    ui::show(Event_canvas, false);
}

void EventPanel::Button_Agree() {
    if (Family_Script) {
        // Numbers 1 to 9 go to Add_Wife as they are; 10 to 21 are shifted to start at 1, so 12
        // becomes Add_Friend(3). Other numbers add nobody.
        if (amount_prise >= 1 && amount_prise <= 9) {
            Family_Script->Add_Wife(amount_prise, name_family_members);
        } else if (amount_prise >= 10 && amount_prise <= 21) {
            Family_Script->Add_Friend(amount_prise - 9, name_family_members);
        }
    }
    // Agreeing ends like refusing: the offer is hidden and the exit unlocked, while Event_canvas
    // stays up until Close_Event.
    Button_Refuse();
}

void EventPanel::Button_Refuse() {
    ui::show(FamilyRewarded_Panel, false);
    if (Exit_Button) Exit_Button->SetInteractable(true);
}

// Selecting the field wipes the hint and any name stored before, so agreeing without finishing the
// entry passes on the single space.
void EventPanel::Fam_Input_Select() {
    ui::set_text(enter_text, " ");
    name_family_members = " ";
}

// A family member's name is shown like the player's, so it is cleaned the same way.
void EventPanel::Fam_Input_End() {
    if (inputField) name_family_members = clean_name(inputField->text());
}

}  // namespace crown
