/*
 * Runs the hunt from the choice of goal, area, animal and bow to the pay-out. StartPlayOhota
 * counts down three real seconds and calls Game, which builds the physics boxes, brings in an
 * animal and registers FixedUpdate; stop_play undoes all of that. Each fixed step aims, moves
 * arrows and animal, then copies their places into the physics world, whose contacts come back
 * through the TriggerManager relays to OnTriggerEntered. A separate clock, HuntClock, uses up the
 * day's seconds while GamePause is off. Arrow slots are reused in a ring, with ArrowAdress as the
 * one being drawn.
 */
#include "hunt/Ohota_Panel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/Process.h"
#include "hunt/TriggerManager.h"
#include "stats/Data_Money.h"

namespace crown {

namespace {

constexpr float kRadiansPerDegree = 0.017453292519943295f;
// Arrow resting, half drawn and fully drawn, along the archer's aim.
constexpr float kArrowRest = 205.0f, kArrowHalf = 156.0f, kArrowFull = 113.0f;
// The arrow's box, along and across its flight.
constexpr Vec2 kArrowHalfSize{50.0f, 6.0f};

// "1:00" for a full minute, otherwise "0:" and the seconds without a leading zero.
std::string minute_text(int seconds) {
    // Meant for 0 to 60 seconds, the range SecondsRemain keeps: 5 gives "0:5" and 60 gives "1:00".
    if (seconds <= 0) return "0:00";
    if (seconds == 60) return "1:00";
    return "0:" + std::to_string(seconds);
}

// The usual plane rotation: {100, 0} turned by 90 degrees becomes {0, 100}, give or take rounding.
Vec2 rotate(Vec2 v, float degrees) {
    const float r = degrees * kRadiansPerDegree;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 add(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}

void set_alpha(ui::Image* image, float alpha) {
    if (!image) return;
    ui::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

float alpha_of(const ui::Image* image) {
    // A missing image counts as fully faded, so a fade that waits for 0 ends at once instead of
    // never.
    return image ? image->color().a : 0.0f;
}

void set_x(ui::Node* node, float x) {
    if (node) node->SetPosition({x, node->position().y});
}

template <std::size_t N>
const std::string* cell(const std::array<std::array<std::string, N>, 2>& table, int row, int n) {
    // A number outside the table gives null, and set_label then leaves the label with its old
    // text.
    return n >= 0 && static_cast<std::size_t>(n) < N ? &table[row][n] : nullptr;
}

void set_label(ui::Label* label, const std::string* text) {
    if (label && text) label->SetText(*text);
}

}  // namespace

// Name and description alternate, first for areas, then bows, then animals. Update_Locale reads
// the texts back by position, so both must change together.
std::vector<std::string> Ohota_Panel::table_keys() {
    std::vector<std::string> keys;
    for (int n = 1; n <= kAreas; ++n) {
        keys.push_back("oh_area_name_" + std::to_string(n));
        keys.push_back("oh_area_des_" + std::to_string(n));
    }
    for (int n = 1; n <= kBows; ++n) {
        keys.push_back("oh_archer_name_" + std::to_string(n));
        keys.push_back("oh_archer_des_" + std::to_string(n));
    }
    for (int n = 1; n <= kAnimals; ++n) {
        keys.push_back("animal_name_" + std::to_string(n));
        keys.push_back("animal_des_" + std::to_string(n));
    }
    return keys;
}

// Gives the animals of an area as indexes into Zoo and the animal buttons; area 2 has 4 and 1. An
// unknown area gets an empty list, so callers can loop without a check.
const std::vector<int>& Ohota_Panel::AreaAnimals(int area) {
    static const std::vector<int> kAreaAnimals[kAreas] = {
        {5, 10, 8, 7, 6}, {0, 3, 9, 2}, {4, 1}, {0, 3, 9, 2}, {10, 8, 7, 6}};
    static const std::vector<int> kNone;
    return area >= 0 && area < kAreas ? kAreaAnimals[area] : kNone;
}

// The position of an entry is its number everywhere else: bow 3 here also picks the skin, arrow
// picture, button and text of index 3, and the animals work the same way. Reordering one list
// means reordering all that share its index.
Ohota_Panel::Ohota_Panel(Process& process)
    : process_(process), s_(process.state<Ohota_Panel::Shared>()) {
    bows = {Bow("Простой лук", 20, 100, false), Bow("Легкий", 10, 150, false),
            Bow("Heavy", 40, 70, false), Bow("Speedy", 30, 160, true), Bow("King", 25, 120, false)};
    Zoo = {Zoopark("Zayac", 30, 30, true), Zoopark("Gus", 20, 40, true),
           Zoopark("Fazan", 20, 20, true), Zoopark("kur", 20, 25, false),
           Zoopark("utka", 10, 50, false), Zoopark("kaban", 80, 15, false),
           Zoopark("olen", 200, 20, true), Zoopark("los", 220, 10, false),
           Zoopark("volk", 50, 18, true),  Zoopark("kosula", 60, 25, true),
           Zoopark("bear", 400, 14, true)};
}

// The subscriptions and the contact listeners hold this panel's pointer, so they must go before
// the panel does.
Ohota_Panel::~Ohota_Panel() {
    if (entered_handle_) TriggerManager::UnsubscribeEntered(process_, entered_handle_);
    if (exited_handle_) TriggerManager::UnsubscribeExited(process_, exited_handle_);
    clear_world();
}

// ---------------------------------------------------------------- setup

void Ohota_Panel::start_up() {
    started_ = true;
    show_menu(true);
    // Taken before any arrow has moved. Every later reset puts all slots back to this one
    // position.
    if (Arrow[ArrowAdress]) ArrowStartPos = Arrow[ArrowAdress]->position();
    // The choices as they stand, so the menu opens showing them.
    AreaChoice(AreaNumAccepted);
    AnimalChoice(AnimalNumAccepted);
    ArcherChoice(ArcherNumAccepted);
    mark_choices();
    // The hunt clock: at once, then every real second for as long as the scene lasts.
    HuntClock();
    clock_ = process_.scheduler().Repeat(1.0, 1.0, Clock::Real, [this] { HuntClock(); });
    if (Tasks) Tasks->Hold(clock_);
}

// Pairs with OnDisable: a handle of 0 means not subscribed, so enabling twice does not subscribe
// twice. The first call also runs start_up, once in the panel's life.
void Ohota_Panel::OnEnable() {
    if (!entered_handle_) {
        entered_handle_ = TriggerManager::SubscribeEntered(
            process_,
            [this](const std::string& t, const std::string& c) { OnTriggerEntered(t, c); });
    }
    if (!exited_handle_) {
        exited_handle_ = TriggerManager::SubscribeExited(
            process_,
            [this](const std::string& t, const std::string& c) { OnTriggerExited(t, c); });
    }
    if (!started_) start_up();
}

void Ohota_Panel::OnDisable() {
    if (entered_handle_) TriggerManager::UnsubscribeEntered(process_, entered_handle_);
    if (exited_handle_) TriggerManager::UnsubscribeExited(process_, exited_handle_);
    entered_handle_ = exited_handle_ = 0;
    // A hunt does not run on behind another screen.
    stop_play();
}

void Ohota_Panel::New_Day() {
    s_.SecondsRemain = 60;
}

void Ohota_Panel::OpenOhotaPanel() {
    for (ui::Group* screen : Panels_of_Ohota) ui::show(screen, false);
    ui::show(Panels_of_Ohota[0], true);
    const bool time_left = s_.SecondsRemain > 0;
    // With no seconds left the hunt cannot be entered from this screen, and the note says why.
    if (HelloButton) HelloButton->SetInteractable(time_left);
    ui::set_text(TimerLeaveTMPHello, minute_text(s_.SecondsRemain));
    ui::show(NoTimeNote, !time_left);
    show_menu(false);
    // HuntClock switches these two off when the time runs out, so they are made ready again here.
    if (PauseCont) PauseCont->SetInteractable(true);
    if (PauseChange) PauseChange->SetInteractable(true);
}

// The order matters. The title is copied first because the permissions and later the bonus use it,
// the texts are loaded before name_buttons shows them, and show_menu comes after screen 1 is
// visible because it checks for that.
void Ohota_Panel::Hello_Button() {
    s_.titul = process_.state<Data_Money::Shared>().titul;
    ui::show(Panels_of_Ohota[0], false);
    ui::show(Panels_of_Ohota[1], true);
    Titul_Permission(s_.titul);
    Update_Locale(process_);
    name_buttons();
    show_menu(true);
}

void Ohota_Panel::Titul_Permission(int t) {
    Permission_Buttons(t);
    Permission_Enable(t < 6);
}

// Button 0 of each row is left alone; button n needs title n + 1. Title 3 therefore shows buttons
// 1 and 2 and hides 3 and above.
void Ohota_Panel::Permission_Buttons(int t) {
    for (int n = 1; n < kAreas; ++n) ui::show(BtnArea[n], t >= n + 1);
    for (int n = 1; n < kBows; ++n) ui::show(BtnArcher[n], t >= n + 1);
}

void Ohota_Panel::Permission_Enable(bool on) {
    for (ui::Node* n : Permission_Panels) ui::show(n, on);
}

// The goal is 0 for health, 1 for glory and 2 for money. It picks the bonus column in
// GetTitulBonus and the receiver in ExitOhotaPanel.
void Ohota_Panel::Goal_Ohota(int type) {
    s_.goal_ohota = type;
    mark_choices();
}

void Ohota_Panel::AreaChoice(int AreaNum) {
    set_label(NameAreaTMP, cell(s_.AreaDesTXT, 0, AreaNum));
    set_label(DescriptAreaTMP, cell(s_.AreaDesTXT, 1, AreaNum));
    // All animal buttons are hidden first, so that none from the previous area stays beside those
    // of the new one.
    for (ui::Button* b : BtnAnimal) ui::show(b, false);
    AreaNumAccepted = AreaNum;
    if (OhotaPanel && AreaNum >= 0 && AreaNum < kAreas) OhotaPanel->SetSprite(FonSprites[AreaNum]);
    for (int a : AreaAnimals(AreaNum)) ui::show(BtnAnimal[a], true);
    angle = 90.0f;
    if (Archer[ArrowAdress]) Archer[ArrowAdress]->SetRotation(90.0f);
    if (!Spot.empty()) AnimalFinish = Spot[0];
    mark_choices();
}

void Ohota_Panel::AnimalChoice(int AnimalNum) {
    set_label(NameAnimalTMP, cell(s_.AnimalDesTXT, 0, AnimalNum));
    set_label(DescriptAnimalTMP, cell(s_.AnimalDesTXT, 1, AnimalNum));
    // Only the scene's own buttons choose, so the number is one of the catalogue's.
    if (AnimalNum >= 0 && AnimalNum < kAnimals) AnimalNumAccepted = AnimalNum;
    mark_choices();
}

void Ohota_Panel::ArcherChoice(int ArcherNum) {
    set_label(NameArcherTMP, cell(s_.ArcherDesTXT, 0, ArcherNum));
    set_label(DescriptArcherTMP, cell(s_.ArcherDesTXT, 1, ArcherNum));
    // The labels above cope with any number, but the lookups below do not, so a bad one stops here
    // and the accepted bow stays.
    if (ArcherNum < 0 || ArcherNum >= kBows) return;
    ArcherNumAccepted = ArcherNum;
    selectedArcherSprite = ArcherSkinSprites[ArcherNum];
    for (ui::Image* image : ArrowsImage) {
        if (image) image->SetSprite(AcherArrowSprite[ArcherNum]);
    }
    if (Skin[ArrowAdress]) Skin[ArrowAdress]->SetSprite(selectedArcherSprite[0]);
    mark_choices();
}

// Redraws all four rows from the accepted numbers, leaving at most one mark lit in each. Safe to
// repeat, since it changes no choice.
void Ohota_Panel::mark_choices() {
    for (int n = 0; n < 3; ++n) ui::show(GoalMarks[n], n == s_.goal_ohota);
    for (int n = 0; n < kAreas; ++n) ui::show(AreaMarks[n], n == AreaNumAccepted);
    for (int n = 0; n < kAnimals; ++n) ui::show(AnimalMarks[n], n == AnimalNumAccepted);
    for (int n = 0; n < kBows; ++n) ui::show(ArcherMarks[n], n == ArcherNumAccepted);
}

void Ohota_Panel::name_buttons() {
    for (int n = 0; n < kAreas; ++n) set_label(AreaBtnText[n], &s_.AreaDesTXT[0][n]);
    for (int n = 0; n < kAnimals; ++n) set_label(AnimalBtnText[n], &s_.AnimalDesTXT[0][n]);
    for (int n = 0; n < kBows; ++n) set_label(ArcherBtnText[n], &s_.ArcherDesTXT[0][n]);
}

// The menu appears only while screen 1 is active. stop_play can therefore ask for it on any path,
// even when another screen is in front.
void Ohota_Panel::show_menu(bool on) {
    ui::show(MenuPanel, on && Panels_of_Ohota[1] && Panels_of_Ohota[1]->active());
}

void Ohota_Panel::Tutor_Open() {
    ui::show(Panels_of_Ohota[0], false);
    ui::show(Panels_of_Ohota[5], true);
}

void Ohota_Panel::Tutor_Exit() {
    ui::show(Panels_of_Ohota[0], true);
    ui::show(Panels_of_Ohota[5], false);
}

void Ohota_Panel::ChangePlayOhota() {
    s_.SecondsRemain = 60;
    // Back to the choice, with the points so far kept for the pay-out.
    stop_play();
}

// Score builds up over several hunts and is paid here, negated, to the one Data_Money method the
// goal selects. Play stops first, and the counters go to 0 afterwards so that the same points are
// not paid twice.
void Ohota_Panel::ExitOhotaPanel() {
    stop_play();
    if (Data_Script) {
        if (s_.goal_ohota == 2) {
            Data_Script->Money_Method(-Score);
        } else if (s_.goal_ohota == 1) {
            Data_Script->Glory_Method(-Score);
        } else if (s_.goal_ohota == 0) {
            Data_Script->Health_Method(-Score);
        }
    }
    Score = 0;
    s_.amount_shoot = 0;
    s_.amount_strike = 0;
    s_.score_za_match = 0;
}

void Ohota_Panel::Update_Locale(Process& process) {
    Shared& s = process.state<Shared>();
    // The day asks every day; the tables are read again only for another key file.
    if (s.texts.unchanged(process)) return;
    // One index runs through all three loops in the order of table_keys.
    std::size_t i = 0;
    for (int n = 0; n < kAreas; ++n) {
        s.texts.apply(process, i++, s.AreaDesTXT[0][n]);
        s.texts.apply(process, i++, s.AreaDesTXT[1][n]);
    }
    for (int n = 0; n < kBows; ++n) {
        s.texts.apply(process, i++, s.ArcherDesTXT[0][n]);
        s.texts.apply(process, i++, s.ArcherDesTXT[1][n]);
    }
    for (int n = 0; n < kAnimals; ++n) {
        s.texts.apply(process, i++, s.AnimalDesTXT[0][n]);
        s.texts.apply(process, i++, s.AnimalDesTXT[1][n]);
    }
}

// ---------------------------------------------------------------- helpers

int Ohota_Panel::GetTitulBonus(int Titul, int AnimalNum) {
    // All three indexes are clamped, so title row -1 reads row 0 and anything above 8 reads row 8.
    // The result is the animal's base value times the row's factor for the current goal.
    const int row = std::clamp(Titul, 0, 8);
    const int animal = std::clamp(AnimalNum, 0, kAnimals - 1);
    const int goal = std::clamp(s_.goal_ohota, 0, 2);
    TitulBonus = TitulList[animal] * HealtGloryMoney[row][goal];
    return TitulBonus;
}

double Ohota_Panel::Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// The law of cosines: the angle in degrees between sides a and b, opposite c. Sides 3, 4 and 5
// give 90. A side a or b of length 0 gives no finite number, which tracking checks for.
double Ohota_Panel::Angle(double a, double b, double c) {
    return std::acos((a * a + b * b - c * c) / (2.0 * a * b)) * 57.29577951308232;
}

// Effect 0 is the shot, 1 the full draw, 2 a body hit and 3 a head hit.
void Ohota_Panel::play_effect(int n) {
    process_.audio().PlayOneShot(Effects[n], 0.05f);
}

// ---------------------------------------------------------------- play

void Ohota_Panel::StartPlayOhota() {
    // One countdown or hunt at a time.
    if (counting_down() || playing_) return;
    // Keeps HuntClock from using up seconds during the countdown; Game turns it off again.
    GamePause = true;
    const Zoopark& animal = Zoo[AnimalNumAccepted];
    const Bow& bow = bows[ArcherNumAccepted];
    AnimalHP = animal.HP;
    AnimalSpeed = animal.Speed;
    ArcherSpeed = bow.Speed;
    ArcherDamage = bow.Damage;
    s_.die_amount = 0;
    ui::set_text(ScoreTMP, std::to_string(Score));
    ui::show(TimerStartTMP, true);
    ui::set_text(TimerStartTMP, "3");
    ui::set_text(GameTimer, std::to_string(s_.SecondsRemain));
    // The countdown runs in real seconds, whatever the game's pace.
    Scheduler& sched = process_.scheduler();
    countdown_.push_back(
        sched.After(1.0, Clock::Real, [this] { ui::set_text(TimerStartTMP, "2"); }));
    countdown_.push_back(
        sched.After(2.0, Clock::Real, [this] { ui::set_text(TimerStartTMP, "1"); }));
    countdown_.push_back(sched.After(3.0, Clock::Real, [this] {
        // The three timers have run, so their ids are dropped before play starts and a later
        // cancel_countdown has nothing old to stop.
        countdown_.clear();
        ui::show(TimerStartTMP, false);
        ui::show(MenuPanel, false);
        Game();
    }));
    if (Tasks) {
        for (Scheduler::Id id : countdown_) Tasks->Hold(id);
    }
}

void Ohota_Panel::cancel_countdown() {
    for (Scheduler::Id id : countdown_) process_.scheduler().Stop(id);
    countdown_.clear();
    ui::show(TimerStartTMP, false);
}

// The boxes exist before the first animal and the fixed step comes last, so FixedUpdate never
// meets a half-built hunt. Turning GamePause off is what lets HuntClock count.
void Ohota_Panel::Game() {
    playing_ = true;
    make_world();
    SpawnNewAnimal();
    GamePause = false;
    FirstPowerTrakingbool = true;
    trackingbool[ArrowAdress] = true;
    ui::show(Archer[ArrowAdress], true);
    ui::show(Skin[ArrowAdress], true);
    ui::show(ScreenBTN, true);
    if (PauseButton) PauseButton->SetInteractable(true);
    fixed_step_ = process_.scheduler().OnFixedStep([this](float step) { FixedUpdate(step); });
    if (Tasks) Tasks->Hold(fixed_step_);
}

// Brings everything back to the resting state, whatever was going on: a countdown, a hunt, a pause
// or nothing. It is called from several exits, so each step must also be harmless when there is
// nothing to stop.
void Ohota_Panel::stop_play() {
    cancel_countdown();
    // The step is stopped before the world is cleared, so no further update runs on removed boxes.
    if (fixed_step_) process_.scheduler().Stop(fixed_step_);
    fixed_step_ = 0;
    clear_world();
    playing_ = false;
    GamePause = true;
    AnimalMooving = false;
    AnimalDie = false;
    FirstPowerTrakingbool = false;
    for (int s = 0; s < kArrows; ++s) {
        trackingbool[s] = false;
        MooveUpdateBool[s] = false;
        if (Arrow[s]) Arrow[s]->SetPosition(ArrowStartPos);
        set_alpha(Arrow[s], 1.0f);
        ui::show(Trail[s], false);
        if (Power[s]) {
            Power[s]->SetSize({0.0f, 0.0f});
            Power[s]->SetFill(0.0f);
        }
        // One archer and skin stay visible, those of the slot that will shoot next.
        ui::show(Archer[s], s == ArrowAdress);
        ui::show(Skin[s], s == ArrowAdress);
    }
    if (Skin[ArrowAdress]) Skin[ArrowAdress]->SetSprite(selectedArcherSprite[0]);
    if (Arrow[ArrowAdress]) set_x(Arrow[ArrowAdress], ArrowStartPos.x);
    ui::show(AnimalRoot, false);
    ui::show(HealthofAnimal, false);
    ui::show(ScreenBTN, false);
    if (PauseButton) PauseButton->SetInteractable(false);
    ui::show(PauseMenu, false);
    ui::show(TimeUpNote, false);
    show_menu(true);
}

void Ohota_Panel::SpawnNewAnimal() {
    const int animal = AnimalNumAccepted;
    // Titles count from 1 and bonus rows from 0, so title 4 reads row 3. The match score below
    // uses row 0 for every player, whatever the title.
    Score = Score + GetTitulBonus(s_.titul - 1, animal);
    s_.score_za_match += GetTitulBonus(0, animal);
    s_.die_amount += 1;
    for (ui::Image* figure : AnimalCharObj) ui::show(figure, false);
    AnimalChar = AnimalCharObj[animal];
    ui::show(AnimalChar, true);
    // The root takes the size of the chosen figure, which place_health_bar uses to find the top of
    // the animal.
    if (AnimalRoot && AnimalChar) AnimalRoot->SetSize(AnimalChar->size());
    ui::show(AnimalRoot, true);
    ui::show(HealthofAnimal, true);
    if (!Spot.empty()) {
        const Vec2 spot = Spot[process_.random().Range(0, static_cast<int>(Spot.size()))];
        if (AnimalRoot) AnimalRoot->SetPosition(spot);
        // Start and target are the same spot, so the animal does not run towards a target left
        // over from the one before.
        AnimalFinish = spot;
    }
    AnimalMooving = true;
    set_alpha(AnimalChar, 1.0f);
    const Zoopark& z = Zoo[animal];
    AnimalHP = z.HP;
    if (HealthofAnimal) HealthofAnimal->SetValue(1.0f);
    Random& random = process_.random();
    // An animal without Slowdown keeps one speed for its whole life. The others get several, and
    // AnimalCharAnimator picks one at each spot they reach. A Speed of 25 with a draw of 1.0 gives
    // half of AnimalSpeedMod.
    if (!z.Slowdown) {
        AnimalSpeedNow =
            AnimalSpeedMod * (random.Range(0.8f, 1.2f) * static_cast<float>(z.Speed) / 50.0f);
    } else {
        for (float& v : AnimalSpeedRandomise) {
            v = AnimalSpeedMod * (random.Range(0.8f, 1.4f) * static_cast<float>(z.Speed) / 50.0f);
        }
    }
    place_health_bar();
}

// One step in a fixed order: aim, arrows, fading, animal, and the physics last, so that contacts
// are tested where things are drawn now and not one step behind.
void Ohota_Panel::FixedUpdate(float step) {
    const Screen& screen = process_.screen();
    for (int s = 0; s < kArrows; ++s) {
        if (!trackingbool[s]) continue;
        tracking(s, step);
        // The start of the pull is taken once per arrow, at the first step with a touch. Power and
        // angle are both measured from it.
        if (FirstPowerTrakingbool && screen.TouchCount() > 0) {
            FirstPowerTraking = screen.PointerPosition();
            FirstPowerTrakingbool = false;
        }
    }
    for (int s = 0; s < kArrows; ++s) {
        if (MooveUpdateBool[s]) mooving(s);
    }
    if (AnimalDie) {
        // Fades by a fixed amount per step: with AnimalDisaperSeconds at 1, a full figure needs
        // about 40 steps. The next animal comes only once it is gone.
        const float a = alpha_of(AnimalChar) - 0.025f / AnimalDisaperSeconds;
        set_alpha(AnimalChar, a);
        if (a <= 0.0f) {
            AnimalDie = false;
            SpawnNewAnimal();
        }
    }
    if (AnimalMooving) AnimalCharAnimator(step);
    // The contacts of where everything now stands.
    sync_world();
    process_.physics().Step(step);
}

void Ohota_Panel::tracking(int s, float step) {
    const Screen& screen = process_.screen();
    if (screen.TouchCount() > 0) {
        PowerAnimator(s);
        // Sets the flight's end a little beyond the field height; shoot copies it as the point
        // where the arrow stops.
        if (Pricel[s]) Pricel[s]->SetPosition({1.1f * field_height(), Pricel[s]->position().y});
        const Vec2 a = FirstPowerTraking;
        const Vec2 b = screen.PointerPosition();
        // A helper point to the right of the pointer. The triangle gives the angle at the pointer
        // between that direction and the start of the pull. From {100, 300} straight down to {100,
        // 200} the sides are 100, 1000 and about 1005, which gives 90 degrees.
        const Vec2 c{b.x + 1000.0f, b.y};
        const double ab = Distance(a.x, a.y, b.x, b.y);
        const double bc = Distance(b.x, b.y, c.x, c.y);
        const double ca = Distance(c.x, c.y, a.x, a.y);
        const double target = Angle(ab, bc, ca);
        // With the pointer still on its starting point one side is 0 and no angle exists; the old
        // aim is kept.
        if (std::isfinite(target)) {
            // Closes a part of the gap each step, which smooths the aim. A step of 0.02 covers a
            // fifth, so from 90 towards 40 the angle first goes to 80.
            const float t = std::clamp(step / 0.1f, 0.0f, 1.0f);
            angle += (static_cast<float>(target) - angle) * t;
        }
    }
    if (Archer[ArrowAdress]) Archer[ArrowAdress]->SetRotation(angle);
}

void Ohota_Panel::PowerAnimator(int s) {
    const Screen& screen = process_.screen();
    const float h = screen.Height();
    if (!(h > 0.0f)) return;
    // A downward pull of a quarter of the screen height gives full power. On a height of 800, a
    // pull of 100 gives 4 * 0.125 = 0.5, which still shows the half-drawn bow.
    PowerShoot = std::min(4.0f * (FirstPowerTraking.y / h - screen.PointerPosition().y / h), 1.0f);
    // No pull, or a pull upwards, leaves the picture alone, and shoot refuses to fire with such a
    // power.
    if (!(PowerShoot > 0.0f)) return;
    if (Power[s]) {
        Power[s]->SetSize({5.0f, PowerShoot * 800.0f});
        Power[s]->SetFill(PowerShoot);
    }
    int picture = 0;
    if (PowerShoot >= 0.51f) {
        set_x(Arrow[s], kArrowFull);
        picture = 2;
        // The sound plays once per draw, however long the bow is held; shoot clears the flag.
        if (!oneplay) {
            play_effect(1);
            oneplay = true;
        }
    } else if (PowerShoot > 0.1f) {
        set_x(Arrow[s], kArrowHalf);
        picture = 1;
    } else {
        set_x(Arrow[s], kArrowRest);
    }
    if (Skin[s]) Skin[s]->SetSprite(selectedArcherSprite[picture]);
    // Kept per slot, because this arrow goes on flying while PowerShoot already follows the next
    // draw. The second copy remembers the launch power when mooving wears the first one down.
    PowerShootARR[s] = PowerShoot;
    OldArrowPower[s] = PowerShoot;
}

// Releases the current slot and makes the next one ready. Without a positive power nothing happens
// and no shot is counted.
void Ohota_Panel::shoot() {
    if (!(PowerShoot > 0.0f)) return;
    s_.amount_shoot += 1;
    const int a = ArrowAdress;
    trackingbool[a] = false;
    // The skin goes but the archer node keeps its rotation. The flying arrow's position is
    // relative to it, and from now on tracking turns only the next slot.
    ui::show(Skin[a], false);
    if (Power[a]) {
        Power[a]->SetSize({0.0f, 0.0f});
        Power[a]->SetFill(0.0f);
    }
    if (Pricel[a]) PointNOW[a] = Pricel[a]->position();
    ui::show(Trail[a], true);
    MooveUpdateBool[a] = true;
    oneplay = false;
    // Measured from the release point the pull is 0, so the next bow does not start out drawn.
    FirstPowerTraking.y = process_.screen().PointerPosition().y;
    ArrowAdress = (ArrowAdress + 1) % kArrows;
    play_effect(0);
    const int n = ArrowAdress;
    // The ring has come round to an arrow still in flight. It is called back, as the slot is
    // needed for the new draw.
    if (MooveUpdateBool[n]) {
        MooveUpdateBool[n] = false;
        ui::show(Trail[n], false);
        if (Arrow[n]) Arrow[n]->SetPosition(ArrowStartPos);
    } else {
        ui::show(Trail[n], false);
    }
    trackingbool[n] = true;
    if (Skin[n]) Skin[n]->SetSprite(selectedArcherSprite[0]);
    ui::show(Skin[n], true);
    if (Archer[n]) Archer[n]->SetRotation(angle);
    ui::show(Archer[n], true);
    set_alpha(Arrow[n], 1.0f);
    FirstPowerTrakingbool = true;
}

// Moves one arrow along its archer's aim by a fixed distance per step until it passes the end
// point, then fades it and frees the slot. The bow's speed and the slot's own power scale the
// distance.
void Ohota_Panel::mooving(int s) {
    ui::Image* arrow = Arrow[s];
    if (!arrow) return;
    const float x = arrow->position().x;
    if (!(x > PointNOW[s].x)) {
        const Bow& bow = bows[ArcherNumAccepted];
        float factor;
        if (bow.Slowdown) {
            // A tiring arrow loses 8 percent per step after 0.4 of the field height, until it is
            // at or under a fifth of its launch power. From 1.0 that takes 20 steps and ends near
            // 0.19.
            if (x >= 0.4f * field_height() && PowerShootARR[s] > 0.2f * OldArrowPower[s]) {
                PowerShootARR[s] *= 0.92f;
            }
            // A whole-number quotient: a speed of 160 flies at 1, not 1.6.
            factor = static_cast<float>(bow.Speed / 100);
        } else {
            factor = static_cast<float>(bow.Speed) / 100.0f;
        }
        set_x(arrow, x + Moove_Velocity_Anim * factor * PowerShootARR[s]);
    } else {
        if (alpha_of(arrow) > 0.01f) {
            set_alpha(arrow, alpha_of(arrow) - 0.025f / ArrowDisaperSeconds);
        } else {
            MooveUpdateBool[s] = false;
            arrow->SetPosition(ArrowStartPos);
        }
        ui::show(Trail[s], false);
    }
}

void Ohota_Panel::AnimalCharAnimator(float step) {
    if (!AnimalRoot) return;
    Vec2 p = AnimalRoot->position();
    const double d = Distance(p.x, p.y, AnimalFinish.x, AnimalFinish.y);
    if (d >= arrivalDistance) {
        const float move = AnimalSpeedNow * step;
        // The last stretch may be shorter than one step; landing on the target keeps the animal
        // from running past it and back.
        if (move >= d) {
            p = AnimalFinish;
        } else {
            const float k = static_cast<float>(move / d);
            p = {p.x + (AnimalFinish.x - p.x) * k, p.y + (AnimalFinish.y - p.y) * k};
        }
        AnimalRoot->SetPosition(p);
    } else if (!Spot.empty()) {
        Random& random = process_.random();
        AnimalFinish = Spot[random.Range(0, static_cast<int>(Spot.size()))];
        // Animals with Slowdown change pace at each spot, using the speeds drawn when they
        // appeared.
        if (Zoo[AnimalNumAccepted].Slowdown)
            AnimalSpeedNow = AnimalSpeedRandomise[random.Range(0, 3)];
    }
    // The figures face left; one running right is drawn mirrored.
    AnimalRoot->SetMirrored(!(AnimalFinish.x < p.x));
    place_health_bar();
}

void Ohota_Panel::place_health_bar() {
    if (!HealthofAnimal || !AnimalRoot) return;
    const Vec2 p = AnimalRoot->position();
    // Half the figure's height plus a gap of 16: a figure 100 high at y 200 has its bar at 266.
    HealthofAnimal->SetPosition({p.x, p.y + AnimalRoot->size().y / 2.0f + 16.0f});
}

void Ohota_Panel::OnTriggerEntered(const std::string& triggerObjectName,
                                   const std::string& colliderObjectName) {
    // While the last animal fades, contacts neither count as strikes nor take health.
    if (!AnimalDie) {
        s_.amount_strike += 1;
        int slot = -1;
        const char* first = colliderObjectName.data();
        const char* last = first + colliderObjectName.size();
        // The collider's whole name must be a slot number: "3" takes arrow 3 out of play, while
        // any other name leaves the arrows untouched.
        if (auto r = std::from_chars(first, last, slot);
            r.ec == std::errc() && r.ptr == last && slot >= 0 && slot < kArrows) {
            MooveUpdateBool[slot] = false;
            if (Arrow[slot]) Arrow[slot]->SetPosition(ArrowStartPos);
            ui::show(Trail[slot], false);
            set_alpha(Arrow[slot], 0.0f);
        }
        if (triggerObjectName == "Telo") {
            AnimalHP -= ArcherDamage;
            play_effect(2);
        } else if (triggerObjectName == "Golova") {
            // The head counts double: a bow with damage 40 takes 80 here.
            AnimalHP -= 2 * ArcherDamage;
            play_effect(3);
        }
        const int hp = Zoo[AnimalNumAccepted].HP;
        if (HealthofAnimal && hp > 0) {
            HealthofAnimal->SetValue(static_cast<float>(AnimalHP) / static_cast<float>(hp));
        }
    }
    if (AnimalHP > 0) return;
    AnimalMooving = false;
    process_.log().Write(LogLevel::Debug, std::to_string(Score) + "Score");
    // The labels are written at the first fatal contact only. AnimalDie, set below, starts the
    // fade in FixedUpdate, which brings in the next animal.
    if (!AnimalDie) {
        ui::set_text(ScorePauseTMP, std::to_string(Score));
        ui::set_text(ScoreTMP, std::to_string(Score));
    }
    AnimalDie = true;
}

void Ohota_Panel::OnTriggerExited(const std::string&, const std::string&) {}

void Ohota_Panel::Pause_Data() {
    ui::set_text(ScorePauseTMP, std::to_string(Score));
    // Accuracy in whole percent, rounded down, and 100 before the first shot, which also avoids
    // dividing by zero. Three strikes in four shots give 75. The product is taken in 64 bits so
    // that it cannot overflow first.
    s_.tochnost =
        s_.amount_shoot == 0
            ? 100
            : static_cast<int>(static_cast<std::int64_t>(s_.amount_strike) * 100 / s_.amount_shoot);
    ui::set_text(tochnost_TMP, std::to_string(s_.tochnost) + "%");
    const std::int64_t points = static_cast<std::int64_t>(s_.tochnost) * s_.score_za_match;
    // Accuracy times match score, so 75 and 40 show 3000. The clamp keeps the value within an int.
    s_.ochki_za_match = static_cast<int>(std::clamp<std::int64_t>(points, INT32_MIN, INT32_MAX));
    ui::set_text(ochki_TMP, std::to_string(s_.ochki_za_match));
}

void Ohota_Panel::show_goal() {
    if (goal_image && s_.goal_ohota >= 0 && s_.goal_ohota < 3) {
        goal_image->SetSprite(Goal_sprites[s_.goal_ohota]);
    }
}

void Ohota_Panel::PausePlayOhota(int pause) {
    // Only a hunt in play pauses.
    if (!playing_ || GamePause) return;
    // Stops aiming and, further down, the animal. FixedUpdate itself stays registered, so an arrow
    // already released keeps moving.
    FirstPowerTrakingbool = false;
    trackingbool[ArrowAdress] = false;
    ui::show(MenuPanel, true);
    ui::show(PauseMenu, true);
    GamePause = pause != 0;
    Pause_Data();
    show_goal();
    AnimalMooving = false;
    ui::show(ScreenBTN, false);
    if (PauseButton) PauseButton->SetInteractable(false);
}

void Ohota_Panel::ContinuePlayOhota() {
    // Without seconds left there is nothing to continue, even if the call comes from somewhere
    // other than the disabled button.
    if (!playing_ || s_.SecondsRemain <= 0) return;
    angle = 90.0f;
    GamePause = false;
    trackingbool[ArrowAdress] = true;
    // The pull starts afresh, so the touch that pressed the button is not measured against a point
    // from before the pause.
    FirstPowerTrakingbool = true;
    AnimalMooving = true;
    ui::show(MenuPanel, false);
    ui::show(PauseMenu, false);
    ui::show(ScreenBTN, true);
    if (PauseButton) PauseButton->SetInteractable(true);
}

void Ohota_Panel::HuntClock() {
    // Once at 0 the clock does nothing more, so the ending below runs a single time until the
    // seconds are filled again.
    if (s_.SecondsRemain <= 0) return;
    // No second is used, but the figures on the pause view are refreshed.
    if (GamePause) {
        Pause_Data();
        return;
    }
    s_.SecondsRemain -= 1;
    ui::set_text(TimerLeaveTMP, "0:" + std::to_string(s_.SecondsRemain));
    ui::set_text(GameTimer, std::to_string(s_.SecondsRemain));
    if (s_.SecondsRemain != 0) return;
    // Time is up: the same view as a pause, but with continue and change switched off, so that
    // leaving is the way on.
    GamePause = true;
    trackingbool[ArrowAdress] = false;
    AnimalMooving = false;
    ui::show(MenuPanel, true);
    ui::show(PauseMenu, true);
    Pause_Data();
    show_goal();
    if (PauseCont) PauseCont->SetInteractable(false);
    if (PauseChange) PauseChange->SetInteractable(false);
    ui::show(TimeUpNote, true);
    ui::show(ScreenBTN, false);
    if (PauseButton) PauseButton->SetInteractable(false);
}

// ---------------------------------------------------------------- the physics world

namespace {
// OnTriggerEntered turns these names back into slot numbers, so each must be its own index written
// in digits.
const char* const kArrowNames[Ohota_Panel::kArrows] = {"0", "1", "2", "3", "4"};
}

void Ohota_Panel::make_world() {
    // Removes the boxes of an earlier hunt first, so the same names are not added twice.
    clear_world();
    Physics2D& physics = process_.physics();
    // The zones take their size from the accepted animal, and sync_world reads their offsets with
    // the same number.
    const HitZones& z = AnimalZones[AnimalNumAccepted];
    physics.AddBox("Telo", {}, z.body_half, 0.0f, true);
    physics.AddBox("Golova", {}, z.head_half, 0.0f, true);
    for (const char* name : kArrowNames) {
        physics.AddBox(name, {}, kArrowHalfSize, 0.0f, false);
        // An arrow's box stays off until sync_world finds the slot in flight.
        physics.SetEnabled(name, false);
    }
    // Contacts go to the relay of the zone they touched.
    physics.SetContactListeners(
        [this](std::string_view zone, std::string_view other) {
            for (TriggerManager* t : Zones) {
                if (t->name() == zone) t->OnTriggerEnter2D(other);
            }
        },
        [this](std::string_view zone, std::string_view other) {
            for (TriggerManager* t : Zones) {
                if (t->name() == zone) t->OnTriggerExit2D(other);
            }
        });
    world_made_ = true;
}

void Ohota_Panel::clear_world() {
    if (!world_made_) return;
    world_made_ = false;
    Physics2D& physics = process_.physics();
    // The listeners hold this panel, so they are taken off before the boxes are removed.
    physics.SetContactListeners(nullptr, nullptr);
    physics.Remove("Telo");
    physics.Remove("Golova");
    for (const char* name : kArrowNames) physics.Remove(name);
}

void Ohota_Panel::sync_world() {
    if (!world_made_) return;
    Physics2D& physics = process_.physics();
    if (AnimalRoot) {
        const HitZones& z = AnimalZones[AnimalNumAccepted];
        const Vec2 p = AnimalRoot->position();
        // A mirrored figure has its zones on the other side: a head offset of 30 lies at p.x - 30.
        // The vertical offset is unchanged.
        const float side = AnimalRoot->mirrored() ? -1.0f : 1.0f;
        physics.SetPose("Telo", {p.x + side * z.body_offset.x, p.y + z.body_offset.y}, 0.0f);
        physics.SetPose("Golova", {p.x + side * z.head_offset.x, p.y + z.head_offset.y}, 0.0f);
    }
    for (int s = 0; s < kArrows; ++s) {
        // Only an arrow in flight hits anything.
        physics.SetEnabled(kArrowNames[s], MooveUpdateBool[s]);
        if (!MooveUpdateBool[s] || !Archer[s] || !Arrow[s]) continue;
        const float turn = Archer[s]->rotation();
        // The arrow's position is relative to its archer, so it is turned by the archer's rotation
        // and added to his place. An arrow at {205, 0} under a turn of 90 lies 205 above him.
        physics.SetPose(kArrowNames[s],
                        add(Archer[s]->position(), rotate(Arrow[s]->position(), turn)), turn);
    }
}

}  // namespace crown
