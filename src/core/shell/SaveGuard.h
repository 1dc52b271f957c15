#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "platform/PrefStore.h"

namespace crown {

class Process;
class Scene;
namespace ui {
class Group;
class Label;
}  // namespace ui

// Tells the player at once, in their language, when their game cannot be saved and when it is
// saved again, and asks before they leave with progress that has not reached storage. The store
// itself keeps trying with every frame.
class SaveGuard : public Component {
public:
    // How long the word that the game is saved again stays up, in real seconds.
    static constexpr double kSavedAgainSeconds = 4.0;

    SaveGuard(Process& process, Scene& scene) : process_(process), scene_(scene) {}

    // Follows the store from the first frame on.
    void Start() override;
    // Shows or hides the notices as the store's save state says; runs every frame.
    void Update();

    // Leaves by `go` at once when everything is saved; otherwise asks first and leaves only when
    // the player says so.
    void Leave(std::function<void()> go);
    // The window's close: the program ends, or asks first.
    void CloseWindow();
    // The question's two answers.
    void LeaveAnyway();
    void Stay();

    // Per-scene references, set by the scene assembly.
    ui::Group* failed = nullptr;
    ui::Label* failed_text = nullptr;
    ui::Group* saved_again = nullptr;
    ui::Label* saved_again_text = nullptr;
    ui::Group* leave_ask = nullptr;
    ui::Label* leave_ask_text = nullptr;

private:
    // A text of the language with the reason for `fault` in place of {0}.
    std::string with_reason(const char* key, const char* fallback, SaveFault fault) const;
    Process& process_;
    Scene& scene_;
    // Not stored: what the notices last showed, and the leave that waits for an answer.
    bool failing_ = false;
    double saved_again_until_ = 0.0;
    std::function<void()> waiting_leave_;
};

}  // namespace crown
