#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace crown {

class Scheduler;
struct AdScreen;

// How a shown advertisement ended.
enum class AdCompletion { Unknown, Skipped, Completed };

// Why the service could not start, load or show.
enum class AdError { NotInitialized, NotSupported, NoFill, NotReady, AlreadyShowing, Internal };

// The error's name as the log prints it.
const char* to_string(AdError error);

// The advertising account the game starts the service with: settings of the run, which the
// game and the driver take from their command lines.
struct AdsSettings {
    // The service's id of this game.
    std::string game_id = "humble-crown";
    // Test advertisements only; the account serves nothing else to an unpublished game.
    bool test_mode = true;
};

// Hears how starting the service went.
struct AdsInitListener {
    std::function<void()> on_complete;
    std::function<void(AdError error, std::string_view message)> on_failed;
};

// Hears how one load of a placement went.
struct AdsLoadListener {
    std::function<void(std::string_view placement)> on_loaded;
    std::function<void(std::string_view placement, AdError error, std::string_view message)>
        on_failed;
};

// Hears what became of one showing of a placement.
struct AdsShowListener {
    std::function<void(std::string_view placement, AdError error, std::string_view message)>
        on_failure;
    std::function<void(std::string_view placement)> on_start;
    std::function<void(std::string_view placement)> on_click;
    std::function<void(std::string_view placement, AdCompletion state)> on_complete;
};

// The advertising service: started once per run, then placements are loaded and shown by id.
// Every answer comes on the main thread.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    // True once a start has completed.
    virtual bool IsInitialized() const = 0;
    // True when this device can show advertisements at all.
    virtual bool IsSupported() const = 0;
    // Starts the service for a game id; `test_mode` asks for test ads only.
    virtual void Initialize(std::string_view game_id, bool test_mode, AdsInitListener l) = 0;
    // Loads a placement; `l` hears the result.
    virtual void Load(std::string_view placement, AdsLoadListener l) = 0;
    // Shows a loaded placement; `l` hears its start, clicks and end.
    virtual void Show(std::string_view placement, AdsShowListener l) = 0;
    // The scene that plays ads lends the service its screen and the main thread's scheduler,
    // and takes them back (nullptr, nullptr) before it goes: the service then drops every
    // listener the scene gave it. A service without a screen of its own ignores this.
    virtual void Attach(AdScreen* screen, Scheduler* scheduler) {
        (void)screen;
        (void)scheduler;
    }
};

// A service that never has an advertisement: it starts, but every load and show fails politely.
class NullAdsSdk final : public AdsSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    bool IsSupported() const override { return true; }
    void Initialize(std::string_view game_id, bool test_mode, AdsInitListener l) override;
    void Load(std::string_view placement, AdsLoadListener l) override;
    void Show(std::string_view placement, AdsShowListener l) override;

private:
    bool initialized_ = false;
};

// Records every call and keeps the listeners, so that a test plays the service's answers.
class RecordingAdsSdk final : public AdsSdk {
public:
    bool IsInitialized() const override { return initialized; }
    bool IsSupported() const override { return supported; }
    void Initialize(std::string_view game_id, bool test_mode, AdsInitListener l) override {
        calls.push_back("initialize " + std::string(game_id) + (test_mode ? " test" : ""));
        init = std::move(l);
    }
    void Load(std::string_view placement, AdsLoadListener l) override {
        calls.push_back("load " + std::string(placement));
        loads.push_back({std::string(placement), std::move(l)});
    }
    void Show(std::string_view placement, AdsShowListener l) override {
        calls.push_back("show " + std::string(placement));
        shows.push_back({std::string(placement), std::move(l)});
    }

    // Answers every load waiting so far as loaded, and forgets them.
    void FinishLoads() {
        auto waiting = std::move(loads);
        loads.clear();
        for (auto& [placement, l] : waiting) {
            if (l.on_loaded) l.on_loaded(placement);
        }
    }
    // Ends the last showing in `state`.
    void CompleteLastShow(AdCompletion state) {
        if (shows.empty()) return;
        auto& [placement, l] = shows.back();
        if (l.on_complete) l.on_complete(placement, state);
    }

    bool initialized = false;
    bool supported = true;
    std::vector<std::string> calls;
    AdsInitListener init;
    std::vector<std::pair<std::string, AdsLoadListener>> loads;
    std::vector<std::pair<std::string, AdsShowListener>> shows;
};

}  // namespace crown
