/*
 * Plays pretend advertisements on an overlay lent by a scene and reports each outcome to the
 * caller's listeners. Load adds one to a placement's ready count, Show spends one and opens the
 * overlay, and a ticker then counts down until Skip or Close ends the showing. Answers go through
 * post, which ties them to the attached scheduler so that detaching cancels those still waiting.
 * Ready counts and the started state outlive a detach, so the next scene can show what an earlier
 * one loaded.
 */
#include "platform/SimulatedAdsSdk.h"

#include <algorithm>

#include "ui/Node.h"

namespace crown {

// The match is exact and case-sensitive. An unknown name gives nullopt, which differs from
// AdsFailure::None, the valid choice of no failure.
std::optional<AdsFailure> parse_ads_failure(std::string_view name) {
    if (name == "none") return AdsFailure::None;
    if (name == "init") return AdsFailure::Init;
    if (name == "load") return AdsFailure::Load;
    if (name == "show") return AdsFailure::Show;
    return std::nullopt;
}

// Queued callbacks and button handlers capture this, so they must go first. An attached scheduler
// and its buttons must still exist here.
SimulatedAdsSdk::~SimulatedAdsSdk() {
    detach();
}

int SimulatedAdsSdk::ready(std::string_view placement) const {
    auto it = ready_.find(placement);
    return it == ready_.end() ? 0 : it->second;
}

void SimulatedAdsSdk::post(double delay, std::function<void()> fn) {
    if (scheduler_ == nullptr) {
        fn();
        return;
    }
    // Ids of answers already given are dropped on each call, so the list doesn't grow with every
    // request.
    std::erase_if(posted_, [this](Scheduler::Id id) { return !scheduler_->IsRunning(id); });
    posted_.push_back(scheduler_->After(delay, Clock::Real, std::move(fn)));
}

void SimulatedAdsSdk::Initialize(std::string_view, bool test_mode, AdsInitListener l) {
    test_mode_ = test_mode;
    post(options_.start_seconds, [this, l = std::move(l)] {
        if (options_.failure == AdsFailure::Init) {
            if (l.on_failed) l.on_failed(AdError::Internal, "simulated start failure");
            return;
        }
        initialized_ = true;
        if (l.on_complete) l.on_complete();
    });
}

void SimulatedAdsSdk::Load(std::string_view placement, AdsLoadListener l) {
    std::string p(placement);
    // Checked when asked, not when due: with a 0.3 second start, a load requested after 0.1
    // seconds fails instead of waiting.
    if (!initialized_) {
        post(0.0, [p, l = std::move(l)] {
            if (l.on_failed) l.on_failed(p, AdError::NotInitialized, "the service has not started");
        });
        return;
    }
    post(options_.load_seconds, [this, p, l = std::move(l)] {
        if (options_.failure == AdsFailure::Load) {
            if (l.on_failed) l.on_failed(p, AdError::NoFill, "simulated load failure");
            return;
        }
        ++ready_[p];
        if (l.on_loaded) l.on_loaded(p);
    });
}

void SimulatedAdsSdk::Show(std::string_view placement, AdsShowListener l) {
    std::string p(placement);
    auto fail = [this, &p, &l](AdError error, const char* message) {
        post(0.0, [p, l = std::move(l), error, message] {
            if (l.on_failure) l.on_failure(p, error, message);
        });
    };
    if (!initialized_) return fail(AdError::NotInitialized, "the service has not started");
    if (options_.failure == AdsFailure::Show) return fail(AdError::Internal, "simulated failure");
    // Checked before the ready count, so a refused request costs no loaded advertisement.
    if (playing_) return fail(AdError::AlreadyShowing, "another advertisement is playing");
    if (screen_ == nullptr) return fail(AdError::NotReady, "no screen to show on");
    if (ready(p) <= 0) return fail(AdError::NotReady, "the placement is not loaded");
    // Spent on opening, so a skipped showing uses up its load too.
    --ready_[p];
    open(std::move(p), std::move(l));
}

void SimulatedAdsSdk::open(std::string placement, AdsShowListener l) {
    AdScreen& s = *screen_;
    // With 3 cards the showings use 0, 1, 2, 0; with none, card 0 is asked for and the counter
    // stays put.
    const int card = s.cards > 0 ? next_card_++ % s.cards : 0;
    if (s.card_text && s.card_text_of) s.card_text->SetText(s.card_text_of(card));
    if (s.card_picture && s.card_sprite_of) s.card_picture->SetSprite(s.card_sprite_of(card));
    if (s.test_badge) s.test_badge->SetActive(test_mode_);
    const int seconds = std::max(1, options_.countdown_seconds);
    if (s.countdown) {
        s.countdown->SetActive(true);
        if (s.countdown_text) s.countdown->SetText(s.countdown_text(seconds));
    }
    if (s.skip) s.skip->SetActive(true);
    if (s.close) s.close->SetActive(false);
    if (s.overlay) s.overlay->SetActive(true);

    // The listener is copied because the start answer below still needs it.
    playing_ = Playing{placement, l, seconds, 0};
    playing_->ticker = scheduler_->Repeat(1.0, 1.0, Clock::Real, [this] { tick(); });
    post(0.0, [placement, l = std::move(l)] {
        if (l.on_start) l.on_start(placement);
    });
}

// From 5 seconds, four ticks write 4, 3, 2 and 1; the fifth reaches 0 and swaps Skip for Close.
void SimulatedAdsSdk::tick() {
    if (!playing_ || playing_->seconds_left <= 0) return;
    AdScreen& s = *screen_;
    const int left = --playing_->seconds_left;
    if (left > 0) {
        if (s.countdown && s.countdown_text) s.countdown->SetText(s.countdown_text(left));
        return;
    }
    // Watched to the end: only Close is left.
    scheduler_->Stop(playing_->ticker);
    if (s.countdown) s.countdown->SetActive(false);
    if (s.skip) s.skip->SetActive(false);
    if (s.close) s.close->SetActive(true);
}

void SimulatedAdsSdk::click() {
    if (!playing_) return;
    // Copies, since the advertisement plays on and may be tapped again or finished before this
    // answer is due.
    post(0.0, [p = playing_->placement, l = playing_->listener] {
        if (l.on_click) l.on_click(p);
    });
}

void SimulatedAdsSdk::finish(AdCompletion state) {
    if (!playing_) return;
    Playing done = std::move(*playing_);
    // Cleared before the answer is posted, so a listener may call Show from on_complete without
    // getting AlreadyShowing.
    playing_.reset();
    scheduler_->Stop(done.ticker);
    if (screen_->overlay) screen_->overlay->SetActive(false);
    post(0.0, [p = std::move(done.placement), l = std::move(done.listener), state] {
        if (l.on_complete) l.on_complete(p, state);
    });
}

// Detaching first keeps a repeated call from registering handlers twice; a null argument leaves
// the service detached. The screen, its buttons and the scheduler must outlive the attachment.
void SimulatedAdsSdk::Attach(AdScreen* screen, Scheduler* scheduler) {
    detach();
    if (screen == nullptr || scheduler == nullptr) return;
    screen_ = screen;
    scheduler_ = scheduler;
    if (screen->overlay) screen->overlay->SetActive(false);
    auto hold = [this](ui::Button* b, std::function<void()> fn) {
        if (b) handlers_.emplace_back(b, b->AddListener(std::move(fn)));
    };
    hold(screen->card, [this] { click(); });
    hold(screen->skip, [this] { finish(AdCompletion::Skipped); });
    hold(screen->close, [this] { finish(AdCompletion::Completed); });
}

void SimulatedAdsSdk::detach() {
    // The listeners belong to the scene that goes: none of them may hear anything any more.
    if (scheduler_ != nullptr) {
        for (Scheduler::Id id : posted_) scheduler_->Stop(id);
        if (playing_) scheduler_->Stop(playing_->ticker);
    }
    // Needs the buttons alive, so a scene has to detach before destroying them.
    for (auto& [button, handle] : handlers_) button->RemoveListener(handle);
    handlers_.clear();
    posted_.clear();
    playing_.reset();
    screen_ = nullptr;
    scheduler_ = nullptr;
}

}  // namespace crown
