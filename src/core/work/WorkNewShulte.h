#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/Scheduler.h"

namespace crown {

class Process;
class Scene;
class WorkClikerGame;
namespace ui {
class Group;
class Label;
class Node;
}  // namespace ui

// The Schulte table: numbered cells in shuffled order, pressed from 1 upwards. Each right press
// pays a share of the shift's pay with a little coin and sparkle; the last one ends the shift.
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
    // Empties the grid and sets its layout for the level.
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
    int level() const;
    void show_labels();
    void Fade(ui::Node& cell);
    void Particle(ui::Node& part1, ui::Node& part2, ui::Node& part3);
    // Runs `step` now and then once a frame until it returns false or the table is rebuilt.
    template <typename Step>
    void run_effect(Step step);

    Process& process_;
    Scene& scene_;
    Shared& s_;
    std::vector<Scheduler::Id> effects_;
};

}  // namespace crown
