#include "ads/RewardedOfferButton.h"

#include "engine/Process.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

RewardedOfferButton::~RewardedOfferButton() {
    if (showAdButton) showAdButton->RemoveAllListeners();
}

void RewardedOfferButton::Awake() {
    if (showAdButton) showAdButton->SetInteractable(false);
}

void RewardedOfferButton::LoadAd() {
    process_.log().Debug("Loading Ad: " + adUnitId);
    AdsLoadListener l;
    l.on_loaded = [this](std::string_view p) { OnAdLoaded(p); };
    l.on_failed = [this](std::string_view p, AdError e, std::string_view m) {
        OnAdFailedToLoad(p, e, m);
    };
    process_.ads().Load(adUnitId, std::move(l));
}

void RewardedOfferButton::ShowAd() {
    if (showAdButton) showAdButton->SetInteractable(false);
    AdsShowListener l;
    l.on_failure = [this](std::string_view p, AdError e, std::string_view m) {
        OnShowFailure(p, e, m);
    };
    l.on_start = [this](std::string_view p) { OnShowStart(p); };
    l.on_click = [this](std::string_view p) { OnShowClick(p); };
    l.on_complete = [this](std::string_view p, AdCompletion s) { OnShowComplete(p, s); };
    process_.ads().Show(adUnitId, std::move(l));
}

void RewardedOfferButton::OnAdLoaded(std::string_view placement) {
    process_.log().Debug("Ad Loaded: " + std::string(placement));
    if (placement != adUnitId || !showAdButton) return;
    if (!action_registered_) {
        showAdButton->AddListener([this] { ShowAd(); });
        action_registered_ = true;
    }
    showAdButton->SetInteractable(true);
}

void RewardedOfferButton::OnAdFailedToLoad(std::string_view, AdError error,
                                           std::string_view message) {
    process_.log().Warning("Error loading Ad Unit " + adUnitId + ": " + to_string(error) + " - " +
                           std::string(message));
}

void RewardedOfferButton::OnShowFailure(std::string_view, AdError error, std::string_view message) {
    process_.log().Warning("Error showing Ad Unit " + adUnitId + ": " + to_string(error) + " - " +
                           std::string(message));
}

void RewardedOfferButton::OnShowStart(std::string_view) {}

void RewardedOfferButton::OnShowClick(std::string_view) {}

void RewardedOfferButton::OnShowComplete(std::string_view placement, AdCompletion state) {
    if (placement != adUnitId || state != AdCompletion::Completed) return;
    process_.log().Debug("Work offer watched: " + std::to_string(coins) + " money");
    // A second completion finds nothing left to pay until the next shift's offer.
    if (data_Money) data_Money->Money_Method(-coins);
    coins = 0;
    LoadAd();
}

}  // namespace crown
