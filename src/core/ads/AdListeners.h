#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/Process.h"
#include "platform/AdsSdk.h"
#include "platform/Log.h"
#include "ui/Node.h"

namespace crown::ads {

// The plumbing every placement shares: its loads and shows hand each answer of the service to
// the placement's own handlers, and its failures are logged the same way.

// Asks the service for the placement `id`; `self` hears the answer.
template <typename T>
void load(Process& process, const std::string& id, T* self) {
    process.log().Debug("Loading Ad: " + id);
    AdsLoadListener l;
    l.on_loaded = [self](std::string_view p) { self->OnAdLoaded(p); };
    l.on_failed = [self](std::string_view p, AdError e, std::string_view m) {
        self->OnAdFailedToLoad(p, e, m);
    };
    process.ads().Load(id, std::move(l));
}

// Shows the placement `id`; `self` hears how it went.
template <typename T>
void show(Process& process, const std::string& id, T* self) {
    AdsShowListener l;
    l.on_failure = [self](std::string_view p, AdError e, std::string_view m) {
        self->OnShowFailure(p, e, m);
    };
    l.on_start = [self](std::string_view p) { self->OnShowStart(p); };
    l.on_click = [self](std::string_view p) { self->OnShowClick(p); };
    l.on_complete = [self](std::string_view p, AdCompletion s) { self->OnShowComplete(p, s); };
    process.ads().Show(id, std::move(l));
}

// "<what> <id>: <error> - <message>", as every placement but the interstitial's load says it.
inline void log_failure(Process& process, const char* what, const std::string& id, AdError error,
                        std::string_view message) {
    process.log().Warning(std::string(what) + " " + id + ": " + to_string(error) + " - " +
                          std::string(message));
}

// A rewarded button's ad has loaded: a press shows it (the action is registered once, however
// often the ad loads) and the button wakes.
template <typename Action>
void wake(ui::Button* button, bool& action_registered, Action&& show_ad) {
    if (button == nullptr) return;
    if (!action_registered) {
        button->AddListener(std::forward<Action>(show_ad));
        action_registered = true;
    }
    button->SetInteractable(true);
}

}  // namespace crown::ads
