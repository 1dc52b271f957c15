#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/Scheduler.h"

namespace crown {

class Process;
class Scene;
class WorkClikerGame;
namespace ui {
class Button;
class Group;
class Image;
class Label;
class Node;
}  // namespace ui

// The Schulte table: numbered cells in shuffled order, pressed from 1 upwards. Each right press
// pays a share of the shift's pay with a little coin and sparkle; the last one ends the shift.
// The cells, each with its coin and sparkles (hidden until pressed), are kept from one table to
// the next: a new table re-numbers and resets them, adding or dropping cells at the end for its
// size.
class WorkNewShulte : public Component {
public:
    // Levels run 1 to 10; index 0 of the level tables is not used.
    static constexpr int kLevels = 10;
    using LevelTable = std::array<int, kLevels + 1>;

    // Class-wide state, owned by Process.
    struct Shared {
        int Work_LVL = 1;  // the table's level: the kind of work
        int salary = 0;    // pay per right press
        LevelTable WorkBonusCell = {0, 9, 9, 12, 12, 16, 16, 20, 20, 25, 25};
    };

    // Names of the templates the table builds from (set in the scene).
    static constexpr const char* kCellTemplate = "shulte_cell";
    static constexpr const char* kCoinTemplate = "shulte_coin";
    static constexpr const char* kSparkleTemplate = "shulte_sparkle";

    WorkNewShulte(Process& process, Scene& scene);

    // Shows the next number and the money of the table.
    void Start() override;

    // The shop hands over the level of the work shown.
    static void Shulte_LVL(Process& process, int type_work_trans);
    // The shift hands over its pay; each press gets the pay divided by the cells.
    static void Shulte_Transfer(Process& process, int salary_trans);

    // Builds a new shuffled table.
    void StartWork();
    // Fits the cell size to the screen's shape.
    void Screen_Size_Mod();
    // Stops the press effects, resets the cells kept from the last table, sets the layout.
    void Grid_SetUP();
    // Stops every running press effect and removes the cells, last first.
    void Riper3000();
    // A cell was pressed.
    void Cell_Script(int Name);
    // One right press is paid.
    void WorkingBonus();
    // The press effect on the grid's child `Address`.
    void Cell_Anim(int Address);

    // The table's own level tables (row 0 across, row 1 down for sizes and spacing).
    LevelTable WorkCellSumm = {0, 9, 9, 12, 12, 16, 16, 20, 20, 25, 25};
    std::array<LevelTable, 2> SpaicingXY = {LevelTable{50, 50, 50, 40, 40, 40, 40, 40, 40, 30, 30},
                                            LevelTable{50, 50, 50, 50, 50, 50, 50, 50, 50, 30, 30}};
    std::array<LevelTable, 2> CellSizeXY = {
        LevelTable{200, 200, 200, 180, 180, 180, 180, 140, 140, 140, 140},
        LevelTable{200, 200, 200, 180, 180, 180, 180, 140, 140, 140, 140}};
    // The numbers of the table, by cell name.
    std::vector<int> RandomNum;
    int Next_Num = 1;
    int Count_MoneyLost = 0;
    // Animation speeds: alpha lost per frame (a divisor of 255) and sparkle travel per frame.
    int Fade_Velocity_Anim = 17;
    float Particle_Velocity_Anim = 4.0f;

    // Per-scene references, set by the scene assembly.
    WorkClikerGame* MainWork_Script = nullptr;
    ui::Label* Next_Num_txt = nullptr;
    ui::Label* Count_Money_TMP = nullptr;
    ui::Group* Grid_Field = nullptr;

    // Press effects still running.
    std::size_t running_effects() const;
    // The grid's columns for a table of `cells`.
    static int Columns(int cells);

private:
    // One cell's nodes, found once when it is built.
    struct Cell {
        ui::Button* button = nullptr;
        ui::Label* text = nullptr;
        ui::Image* image = nullptr;
        ui::Image* coin = nullptr;
        std::array<ui::Image*, 3> sparkles{};
    };
    // A running press effect on the cell at `address`: its fade, or its sparkles flying off.
    struct Effect {
        bool fade = true;
        std::size_t address = 0;
        int step = 0;             // the fade's alpha, the sparkles' step
        float speed = 0.0f;       // the sparkles' travel per frame, as it was when they began
        std::uint64_t frame = 0;  // the frame it began in, which it has had its step of
    };

    int level() const;
    void show_labels();
    // True when the grid still holds exactly the cells built for it.
    bool cells_intact() const;
    // Adds or drops cells at the end until there are `n`.
    void build_cells(int n);
    void reset_cell(const Cell& cell);
    void Fade(std::size_t address);
    void Particle(std::size_t address);
    // Runs the effect's first step now and keeps it for the frames while it goes on.
    void begin(Effect effect);
    // One step of an effect; false when it has ended.
    bool step(Effect& effect);
    // Every frame left of an effect at once: the cell as the effect's last frame leaves it.
    // False (and nothing done) for an effect that would never end.
    bool finish(Effect& effect);
    void on_frame();

    Process& process_;
    Scene& scene_;
    Shared& s_;
    std::vector<Cell> cells_;  // in the grid's order
    std::vector<Effect> effects_;
    Scheduler::Id frame_task_ = 0;
    std::vector<unsigned char> taken_;  // the numbers drawn for the table being built, 0 or 1
};

}  // namespace crown
