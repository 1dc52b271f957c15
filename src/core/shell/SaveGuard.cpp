/*
 * Checks the store's save state once a frame and turns it into notices: a failure text while
 * saving fails, then for a few seconds a word that it works again. Leave() is the gate for
 * quitting: it forces a save, then either runs the given action at once or keeps it in
 * waiting_leave_ until LeaveAnyway or Stay answers.
 */
#include "shell/SaveGuard.h"

#include <utility>

#include "common/Text.h"
#include "engine/Process.h"
#include "localization/Locale.h"
#include "ui/Node.h"

namespace crown {

namespace {

// The language's words for why saving fails, with the English ones for a file that lacks them.
struct Reason {
    SaveFault fault;
    const char* key;
    const char* fallback;
};
constexpr Reason kReasons[] = {
    {SaveFault::DiskFull, "save_reason_full", "the disk is full"},
    {SaveFault::Locked, "save_reason_locked", "another program is holding the save file"},
    {SaveFault::Refused, "save_reason_refused", "the save file may not be written to"},
    {SaveFault::Failed, "save_reason_failed", "the disk could not write it"},
};

void show(ui::Group* g, bool on) {
    if (g) g->SetActive(on);
}

void put(ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void SaveGuard::Start() {
    scene_.tasks().Hold(process_.scheduler().OnFrame([this](float) { Update(); }));
    Update();
}

std::string SaveGuard::with_reason(const char* key, const char* fallback, SaveFault fault) const {
    using Resours::Localization::lookup;
    // Starts from the general reason, so a fault outside the table still gets words; kReasons[3]
    // must stay the SaveFault::Failed entry.
    std::string reason = kReasons[3].fallback;
    for (const Reason& r : kReasons) {
        if (r.fault != fault) continue;
        reason = r.fallback;
        lookup(process_, r.key, reason);
    }
    std::string text = fallback;
    lookup(process_, key, text);
    return replace_all(text, "{0}", reason);
}

void SaveGuard::Update() {
    const SaveState state = process_.prefs().GetSaveState();
    const double now = process_.scheduler().real_time();
    if (!state.saved()) {
        failing_ = true;
        // Built every frame, so a change of language or of the reason shows at once.
        put(failed_text,
            with_reason("save_failed", "Your game could not be saved: {0}. The game keeps trying.",
                        state.fault));
        put(leave_ask_text,
            with_reason("save_leave_text",
                        "Your game could not be saved: {0}. If you leave now, what you did since "
                        "the last save may be lost.",
                        state.fault));
        show(saved_again, false);
        show(failed, true);
        return;
    }
    if (failing_) {
        failing_ = false;
        // Reached only on the first good check after a failure: with now at 100.0, the word stays
        // up while real time is below 104.0.
        saved_again_until_ = now + kSavedAgainSeconds;
    }
    const bool again = now < saved_again_until_;
    if (again) {
        std::string text = "Your game is saved again.";
        Resours::Localization::lookup(process_, "save_again", text);
        put(saved_again_text, text);
    }
    show(failed, false);
    show(saved_again, again);
}

void SaveGuard::Leave(std::function<void()> go) {
    // Whatever waits goes out now; only progress that still cannot be saved makes us ask.
    process_.prefs().Save();
    if (process_.prefs().GetSaveState().saved()) {
        // Drops an action left over from an earlier question, so it cannot run after this one.
        waiting_leave_ = nullptr;
        show(leave_ask, false);
        go();
        return;
    }
    waiting_leave_ = std::move(go);
    // Fills leave_ask_text with the current reason before the question appears.
    Update();
    show(leave_ask, true);
}

void SaveGuard::CloseWindow() {
    Process& process = process_;
    Leave([&process] { process.os().Quit(); });
}

void SaveGuard::LeaveAnyway() {
    show(leave_ask, false);
    // Moved out and cleared before the call, so the action runs at most once even if it leads back
    // here. The explicit nullptr is needed because a moved-from std::function has no specified
    // value.
    auto go = std::move(waiting_leave_);
    waiting_leave_ = nullptr;
    if (go) go();
}

void SaveGuard::Stay() {
    show(leave_ask, false);
    waiting_leave_ = nullptr;
}

}  // namespace crown
