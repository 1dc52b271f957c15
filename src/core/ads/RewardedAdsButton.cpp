#include "ads/RewardedAdsButton.h"

#include "engine/Process.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

RewardedAdsButton::~RewardedAdsButton() {
    if (_showAdButton) _showAdButton->RemoveAllListeners();
}

void RewardedAdsButton::Awake() {
    if (_showAdButton) _showAdButton->SetInteractable(false);
}

void RewardedAdsButton::LoadAd() {
    process_.log().Debug("Loading Ad: " + _adUnitId);
    AdsLoadListener l;
    l.on_loaded = [this](std::string_view p) { OnAdLoaded(p); };
    l.on_failed = [this](std::string_view p, AdError e, std::string_view m) {
        OnAdFailedToLoad(p, e, m);
    };
    process_.ads().Load(_adUnitId, std::move(l));
}

void RewardedAdsButton::ShowAd() {
    if (_showAdButton) _showAdButton->SetInteractable(false);
    if (data_Money) data_Money->Ads_Rewarded_Button(variant);
    one_time_show = 1;
    AdsShowListener l;
    l.on_failure = [this](std::string_view p, AdError e, std::string_view m) {
        OnShowFailure(p, e, m);
    };
    l.on_start = [this](std::string_view p) { OnShowStart(p); };
    l.on_click = [this](std::string_view p) { OnShowClick(p); };
    l.on_complete = [this](std::string_view p, AdCompletion s) { OnShowComplete(p, s); };
    process_.ads().Show(_adUnitId, std::move(l));
}

void RewardedAdsButton::OnAdLoaded(std::string_view placement) {
    process_.log().Debug("Ad Loaded: " + std::string(placement));
    if (placement != _adUnitId || !_showAdButton) return;
    // However often it loads, one press shows one advertisement.
    if (!action_registered_) {
        _showAdButton->AddListener([this] { ShowAd(); });
        action_registered_ = true;
    }
    _showAdButton->SetInteractable(true);
}

void RewardedAdsButton::OnAdFailedToLoad(std::string_view, AdError error,
                                         std::string_view message) {
    process_.log().Warning("Error loading Ad Unit " + _adUnitId + ": " + to_string(error) + " - " +
                           std::string(message));
}

void RewardedAdsButton::OnShowFailure(std::string_view, AdError error, std::string_view message) {
    process_.log().Warning("Error showing Ad Unit " + _adUnitId + ": " + to_string(error) + " - " +
                           std::string(message));
}

void RewardedAdsButton::OnShowStart(std::string_view) {}

void RewardedAdsButton::OnShowClick(std::string_view) {}

void RewardedAdsButton::OnShowComplete(std::string_view placement, AdCompletion state) {
    if (placement != _adUnitId || state != AdCompletion::Completed) return;
    process_.log().Debug("Rewarded ad watched: reward " + std::to_string(variant));
    // Not loaded again here: the tenth day brings the next one.
    if (one_time_show == 1) {
        one_time_show = 0;
        if (data_Money) data_Money->Ads_Pay_Reward();
    }
}

}  // namespace crown
