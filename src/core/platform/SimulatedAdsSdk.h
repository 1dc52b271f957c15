#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AdsSdk.h"
#include "platform/Scheduler.h"

namespace crown {

namespace ui {
class Node;
class Button;
class Label;
class Image;
}  // namespace ui

// The advertisement overlay the simulated service plays on, lent by the game scene.
struct AdScreen {
    ui::Node* overlay = nullptr;     // over everything while an advertisement plays
    ui::Node* test_badge = nullptr;  // shown when the service runs in test mode
    ui::Button* card = nullptr;      // the advertisement itself: a tap on it is a click
    ui::Label* card_text = nullptr;
    ui::Image* card_picture = nullptr;
    ui::Label* countdown = nullptr;  // the seconds left, hidden once they have run out
    ui::Button* skip = nullptr;      // leaves early: the showing ends skipped
    ui::Button* close = nullptr;     // shown once the countdown ran out: the showing completes
    // The cards, shown in turn: how many, and the text and the picture of card n (from 0).
    int cards = 0;
    std::function<std::string(int n)> card_text_of;
    std::function<std::string(int n)> card_sprite_of;
    // The countdown's text for the seconds left.
    std::function<std::string(int seconds)> countdown_text;
};

// Which step of the simulated service fails, so that the game's failure paths can be seen.
enum class AdsFailure { None, Init, Load, Show };

// The failure's name on a command line ("none", "init", "load", "show"); nullopt for others.
std::optional<AdsFailure> parse_ads_failure(std::string_view name);

// An advertising service of our own: advertisements are cards of the game's world on the scene's
// overlay, with a countdown, Skip and Close. It starts and loads after short delays and answers
// through the scheduler, so every answer comes on the main thread and never inside the call that
// asked. Without a screen lent to it, it answers at once and cannot show.
class SimulatedAdsSdk final : public AdsSdk {
public:
    struct Options {
        AdsFailure failure = AdsFailure::None;
        double start_seconds = 0.3;  // real seconds until a start completes
        double load_seconds = 1.0;   // real seconds until a load is answered
        int countdown_seconds = 5;   // how long an advertisement plays before it can be closed
    };

    SimulatedAdsSdk() = default;
    explicit SimulatedAdsSdk(Options options) : options_(options) {}
    ~SimulatedAdsSdk() override;

    bool IsInitialized() const override { return initialized_; }
    bool IsSupported() const override { return true; }
    void Initialize(std::string_view game_id, bool test_mode, AdsInitListener l) override;
    void Load(std::string_view placement, AdsLoadListener l) override;
    void Show(std::string_view placement, AdsShowListener l) override;
    void Attach(AdScreen* screen, Scheduler* scheduler) override;

    // True while an advertisement is on the overlay.
    bool showing() const { return playing_.has_value(); }
    // Loaded advertisements of a placement not yet shown: each load readies one.
    int ready(std::string_view placement) const;

private:
    struct Playing {
        std::string placement;
        AdsShowListener listener;
        int seconds_left = 0;
        Scheduler::Id ticker = 0;
    };
    // Runs `fn` after `delay` real seconds through the scheduler, or at once without one.
    void post(double delay, std::function<void()> fn);
    void open(std::string placement, AdsShowListener l);
    void tick();
    void click();
    void finish(AdCompletion state);
    void detach();

    Options options_;
    bool initialized_ = false;
    bool test_mode_ = false;
    std::map<std::string, int, std::less<>> ready_;
    AdScreen* screen_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    std::vector<Scheduler::Id> posted_;
    std::vector<std::pair<ui::Button*, int>> handlers_;
    std::optional<Playing> playing_;
    int next_card_ = 0;
};

}  // namespace crown
