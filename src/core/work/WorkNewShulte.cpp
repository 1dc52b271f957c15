#include "work/WorkNewShulte.h"

#include <algorithm>
#include <charconv>
#include <string_view>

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
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    ui::set_text(l, std::string_view(digits, static_cast<std::size_t>(end - digits)));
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
    build_cells(n);
    const int top = WorkCellSumm[lvl];
    // The numbers on the table so far, by number.
    taken_.assign(static_cast<std::size_t>(std::max(top, 1)) + 1, 0);
    auto taken = [this](int x) {
        return x >= 0 && static_cast<std::size_t>(x) < taken_.size() &&
               taken_[static_cast<std::size_t>(x)] != 0;
    };
    for (int i = 0; i < n; ++i) {
        const int name = n - 1 - i;
        int number = 0;
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            const int x = process_.random().Range(1, top + 1);
            if (!taken(x)) {
                number = x;
                break;
            }
        }
        for (int x = 1; number == 0 && x <= top; ++x) {
            if (!taken(x)) number = x;
        }
        RandomNum[static_cast<std::size_t>(name)] = number;
        if (number > 0) taken_[static_cast<std::size_t>(number)] = 1;
        set_number(cells_[static_cast<std::size_t>(i)].text, number);
    }
}

void WorkNewShulte::build_cells(int n) {
    auto& ui = scene_.ui();
    const auto want = static_cast<std::size_t>(std::max(n, 0));
    // A smaller table drops the last cells, a larger one adds to them.
    while (cells_.size() > want) {
        ui.Destroy(cells_.back().button->id());
        cells_.pop_back();
    }
    cells_.reserve(want);
    while (cells_.size() < want) {
        const std::size_t address = cells_.size();
        auto& button = static_cast<ui::Button&>(ui.Instantiate(kCellTemplate, Grid_Field->id()));
        // A cell's name is its place counted from the end of the table it is in.
        button.AddListener([this, address] {
            Cell_Script(static_cast<int>(RandomNum.size()) - 1 - static_cast<int>(address));
        });
        Cell c;
        c.button = &button;
        c.text = &ui.label(button.id() + "/text");
        c.image = &ui.image(button.id() + "/image");
        // The press effect's pieces wait hidden on the cell, after its number and picture.
        c.coin = static_cast<ui::Image*>(&ui.Instantiate(kCoinTemplate, button.id()));
        c.coin->SetActive(false);
        for (auto& p : c.sparkles) {
            p = static_cast<ui::Image*>(&ui.Instantiate(kSparkleTemplate, button.id()));
            p->SetActive(false);
        }
        cells_.push_back(c);
    }
}

void WorkNewShulte::reset_cell(const Cell& c) {
    c.image->SetColor(ui::Color{});
    c.text->SetColor(ui::Color{});
    c.coin->SetActive(false);
    for (ui::Image* p : c.sparkles) {
        p->SetActive(false);
        p->SetPosition(Vec2{});
        p->SetColor(ui::Color{});
    }
}

bool WorkNewShulte::cells_intact() const {
    const auto& children = Grid_Field->children();
    if (children.size() != cells_.size()) return false;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (children[i] != cells_[i].button || cells_[i].button->children().size() != 6) {
            return false;
        }
    }
    return true;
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
    effects_.clear();
    if (!Grid_Field) return;
    const int lvl = level();
    if (cells_intact()) {
        for (const Cell& c : cells_) reset_cell(c);
    } else {
        Riper3000();
    }
    Grid_Field->SetGrid(ui::Group::Grid{
        Vec2{static_cast<float>(CellSizeXY[0][lvl]), static_cast<float>(CellSizeXY[1][lvl])},
        Vec2{static_cast<float>(SpaicingXY[0][lvl]), static_cast<float>(SpaicingXY[1][lvl])},
        Columns(s_.WorkBonusCell[lvl])});
}

void WorkNewShulte::Riper3000() {
    effects_.clear();
    cells_.clear();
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
    if (!Grid_Field || Address < 0 || static_cast<std::size_t>(Address) >= cells_.size()) return;
    const auto address = static_cast<std::size_t>(Address);
    const Cell& c = cells_[address];
    c.coin->SetActive(true);
    Fade(address);
    for (ui::Image* p : c.sparkles) p->SetActive(true);
    Particle(address);
}

void WorkNewShulte::begin(Effect effect) {
    // The first step runs at once; the rest one a frame, all of them on one frame task.
    effect.frame = process_.scheduler().frame_count();
    if (!step(effect)) return;
    if (frame_task_ == 0 || !process_.scheduler().IsRunning(frame_task_)) {
        frame_task_ =
            scene_.tasks().Hold(process_.scheduler().OnFrame([this](float) { on_frame(); }));
    }
    effects_.push_back(effect);
}

void WorkNewShulte::on_frame() {
    if (effects_.empty()) return;
    // Once the table is put away its effects play out unseen: they end at once, leaving the
    // cells as their last frames would.
    const bool shown = Grid_Field != nullptr && Grid_Field->active_in_hierarchy();
    const std::uint64_t frame = process_.scheduler().frame_count();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        Effect& e = effects_[i];
        if (!shown && finish(e)) continue;
        // An effect begun during this frame has had its step.
        if (e.frame == frame || step(e)) effects_[kept++] = e;
    }
    effects_.resize(kept);
}

bool WorkNewShulte::step(Effect& e) {
    const Cell& c = cells_[e.address];
    if (e.fade) {
        if (e.frame != process_.scheduler().frame_count()) e.step -= Fade_Velocity_Anim;
        if (e.step == 0) return false;
        const ui::Color col = white(static_cast<float>(e.step) / 255.0f);
        c.image->SetColor(col);
        c.text->SetColor(col);
        return true;
    }
    const float v = e.speed;
    const int k = e.step;
    if (!(static_cast<float>(k - 1) * v < 10.0f * v)) return false;
    const ui::Color col = white((10.0f * v - static_cast<float>(k) * v) / (10.0f * v));
    const Vec2 moves[3] = {{v, v}, {-v, -v}, {-v, 0.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        ui::Image* p = c.sparkles[i];
        const Vec2 at = p->position();
        p->SetPosition(Vec2{at.x + moves[i].x, at.y + moves[i].y});
        p->SetColor(col);
    }
    ++e.step;
    return true;
}

bool WorkNewShulte::finish(Effect& e) {
    // The frames' own arithmetic, run ahead without touching the cell until the effect ends.
    // Effects that never end (a fade whose steps miss zero, sparkles with a negative speed)
    // are left to run on, as they would on screen.
    const Cell& c = cells_[e.address];
    if (e.fade) {
        const int v = Fade_Velocity_Anim;
        if (!(v > 0 && e.step > 0 && e.step % v == 0)) return false;
        // Lowered to zero in whole steps: the last colour shown is one step above it.
        if (e.step > v) {
            const ui::Color col = white(static_cast<float>(v) / 255.0f);
            c.image->SetColor(col);
            c.text->SetColor(col);
        }
        return true;
    }
    const float v = e.speed;
    if (v < 0.0f) return false;
    const Vec2 moves[3] = {{v, v}, {-v, -v}, {-v, 0.0f}};
    Vec2 at[3];
    for (std::size_t i = 0; i < 3; ++i) at[i] = c.sparkles[i]->position();
    bool moved = false;
    ui::Color col;
    for (int k = e.step; static_cast<float>(k - 1) * v < 10.0f * v; ++k) {
        col = white((10.0f * v - static_cast<float>(k) * v) / (10.0f * v));
        for (std::size_t i = 0; i < 3; ++i)
            at[i] = Vec2{at[i].x + moves[i].x, at[i].y + moves[i].y};
        moved = true;
    }
    if (!moved) return true;
    for (std::size_t i = 0; i < 3; ++i) {
        c.sparkles[i]->SetPosition(at[i]);
        c.sparkles[i]->SetColor(col);
    }
    return true;
}

void WorkNewShulte::Fade(std::size_t address) {
    begin(Effect{true, address, 255, 0.0f, 0});
}

void WorkNewShulte::Particle(std::size_t address) {
    begin(Effect{false, address, 0, Particle_Velocity_Anim, 0});
}

std::size_t WorkNewShulte::running_effects() const {
    return effects_.size();
}

}  // namespace crown
