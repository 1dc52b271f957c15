/*
 * Runs one ad placement through the service in a cycle: LoadAd requests an ad, ShowAd presents it,
 * and the completion of a show requests the next. The service's other answers start nothing here;
 * failures end in a warning.
 */
#include "ads/InterstitialAds.h"

#include "ads/AdListeners.h"
#include "engine/Process.h"

namespace crown {

void InterstitialAds::LoadAd() {
    ads::load(process_, _adUnitId, this);
}

void InterstitialAds::ShowAd() {
    process_.log().Debug("Showing Ad: " + _adUnitId);
    ads::show(process_, _adUnitId, this);
}

void InterstitialAds::OnAdLoaded(std::string_view) {}

void InterstitialAds::OnAdFailedToLoad(std::string_view, AdError error, std::string_view message) {
    process_.log().Warning("Error loading Ad Unit: " + _adUnitId + " - " + to_string(error) +
                           " - " + std::string(message));
}

// A failed show is only logged: within this class, OnShowComplete alone calls LoadAd again.
void InterstitialAds::OnShowFailure(std::string_view, AdError error, std::string_view message) {
    ads::log_failure(process_, "Error showing Ad Unit", _adUnitId, error, message);
}

void InterstitialAds::OnShowStart(std::string_view) {}

void InterstitialAds::OnShowClick(std::string_view) {}

void InterstitialAds::OnShowComplete(std::string_view, AdCompletion) {
    // However it ended, the next one is made ready at once.
    LoadAd();
}

}  // namespace crown
