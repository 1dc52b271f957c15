#include "ads/RewardedOfferButton.h"

#include "engine/Process.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

void RewardedOfferButton::Awake() {
    if (showAdButton) showAdButton->SetInteractable(false);
}

void RewardedOfferButton::LoadAd() {
    process_.log().Debug("Loading Ad: " + adUnitId);
    process_.ads().Load(adUnitId);
}

void RewardedOfferButton::ShowAd() {
    if (showAdButton) showAdButton->SetInteractable(false);
    process_.ads().Show(adUnitId);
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

void RewardedOfferButton::OnShowComplete(std::string_view placement, AdCompletion state) {
    if (placement != adUnitId || state != AdCompletion::Completed) return;
    process_.log().Debug("Work offer watched: " + std::to_string(coins) + " money");
    if (data_Money) data_Money->Money_Method(-coins);
    coins = 0;
    LoadAd();
}

void RewardedOfferButton::OnLoadFailed(std::string_view placement, std::string_view error) {
    process_.log().Warning("Error loading Ad Unit " + adUnitId + ": " + std::string(error) + " (" +
                           std::string(placement) + ")");
}

void RewardedOfferButton::OnShowFailed(std::string_view placement, std::string_view error) {
    process_.log().Warning("Error showing Ad Unit " + adUnitId + ": " + std::string(error) + " (" +
                           std::string(placement) + ")");
}

}  // namespace crown
