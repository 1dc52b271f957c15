/*
 * Lays out the family row and the event panel, then ties their nodes to the components that drive
 * them. Each family slot is a card with a numbered id, and the wiring rebuilds the same id to find
 * the card's parts and give them to a person component. The node step must run before the wiring
 * step, and the panels named in the shared parts must exist by then. Taps and name edits go
 * straight to the family and event panels, which hold the nodes they change.
 */
#include <string>

#include "engine/Process.h"
#include "family/EventPanel.h"
#include "family/F_Person.h"
#include "family/Family_Panel.h"
#include "scenes/game/GameParts.h"
#include "session/PlayerName.h"
#include "ui/UiModel.h"

namespace crown {

namespace {

constexpr const char* kEvent = "game/event";

// Slots count from 0, so member(0) is "game/family/member_0", the parents' card. Building and
// wiring both take ids from here, which keeps the two in step.
std::string member(int n) {
    return "game/family/member_" + std::to_string(n);
}

}  // namespace

void build_family_nodes(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/family/friends_caption"),
                                 "family_friends");
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/family/glory_caption"),
                                 "family_glory_cut");
    ui.Add<ui::Label>("game/family/friends_count").SetText("0/7");
    ui.Add<ui::Label>("game/family/glory_cut");
    for (int n = 0; n < Family_Panel::kSlots; ++n) {
        const std::string card = member(n);
        // Cards start hidden, the parents' included. The wiring hands these groups to the panel as
        // Family_Members.
        ui.Add<ui::Group>(card).SetActive(false);
        ui.Add<ui::Image>(card + "/portrait").SetSprite(n == 0 ? "parents" : "family_empty");
        for (const char* label : {"/name", "/type", "/description", "/timer"}) {
            ui.Add<ui::Label>(card + label);
        }
        ui.Add<ui::Button>(card + "/button");
        ui.Add<ui::Image>(card + "/button/icon").SetSprite("family_ready");
    }
    // The parents are the same for everyone: their card says so in the language.
    for (const auto& [label, key] : {std::pair{"/name", "family_parents_name"},
                                     {"/type", "family_parents_title"},
                                     {"/description", "family_parents_des"}}) {
        // These labels were already added by the loop above, so they are looked up here instead of
        // added again. Only slot 0 gets language keys; the other cards' texts are left to the
        // components.
        parts.localized.emplace_back(&ui.label(member(0) + label), key);
    }

    // The event panel, over the day's report.
    ui.Add<ui::Group>(kEvent).SetActive(false);
    ui.Add<ui::Group>("game/event/content");
    ui.Add<ui::Label>("game/event/title");
    ui.Add<ui::Label>("game/event/text");
    ui.Add<ui::Button>("game/event/close");
    add_caption(scene, parts, "game/event/close", "button_close");
    // Picture, reward and offer are separate groups that each start hidden, so the panel can show
    // a plain event with only its title, text and close button, or add the parts an event needs.
    ui.Add<ui::Group>("game/event/picture").SetActive(false);
    ui.Add<ui::Image>("game/event/picture/image");
    ui.Add<ui::Group>("game/event/reward").SetActive(false);
    ui.Add<ui::Image>("game/event/reward/icon");
    ui.Add<ui::Label>("game/event/reward/text");
    ui.Add<ui::Group>("game/event/offer").SetActive(false);
    ui.Add<ui::Label>("game/event/offer/title");
    ui.Add<ui::Label>("game/event/offer/description");
    ui.Add<ui::Image>("game/event/offer/portrait");
    ui.Add<ui::InputField>("game/event/offer/name").character_limit = kNameCharacters;
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/event/offer/name_hint"),
                                 "event_enter_name");
    // The first entry spells out std::pair so that the type can be deduced, and the rest can then
    // be plain braces. The pair also turns the literals into const char*, which lets strings of
    // different lengths share one list.
    for (const auto& [button, key] : {std::pair{"game/event/offer/yes", "event_accept"},
                                      {"game/event/offer/no", "event_refuse"}}) {
        ui.Add<ui::Button>(button);
        add_caption(scene, parts, button, key);
    }
}

// Expects family and events to be set in parts, because both are dereferenced at once. The other
// components are copied as plain pointers, so they must have been added before this call too, or
// the panels would keep whatever parts held at that moment.
void wire_family(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    Family_Panel& family = *parts.family;
    EventPanel& events = *parts.events;

    family.Glory_TMP = &ui.label("game/family/glory_cut");
    family.Number_Friends_TMP = &ui.label("game/family/friends_count");
    family.Data_Script = parts.data;
    family.Event_Script = &events;
    for (int n = 0; n < Family_Panel::kSlots; ++n) {
        const std::string card = member(n);
        // The scene owns the person and the family panel only points at it. The persons are added
        // during wiring, so they come after the main panels in the scene's component order.
        auto& person = scene.add<F_Person>();
        person.Name_TMP = &ui.label(card + "/name");
        person.Type_TMP = &ui.label(card + "/type");
        person.Desription = &ui.label(card + "/description");
        person.Timer_TMP = &ui.label(card + "/timer");
        person.activator = &ui.image(card + "/button/icon");
        person.person_icon = &ui.image(card + "/portrait");
        person.Active_Button = &ui.button(card + "/button");
        // Works only after Desription is assigned above, since the colour is set through that
        // pointer.
        person.Desription->SetColor(person.active_color);
        family.Family_Members[n] = &ui.node(card);
        family.Person[n] = &person;
        // The slot number is captured by value, so each button keeps its own: the button on
        // member_2 calls Active_Member(2). The panel is captured by reference, which is sound
        // because the scene owns it.
        ui.button(card + "/button").AddListener([&family, n] { family.Active_Member(n); });
    }
    // Opening the row shows every card in the language of the moment.
    ui.button("game/player/family_button").AddListener([&family] { family.Refresh_Cards(); });

    events.Event_canvas = &ui.node(kEvent);
    events.content_panel = &ui.node("game/event/content");
    events.name_TMP = &ui.label("game/event/title");
    events.only_text_TMP = &ui.label("game/event/text");
    events.Exit_Button = &ui.button("game/event/close");
    events.Person_Yes_Button = &ui.button("game/event/offer/yes");
    events.Person_No_Button = &ui.button("game/event/offer/no");
    events.Data_Script = parts.data;
    events.BP_Script = parts.shop;
    events.Business_Script = parts.business;
    events.Power_Script = parts.power;
    // The event panel and the family panel point at each other: Event_Script was set above and
    // this is the way back. Both must therefore exist before either is wired.
    events.Family_Script = &family;
    events.Rewarded_Panel = &ui.node("game/event/reward");
    events.rewarded_TMP = &ui.label("game/event/reward/text");
    events.Rewarded_Image = &ui.image("game/event/reward/icon");
    events.Picture_Panel = &ui.node("game/event/picture");
    events.Picture_Image = &ui.image("game/event/picture/image");
    events.FamilyRewarded_Panel = &ui.node("game/event/offer");
    events.F_titul = &ui.label("game/event/offer/title");
    events.F_des = &ui.label("game/event/offer/description");
    events.enter_text = &ui.label("game/event/offer/name_hint");
    events.person_icon = &ui.image("game/event/offer/portrait");
    events.inputField = &ui.input("game/event/offer/name");

    ui.button("game/event/close").AddListener([&events] { events.Close_Event(); });
    ui.button("game/event/offer/yes").AddListener([&events] { events.Button_Agree(); });
    ui.button("game/event/offer/no").AddListener([&events] { events.Button_Refuse(); });
    auto& name = ui.input("game/event/offer/name");
    name.OnSelect([&events] { events.Fam_Input_Select(); });
    // The edited string passed by the field is ignored here; the event panel has the field itself
    // through inputField.
    name.OnEndEdit([&events](const std::string&) { events.Fam_Input_End(); });
}

}  // namespace crown
