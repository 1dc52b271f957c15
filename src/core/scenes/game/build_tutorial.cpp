#include <string>

#include "engine/Process.h"
#include "scenes/game/GameNodes.h"
#include "scenes/game/GameParts.h"
#include "shell/High_Panel_Opening.h"
#include "shell/Instruction.h"
#include "shell/Instruction_Two.h"
#include "shell/ModalLock.h"
#include "stats/Data_Money.h"
#include "ui/UiModel.h"

namespace crown {

namespace {

using namespace game_nodes;

// One tutorial's overlay: where it sits, how many pages it has and the keys of its texts.
struct Tutorial {
    const char* overlay;
    int pages;
    const char* title_key;
    // The page's text is this prefix and the page's index.
    const char* page_key;
    // The help button that opens it, on the screen it starts from, and its caption.
    const char* opener;
    const char* opener_key;
};
constexpr Tutorial kFirst{kTutorial,          Instruction::kPages, "tutorial_1_title",
                          "tutorial_1_page_", kTutorialButton,     "button_tutorial"};
constexpr Tutorial kSecond{kTutorialTwo,       Instruction_Two::kPages, "tutorial_2_title",
                           "tutorial_2_page_", kTutorialTwoButton,      "button_tutorial_two"};

std::string page(const Tutorial& t, int n) {
    return std::string(t.overlay) + "/page_" + std::to_string(n);
}

void build_overlay(Scene& scene, GameParts& parts, const Tutorial& t) {
    auto& ui = scene.ui();
    ui.Add<ui::Group>(t.overlay).SetActive(false);
    parts.localized.emplace_back(&ui.Add<ui::Label>(std::string(t.overlay) + "/title"),
                                 t.title_key);
    for (int n = 0; n < t.pages; ++n) {
        const std::string p = page(t, n);
        // The first page is the one a fresh overlay shows.
        ui.Add<ui::Group>(p).SetActive(n == 0);
        parts.localized.emplace_back(&ui.Add<ui::Label>(p + "/text"),
                                     t.page_key + std::to_string(n));
        ui.Add<ui::Label>(p + "/number")
            .SetText(std::to_string(n + 1) + " / " + std::to_string(t.pages));
        // Every page can be closed; all but the last lead on.
        if (n + 1 < t.pages) {
            ui.Add<ui::Button>(p + "/next");
            add_caption(scene, parts, p + "/next", "button_next");
        }
        ui.Add<ui::Button>(p + "/close");
        add_caption(scene, parts, p + "/close", n + 1 < t.pages ? "button_close" : "button_done");
    }
    ui.Add<ui::Button>(t.opener);
    add_caption(scene, parts, t.opener, t.opener_key);
}

template <class T>
void wire_pages(Scene& scene, T& tutorial, const Tutorial& t, void (T::*const* next)()) {
    auto& ui = scene.ui();
    tutorial.overlay = &ui.node(t.overlay);
    for (int n = 0; n < t.pages; ++n) {
        const std::string p = page(t, n);
        tutorial.instruction[n] = &ui.node(p);
        if (n + 1 < t.pages) {
            ui.button(p + "/next").AddListener([&tutorial, op = next[n]] { (tutorial.*op)(); });
        }
        ui.button(p + "/close").AddListener([&tutorial] { tutorial.Button_Not(); });
    }
    ui.button(t.opener).AddListener([&tutorial] { tutorial.Instruction_Open(); });
}

}  // namespace

void build_tutorial_nodes(Scene& scene, GameParts& parts) {
    build_overlay(scene, parts, kFirst);
    build_overlay(scene, parts, kSecond);
    // What the second tutorial scrolls back to the top.
    scene.ui().Add<ui::Group>(kBusinessContent);
}

void wire_tutorial(Scene& scene, GameParts& parts) {
    using I = Instruction;
    using I2 = Instruction_Two;
    static constexpr void (I::*kFirstSteps[])() = {
        &I::Button_Instruct_1, &I::Button_Instruct_2, &I::Button_Instruct_3, &I::Button_Instruct_4,
        &I::Button_Instruct_5, &I::Button_Instruct_6, &I::Button_Instruct_7, &I::Button_Instruct_8,
        &I::Button_Instruct_9, &I::Button_Instruct_10};
    static constexpr void (I2::*kSecondSteps[])() = {
        &I2::Button_Instruct_1,  &I2::Button_Instruct_2, &I2::Button_Instruct_3,
        &I2::Button_Instruct_4,  &I2::Button_Instruct_5, &I2::Button_Instruct_6,
        &I2::Button_Instruct_7,  &I2::Button_Instruct_8, &I2::Button_Instruct_9,
        &I2::Button_Instruct_10, &I2::Button_Instruct_11};
    static_assert(std::size(kFirstSteps) == I::kPages - 1);
    static_assert(std::size(kSecondSteps) == I2::kPages - 1);

    auto& first = scene.add<Instruction>(scene.process());
    first.gameDayTime = parts.clock;
    first.High_Panel_Script = parts.high;
    wire_pages(scene, first, kFirst, kFirstSteps);

    auto& second = scene.add<Instruction_Two>();
    second.gameDayTime = parts.clock;
    second.High_Panel_Script = parts.high;
    second.Bussiness_Content = &scene.ui().node(kBusinessContent);
    wire_pages(scene, second, kSecond, kSecondSteps);

    // The hub opens the first by itself while it is still to be seen.
    parts.data->Instruction_object = &scene.ui().group(kTutorial);
    // A tutorial is read to its end or closed before the player goes elsewhere.
    if (auto* lock = scene.find<ModalLock>()) {
        lock->Watch(scene.ui().node(kTutorial));
        lock->Watch(scene.ui().node(kTutorialTwo));
    }
}

}  // namespace crown
