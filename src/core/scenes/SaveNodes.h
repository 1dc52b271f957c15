#pragma once

#include <string>
#include <utility>
#include <vector>

namespace crown {

class Scene;
class SaveGuard;
namespace ui {
class Label;
}

// The save notices and the question before leaving, the same in every scene.
namespace save_nodes {
inline constexpr const char* kRoot = "save";
inline constexpr const char* kFailed = "save/failed";
inline constexpr const char* kFailedText = "save/failed/text";
inline constexpr const char* kSavedAgain = "save/saved_again";
inline constexpr const char* kSavedAgainText = "save/saved_again/text";
inline constexpr const char* kLeaveAsk = "save/leave_ask";
inline constexpr const char* kLeaveAskText = "save/leave_ask/text";
inline constexpr const char* kLeaveAnyway = "save/leave_ask/leave";
inline constexpr const char* kStay = "save/leave_ask/stay";
// What the window's close box presses: the core decides whether the program ends now.
inline constexpr const char* kCloseWindow = "save/close_window";
}  // namespace save_nodes

// Adds the notices and the question to the scene; the captions of its buttons join `localized`.
void build_save_nodes(Scene& scene, std::vector<std::pair<ui::Label*, std::string>>& localized);
// Adds the guard that drives them, with its buttons and the window's close bound to it.
SaveGuard& add_save_guard(Scene& scene);

}  // namespace crown
