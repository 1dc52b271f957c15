#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "hunt/Bow.h"
#include "hunt/Zoopark.h"
#include "localization/Locale.h"
#include "platform/Scheduler.h"
#include "ui/Node.h"

namespace crown {

class Process;
class Data_Money;
class TriggerManager;

// The hunt: its catalogue, permissions and the daily minute of shooting, and the shooting itself.
class Ohota_Panel : public Component {
public:
    static constexpr int kArrows = 5;
    static constexpr int kAnimals = 11;
    static constexpr int kAreas = 5;
    static constexpr int kBows = 5;
    // One of the three text tables: row 0 the names, row 1 the descriptions.
    template <int N>
    using TextTable = std::array<std::array<std::string, N>, 2>;

    // Class-wide state, owned by Process; nothing here is stored.
    struct Shared {
        // 0 health, 1 glory, 2 money.
        int goal_ohota = 0;
        // The player's title, taken on entry.
        int titul = 0;
        // Play statistics: accuracy in percent, arrows loosed, hits, match points, points at
        // title 1, animals spawned in this hunt.
        int tochnost = 0;
        int amount_shoot = 0;
        int amount_strike = 0;
        int ochki_za_match = 0;
        int score_za_match = 0;
        int die_amount = 0;
        TextTable<kAreas> AreaDesTXT{{{"Лес", "Луг", "Болота", "Степь", "Горы"},
                                      {"Лес Описание", "Луг Описание", "Болота Описание",
                                       "Степь Описание", "Горы Описание"}}};
        TextTable<kAnimals> AnimalDesTXT{
            {{"Заяц", "Гусь", "Фазан", "Куропатка", "Утка", "Кабан", "Олень", "Лось", "Волк",
              "Косуля", "Медведь"},
             {"ОписаниеЗаяц", "ОписаниеГусь", "ОписаниеФазан", "ОписаниеКуропатка", "ОписаниеУтка",
              "ОписаниеКабан", "ОписаниеОлень", "ОписаниеЛось", "ОписаниеВолк", "ОписаниеКосуля",
              "ОписаниеМедведь"}}};
        TextTable<kBows> ArcherDesTXT{
            {{"Простой лук", "Легкий лук", "Тяжелый лук", "Быстрый лук", "Королевский"},
             {"Простой лук Описание", "Легкий лук Описание", "Тяжелый лук Описание",
              "Быстрый лук Описание", "Королевский Описание"}}};
        // Hunting seconds left today.
        int SecondsRemain = 60;
        // The tables' keys in the current language. Not stored.
        Resours::Localization::TextCache texts{table_keys()};
    };
    // The keys of the three text tables, in the order Update_Locale reads them.
    static std::vector<std::string> table_keys();

    // The point multiplier of each animal.
    static constexpr std::array<int, kAnimals> TitulList{2, 2, 1, 1, 2, 2, 3, 3, 2, 2, 4};
    // Points by title (row = title - 1) and goal (health, glory, money).
    static constexpr std::array<std::array<int, 3>, 9> HealtGloryMoney{{{1, 1, 1},
                                                                        {1, 4, 4},
                                                                        {3, 20, 30},
                                                                        {5, 80, 60},
                                                                        {5, 200, 200},
                                                                        {5, 220, 220},
                                                                        {5, 250, 250},
                                                                        {5, 300, 300},
                                                                        {5, 350, 350}}};
    // The animals of each area, by the animal buttons they show.
    static const std::vector<int>& AreaAnimals(int area);

    // Where an animal's figure is hit, facing left: the body and the head as boxes around the
    // figure's centre (offsets and half sizes in field units).
    struct HitZones {
        Vec2 body_offset, body_half, head_offset, head_half;
    };

    explicit Ohota_Panel(Process& process);
    ~Ohota_Panel() override;

    // --- Bound to the hunt's buttons ---
    // Opens the entry screen; also called when the hunt is opened from the work screen.
    void OpenOhotaPanel();
    // The entry screen's start button: on to the choice.
    void Hello_Button();
    // The three goal buttons (0 health, 1 glory, 2 money).
    void Goal_Ohota(int type);
    void AreaChoice(int AreaNum);
    void AnimalChoice(int AnimalNum);
    void ArcherChoice(int ArcherNum);
    void Tutor_Open();
    void Tutor_Exit();
    // The pause menu's change button: back to the choice.
    void ChangePlayOhota();
    // Leaving: the score is paid as the chosen statistic.
    void ExitOhotaPanel();
    // The selection screen's start button: the countdown, then play.
    void StartPlayOhota();
    // The touch area, when the finger is lifted: looses the arrow in hand.
    void shoot();
    // The pause button; `pause` becomes GamePause.
    void PausePlayOhota(int pause);
    // The pause menu's continue button.
    void ContinuePlayOhota();

    // --- Called by other classes ---
    // The day step: a fresh minute of hunting.
    void New_Day();
    // Reads the three text tables in the current language.
    static void Update_Locale(Process& process);

    // --- Helpers ---
    int GetTitulBonus(int Titul, int AnimalNum);
    static double Distance(double x1, double y1, double x2, double y2);
    static double Angle(double a, double b, double c);

    // The hit relay's listeners.
    void OnTriggerEntered(const std::string& triggerObjectName,
                          const std::string& colliderObjectName);
    void OnTriggerExited(const std::string& triggerObjectName,
                         const std::string& colliderObjectName);

    // The panel is shown or hidden: the hit relay is listened to only while it shows, and a hunt
    // does not go on behind another screen.
    void OnEnable();
    void OnDisable();

    // One fixed physics step of play.
    void FixedUpdate(float step);
    // One second of the hunt clock.
    void HuntClock();

    // True from the end of the countdown until the hunt is left or changed.
    bool playing() const { return playing_; }
    // True while the three-second countdown runs.
    bool counting_down() const { return !countdown_.empty(); }

    // --- Set in the scene ---
    Data_Money* Data_Script = nullptr;
    // The hunt's screens: 0 entry, 1 selection and play, 5 tutorial.
    std::array<ui::Group*, 6> Panels_of_Ohota{};
    std::array<std::string, 3> Goal_sprites{"stat_health", "stat_glory", "stat_money"};
    ui::Image* goal_image = nullptr;
    ui::Button* HelloButton = nullptr;
    ui::Button* PauseCont = nullptr;
    ui::Button* PauseChange = nullptr;
    std::vector<ui::Node*> Permission_Panels;
    ui::Label* tochnost_TMP = nullptr;
    ui::Label* ochki_TMP = nullptr;
    // Tuning: arrow speed per step, animal speed, fade times.
    float Moove_Velocity_Anim = 60.0f;
    float AnimalSpeedMod = 300.0f;
    float ArrowDisaperSeconds = 0.5f;
    float AnimalDisaperSeconds = 1.0f;
    float AnimalSpeedNow = 0.0f;
    // The play field, whose picture is the area's background.
    ui::Image* OhotaPanel = nullptr;
    ui::Label* ScoreTMP = nullptr;
    ui::Label* ScorePauseTMP = nullptr;
    // The figure shown now.
    ui::Image* AnimalChar = nullptr;
    ui::Label* NameAreaTMP = nullptr;
    ui::Label* DescriptAreaTMP = nullptr;
    ui::Label* NameAnimalTMP = nullptr;
    ui::Label* DescriptAnimalTMP = nullptr;
    ui::Label* NameArcherTMP = nullptr;
    ui::Label* DescriptArcherTMP = nullptr;
    int AreaNumAccepted = 0;
    int AnimalNumAccepted = 0;
    int ArcherNumAccepted = 0;
    int AnimalHP = 0;
    int AnimalSpeed = 0;
    int ArcherSpeed = 0;
    int ArcherDamage = 0;
    int Score = 0;
    ui::Label* TimerStartTMP = nullptr;
    ui::Label* TimerLeaveTMP = nullptr;
    ui::Label* TimerLeaveTMPHello = nullptr;
    ui::Group* MenuPanel = nullptr;
    ui::Group* PauseMenu = nullptr;
    bool GamePause = true;
    ui::Label* GameTimer = nullptr;
    ui::Button* ScreenBTN = nullptr;
    ui::Slider* HealthofAnimal = nullptr;
    std::array<ui::Image*, kArrows> Arrow{};
    std::array<ui::Image*, kAnimals> AnimalCharObj{};
    std::array<ui::Group*, kArrows> Archer{};
    std::array<ui::Image*, kArrows> Skin{};
    std::array<ui::Image*, kArrows> Pricel{};
    std::array<ui::Image*, kArrows> Power{};
    std::array<ui::Image*, kArrows> Trail{};
    // The points the animal runs between, in field units.
    std::vector<Vec2> Spot;
    std::array<ui::Image*, kArrows> ArrowsImage{};
    std::array<std::string, kBows> AcherArrowSprite{};
    // The archer's pictures per bow: at rest, half drawn, fully drawn.
    std::array<std::array<std::string, 3>, kBows> ArcherSkinSprites{};
    std::array<std::string, kAreas> FonSprites{};
    std::array<ui::Button*, kAnimals> BtnAnimal{};
    std::array<ui::Button*, kAreas> BtnArea{};
    std::array<ui::Button*, kBows> BtnArcher{};
    std::array<std::string, 3> selectedArcherSprite{};

    // --- Our own scene objects ---
    // What moves and faces with the animal, and the health bar that follows it.
    ui::Group* AnimalRoot = nullptr;
    // Hit zones of each figure.
    std::array<HitZones, kAnimals> AnimalZones{};
    // The height of the play field in field units: the "screen height" that the flight and the
    // aim mark are measured in.
    float FieldHeight = 1280.0f;
    // The hit zones' relays ("Telo", "Golova").
    std::vector<TriggerManager*> Zones;
    // The marks on the chosen goal, area, animal and bow buttons.
    std::array<ui::Node*, 3> GoalMarks{};
    std::array<ui::Node*, kAreas> AreaMarks{};
    std::array<ui::Node*, kAnimals> AnimalMarks{};
    std::array<ui::Node*, kBows> ArcherMarks{};
    // The captions of the area, animal and bow buttons: the names in the current language.
    std::array<ui::Label*, kAreas> AreaBtnText{};
    std::array<ui::Label*, kAnimals> AnimalBtnText{};
    std::array<ui::Label*, kBows> ArcherBtnText{};
    ui::Button* PauseButton = nullptr;
    ui::Node* TimeUpNote = nullptr;
    ui::Node* NoTimeNote = nullptr;
    // The scene's scheduled work, which stops with the scene.
    TaskGroup* Tasks = nullptr;

    // --- Play state ---
    float PowerShoot = 0.0f;
    std::array<float, kArrows> PowerShootARR{};
    int ArrowAdress = 0;
    std::array<bool, kArrows> trackingbool{};
    std::array<Vec2, kArrows> PointNOW{};
    Vec2 ArrowStartPos{};
    std::array<bool, kArrows> MooveUpdateBool{};
    bool FirstPowerTrakingbool = false;
    bool AnimalMooving = false;
    bool AnimalDie = false;
    std::array<float, kArrows> OldArrowPower{};
    float arrivalDistance = 0.1f;
    std::array<float, 3> AnimalSpeedRandomise{};
    Vec2 FirstPowerTraking{};
    Vec2 AnimalFinish{};
    int TitulBonus = 0;
    // Sounds: loosed, fully drawn, body hit, head hit.
    std::array<std::string, 4> Effects{"bow_loose", "bow_drawn", "hit_body", "hit_head"};
    float angle = 90.0f;
    bool oneplay = false;
    std::vector<Bow> bows;
    std::vector<Zoopark> Zoo;

private:
    void start_up();
    void Titul_Permission(int t);
    void Permission_Buttons(int t);
    void Permission_Enable(bool on);
    void Game();
    void SpawnNewAnimal();
    void tracking(int s, float step);
    void PowerAnimator(int s);
    void mooving(int s);
    void AnimalCharAnimator(float step);
    void Pause_Data();
    void show_goal();
    // Ends the play and the countdown: the field goes back to the choice.
    void stop_play();
    void cancel_countdown();
    void play_effect(int n);
    // The hit zones and the arrows in the physics world.
    void make_world();
    void clear_world();
    void sync_world();
    void place_health_bar();
    void mark_choices();
    void name_buttons();
    // Shows or hides the choice menu, which belongs to the play field's screen only.
    void show_menu(bool on);
    float field_height() const { return FieldHeight; }

    Process& process_;
    Shared& s_;
    bool started_ = false;
    bool playing_ = false;
    bool world_made_ = false;
    int entered_handle_ = 0;
    int exited_handle_ = 0;
    Scheduler::Id fixed_step_ = 0;
    Scheduler::Id clock_ = 0;
    std::vector<Scheduler::Id> countdown_;
};

}  // namespace crown
