#include "work/WorkNewShulte.h"

#include <algorithm>
#include <memory>

#include "common/Numeric.h"
#include "engine/Process.h"
#include "engine/Scene.h"
#include "ui/UiModel.h"
#include "work/WorkClikerGame.h"

namespace crown {

namespace {

// Draws before the table gives up on chance and takes the smallest free number, so a broken
// random source cannot hang the game.
constexpr int kMaxDraws = 10000;

void set_number(ui::Label* l, int value) {
    ui::set_text(l, std::to_string(value));
}

// White at the given opacity, as the effects colour their pictures.
ui::Color white(float alpha) {
    return ui::Color{1.0f, 1.0f, 1.0f, alpha};
}

}  // namespace

WorkNewShulte::WorkNewShulte(Process& process, Scene& scene)
    : process_(process), scene_(scene), s_(process.state<WorkNewShulte::Shared>()) {}

void WorkNewShulte::Start() {
    show_labels();
}

void WorkNewShulte::show_labels() {
    set_number(Next_Num_txt, Next_Num);
    set_number(Count_Money_TMP, Count_MoneyLost);
}

int WorkNewShulte::level() const {
    return s_.Work_LVL >= 1 && s_.Work_LVL <= kLevels ? s_.Work_LVL : 0;
}

void WorkNewShulte::Shulte_LVL(Process& process, int type_work_trans) {
    process.state<WorkNewShulte::Shared>().Work_LVL = type_work_trans;
}

void WorkNewShulte::Shulte_Transfer(Process& process, int salary_trans) {
    Shared& s = process.state<WorkNewShulte::Shared>();
    const int lvl = s.Work_LVL >= 1 && s.Work_LVL <= kLevels ? s.Work_LVL : 0;
    s.salary = safe_div(salary_trans, s.WorkBonusCell[lvl]);
}

int WorkNewShulte::Columns(int cells) {
    if (cells <= 12) return 3;
    if (cells <= 20) return 4;
    return 5;
}

void WorkNewShulte::StartWork() {
    Screen_Size_Mod();
    Grid_SetUP();
    const int lvl = level();
    const int n = s_.WorkBonusCell[lvl];
    RandomNum.assign(static_cast<std::size_t>(n), 0);
    if (!Grid_Field) return;
    auto& ui = scene_.ui();
    for (int i = 0; i < n; ++i) {
        const int name = n - 1 - i;
        auto& cell = static_cast<ui::Button&>(ui.Instantiate(kCellTemplate, Grid_Field->id()));
        cell.AddListener([this, name] { Cell_Script(name); });
        const int top = WorkCellSumm[lvl];
        int number = 0;
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            const int x = process_.random().Range(1, top + 1);
            if (std::find(RandomNum.begin(), RandomNum.end(), x) == RandomNum.end()) {
                number = x;
                break;
            }
        }
        for (int x = 1; number == 0 && x <= top; ++x) {
            if (std::find(RandomNum.begin(), RandomNum.end(), x) == RandomNum.end()) number = x;
        }
        RandomNum[static_cast<std::size_t>(name)] = number;
        ui.label(cell.id() + "/text").SetText(std::to_string(number));
    }
}

void WorkNewShulte::Screen_Size_Mod() {
    const float w = process_.screen().Width(), h = process_.screen().Height();
    if (!(h > 0.0f)) return;
    const float r = w / h;
    for (int lvl = 1; lvl <= kLevels; ++lvl) {
        int size = CellSizeXY[0][lvl];
        if (r > 0.6f) {
            size = lvl <= 2 ? 250 : lvl <= 6 ? 200 : 160;
        } else if (r < 0.51f && lvl >= 3) {
            size = lvl <= 6 ? 150 : 120;
        }
        CellSizeXY[0][lvl] = CellSizeXY[1][lvl] = size;
    }
}

void WorkNewShulte::Grid_SetUP() {
    Next_Num = 1;
    show_labels();
    Riper3000();
    if (!Grid_Field) return;
    const int lvl = level();
    Grid_Field->SetGrid(ui::Group::Grid{
        Vec2{static_cast<float>(CellSizeXY[0][lvl]), static_cast<float>(CellSizeXY[1][lvl])},
        Vec2{static_cast<float>(SpaicingXY[0][lvl]), static_cast<float>(SpaicingXY[1][lvl])},
        Columns(s_.WorkBonusCell[lvl])});
}

void WorkNewShulte::Riper3000() {
    for (auto id : effects_) process_.scheduler().Stop(id);
    effects_.clear();
    if (!Grid_Field) return;
    auto& ui = scene_.ui();
    // Last child first, as the cells were laid out.
    while (!Grid_Field->children().empty()) ui.Destroy(Grid_Field->children().back()->id());
}

void WorkNewShulte::Cell_Script(int Name) {
    if (Name < 0 || static_cast<std::size_t>(Name) >= RandomNum.size()) return;
    const int pressed = RandomNum[static_cast<std::size_t>(Name)];
    if (pressed != Next_Num) return;
    Cell_Anim(static_cast<int>(RandomNum.size()) - 1 - Name);
    WorkingBonus();
    if (pressed == static_cast<int>(RandomNum.size())) {
        process_.state<WorkClikerGame::Shared>().coints = Count_MoneyLost;
        if (MainWork_Script) MainWork_Script->WorkFinish();
        Next_Num = 0;
        Count_MoneyLost = 0;
    }
}

void WorkNewShulte::WorkingBonus() {
    ++Next_Num;
    set_number(Next_Num_txt, Next_Num);
    Count_MoneyLost = sat_add(Count_MoneyLost, s_.salary);
    set_number(Count_Money_TMP, Count_MoneyLost);
    if (Next_Num > static_cast<int>(RandomNum.size())) {
        Next_Num = 0;
        set_number(Next_Num_txt, 0);
    }
}

void WorkNewShulte::Cell_Anim(int Address) {
    if (!Grid_Field || Address < 0) return;
    ui::Node* cell = Grid_Field->child(static_cast<std::size_t>(Address));
    if (!cell) return;
    auto& ui = scene_.ui();
    ui.Instantiate(kCoinTemplate, cell->id());
    Fade(*cell);
    ui::Node& p1 = ui.Instantiate(kSparkleTemplate, cell->id());
    ui::Node& p2 = ui.Instantiate(kSparkleTemplate, cell->id());
    ui::Node& p3 = ui.Instantiate(kSparkleTemplate, cell->id());
    Particle(p1, p2, p3);
}

template <typename Step>
void WorkNewShulte::run_effect(Step step) {
    // The first step runs at once; the rest one a frame.
    if (!step()) return;
    auto self = std::make_shared<Scheduler::Id>(0);
    *self = scene_.tasks().Hold(
        process_.scheduler().OnFrame([this, self, step = std::move(step)](float) mutable {
            if (step()) return;
            process_.scheduler().Stop(*self);
            std::erase(effects_, *self);
        }));
    effects_.push_back(*self);
}

void WorkNewShulte::Fade(ui::Node& cell) {
    auto& ui = scene_.ui();
    ui::Image* picture = &ui.image(cell.id() + "/image");
    ui::Label* label = &ui.label(cell.id() + "/text");
    run_effect([this, picture, label, alpha = 255, first = true]() mutable {
        if (!first) alpha -= Fade_Velocity_Anim;
        first = false;
        if (alpha == 0) return false;
        const ui::Color c = white(static_cast<float>(alpha) / 255.0f);
        picture->SetColor(c);
        label->SetColor(c);
        return true;
    });
}

void WorkNewShulte::Particle(ui::Node& part1, ui::Node& part2, ui::Node& part3) {
    const float v = Particle_Velocity_Anim;
    ui::Image* parts[3] = {static_cast<ui::Image*>(&part1), static_cast<ui::Image*>(&part2),
                           static_cast<ui::Image*>(&part3)};
    const Vec2 moves[3] = {{v, v}, {-v, -v}, {-v, 0.0f}};
    run_effect([parts, moves, v, k = 0]() mutable {
        if (!(static_cast<float>(k - 1) * v < 10.0f * v)) return false;
        const ui::Color c = white((10.0f * v - static_cast<float>(k) * v) / (10.0f * v));
        for (int i = 0; i < 3; ++i) {
            const Vec2 p = parts[i]->position();
            parts[i]->SetPosition(Vec2{p.x + moves[i].x, p.y + moves[i].y});
            parts[i]->SetColor(c);
        }
        ++k;
        return true;
    });
}

std::size_t WorkNewShulte::running_effects() const {
    return effects_.size();
}

}  // namespace crown
