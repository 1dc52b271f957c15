/*
 * Drives a button that trades a watched ad for a reward. OnAdLoaded wakes the button through
 * ads::wake, a press runs ShowAd, and OnShowComplete pays through data_Money. The flag
 * one_time_show ties the payment to the press.
 */
#include "ads/RewardedAdsButton.h"

#include "ads/AdListeners.h"
#include "engine/Process.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

// The registered action captures this object, so it has to leave the button before the object is
// gone.
RewardedAdsButton::~RewardedAdsButton() {
    if (_showAdButton) _showAdButton->RemoveAllListeners();
}

void RewardedAdsButton::Awake() {
    if (_showAdButton) _showAdButton->SetInteractable(false);
}

void RewardedAdsButton::LoadAd() {
    ads::load(process_, _adUnitId, this);
}

void RewardedAdsButton::ShowAd() {
    if (_showAdButton) _showAdButton->SetInteractable(false);
    if (data_Money) data_Money->Ads_Rewarded_Button(variant);
    // Set before the show starts, so that its completion finds the payment still open.
    one_time_show = 1;
    ads::show(process_, _adUnitId, this);
}

void RewardedAdsButton::OnAdLoaded(std::string_view placement) {
    process_.log().Debug("Ad Loaded: " + std::string(placement));
    // Only an answer for this button's own placement may wake it.
    if (placement != _adUnitId) return;
    ads::wake(_showAdButton, action_registered_, [this] { ShowAd(); });
}

void RewardedAdsButton::OnAdFailedToLoad(std::string_view, AdError error,
                                         std::string_view message) {
    ads::log_failure(process_, "Error loading Ad Unit", _adUnitId, error, message);
}

void RewardedAdsButton::OnShowFailure(std::string_view, AdError error, std::string_view message) {
    ads::log_failure(process_, "Error showing Ad Unit", _adUnitId, error, message);
}

void RewardedAdsButton::OnShowStart(std::string_view) {}

void RewardedAdsButton::OnShowClick(std::string_view) {}

void RewardedAdsButton::OnShowComplete(std::string_view placement, AdCompletion state) {
    if (placement != _adUnitId || state != AdCompletion::Completed) return;
    process_.log().Debug("Rewarded ad watched: reward " + std::to_string(variant));
    // Not loaded again here: the tenth day brings the next one.
    if (one_time_show == 1) {
        // Cleared before paying, so a repeated completion for the same press pays nothing.
        one_time_show = 0;
        if (data_Money) data_Money->Ads_Pay_Reward();
    }
}

}  // namespace crown
