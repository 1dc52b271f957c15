/*
 * Brings up the ad service and passes its answer on: a successful start has the interstitial and
 * those rewarded buttons that are set load their ads, while a failed one is only logged.
 */
#include "ads/AdsInitializer.h"

#include "ads/InterstitialAds.h"
#include "ads/RewardedAdsButton.h"
#include "engine/Process.h"

namespace crown {

void AdsInitializer::InitializeAds() {
    AdsSdk& ads = process_.ads();
    // When the service already runs, this returns without registering a listener or loading a
    // placement.
    if (ads.IsInitialized() || !ads.IsSupported()) return;
    AdsInitListener l;
    l.on_complete = [this] { OnInitializationComplete(); };
    l.on_failed = [this](AdError error, std::string_view message) {
        OnInitializationFailed(error, message);
    };
    ads.Initialize(_gameId, _testMode, std::move(l));
}

void AdsInitializer::OnInitializationComplete() {
    process_.log().Debug("Ads initialization complete.");
    if (interstitialAds) interstitialAds->LoadAd();
    for (RewardedAdsButton* b : {healt, glory, money}) {
        if (b) b->LoadAd();
    }
}

void AdsInitializer::OnInitializationFailed(AdError error, std::string_view message) {
    process_.log().Warning("Ads initialization failed: " + std::string(to_string(error)) + " - " +
                           std::string(message));
}

}  // namespace crown
