/*
 * Creates the save notices and the leaving question as nodes with fixed ids, then gives a
 * SaveGuard pointers to them. Building must come first, because the second function looks the
 * nodes up by those ids in the same scene.
 */
#include "scenes/SaveNodes.h"

#include "engine/Process.h"
#include "engine/Scene.h"
#include "shell/SaveGuard.h"
#include "ui/Node.h"

namespace crown {

void build_save_nodes(Scene& scene, std::vector<std::pair<ui::Label*, std::string>>& localized) {
    using namespace save_nodes;
    auto& ui = scene.ui();
    ui.Add<ui::Group>(kRoot);
    // This group and the two below start inactive, so a new scene shows neither notice nor
    // question.
    ui.Add<ui::Group>(kFailed).SetActive(false);
    ui.Add<ui::Label>(kFailedText);
    ui.Add<ui::Group>(kSavedAgain).SetActive(false);
    ui.Add<ui::Label>(kSavedAgainText);
    ui.Add<ui::Group>(kLeaveAsk).SetActive(false);
    ui.Add<ui::Label>(kLeaveAskText);
    ui.Add<ui::Button>(kLeaveAnyway);
    // The label's address is kept beside its key, so the node must stay where it was created.
    localized.emplace_back(&ui.Add<ui::Label>(std::string(kLeaveAnyway) + "/text"),
                           "save_leave_go");
    ui.Add<ui::Button>(kStay);
    localized.emplace_back(&ui.Add<ui::Label>(std::string(kStay) + "/text"), "save_leave_stay");
    ui.Add<ui::Button>(kCloseWindow);
}

SaveGuard& add_save_guard(Scene& scene) {
    using namespace save_nodes;
    auto& ui = scene.ui();
    auto& guard = scene.add<SaveGuard>(scene.process(), scene);
    guard.failed = &ui.group(kFailed);
    guard.failed_text = &ui.label(kFailedText);
    guard.saved_again = &ui.group(kSavedAgain);
    guard.saved_again_text = &ui.label(kSavedAgainText);
    guard.leave_ask = &ui.group(kLeaveAsk);
    guard.leave_ask_text = &ui.label(kLeaveAskText);
    // These handlers hold the guard by reference, so it must outlive the buttons' last press.
    ui.button(kLeaveAnyway).AddListener([&guard] { guard.LeaveAnyway(); });
    ui.button(kStay).AddListener([&guard] { guard.Stay(); });
    ui.button(kCloseWindow).AddListener([&guard] { guard.CloseWindow(); });
    return guard;
}

}  // namespace crown
