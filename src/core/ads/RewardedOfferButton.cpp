/*
 * Pays a set sum of money for watching an ad. LoadAd leads to OnAdLoaded, which wakes the button;
 * a press runs ShowAd, and a fully watched ad pays coins, clears them and requests the next ad.
 * The amount is read only at completion, so it has to be set by then.
 */
#include "ads/RewardedOfferButton.h"

#include "ads/AdListeners.h"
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
    ads::load(process_, adUnitId, this);
}

void RewardedOfferButton::ShowAd() {
    // The button sleeps until the next OnAdLoaded, so a second press cannot show the same ad
    // again.
    if (showAdButton) showAdButton->SetInteractable(false);
    ads::show(process_, adUnitId, this);
}

void RewardedOfferButton::OnAdLoaded(std::string_view placement) {
    process_.log().Debug("Ad Loaded: " + std::string(placement));
    if (placement != adUnitId) return;
    ads::wake(showAdButton, action_registered_, [this] { ShowAd(); });
}

void RewardedOfferButton::OnAdFailedToLoad(std::string_view, AdError error,
                                           std::string_view message) {
    ads::log_failure(process_, "Error loading Ad Unit", adUnitId, error, message);
}

void RewardedOfferButton::OnShowFailure(std::string_view, AdError error, std::string_view message) {
    ads::log_failure(process_, "Error showing Ad Unit", adUnitId, error, message);
}

void RewardedOfferButton::OnShowStart(std::string_view) {}

void RewardedOfferButton::OnShowClick(std::string_view) {}

void RewardedOfferButton::OnShowComplete(std::string_view placement, AdCompletion state) {
    // An ad that was not watched to the end returns here: coins stay as they are and no new ad is
    // requested.
    if (placement != adUnitId || state != AdCompletion::Completed) return;
    process_.log().Debug("Work offer watched: " + std::to_string(coins) + " money");
    // A second completion finds nothing left to pay until the next shift's offer.
    if (data_Money) data_Money->Money_Method(-coins);
    coins = 0;
    LoadAd();
}

}  // namespace crown
