#include "ads/InterstitialAds.h"

#include "engine/Process.h"

namespace crown {

void InterstitialAds::LoadAd() {
    process_.log().Debug("Loading Ad: " + _adUnitId);
    AdsLoadListener l;
    l.on_loaded = [this](std::string_view p) { OnAdLoaded(p); };
    l.on_failed = [this](std::string_view p, AdError e, std::string_view m) {
        OnAdFailedToLoad(p, e, m);
    };
    process_.ads().Load(_adUnitId, std::move(l));
}

void InterstitialAds::ShowAd() {
    process_.log().Debug("Showing Ad: " + _adUnitId);
    AdsShowListener l;
    l.on_failure = [this](std::string_view p, AdError e, std::string_view m) {
        OnShowFailure(p, e, m);
    };
    l.on_start = [this](std::string_view p) { OnShowStart(p); };
    l.on_click = [this](std::string_view p) { OnShowClick(p); };
    l.on_complete = [this](std::string_view p, AdCompletion s) { OnShowComplete(p, s); };
    process_.ads().Show(_adUnitId, std::move(l));
}

void InterstitialAds::OnAdLoaded(std::string_view) {}

void InterstitialAds::OnAdFailedToLoad(std::string_view, AdError error, std::string_view message) {
    process_.log().Warning("Error loading Ad Unit: " + _adUnitId + " - " + to_string(error) +
                           " - " + std::string(message));
}

void InterstitialAds::OnShowFailure(std::string_view, AdError error, std::string_view message) {
    process_.log().Warning("Error showing Ad Unit " + _adUnitId + ": " + to_string(error) + " - " +
                           std::string(message));
}

void InterstitialAds::OnShowStart(std::string_view) {}

void InterstitialAds::OnShowClick(std::string_view) {}

void InterstitialAds::OnShowComplete(std::string_view, AdCompletion) {
    // However it ended, the next one is made ready at once.
    LoadAd();
}

}  // namespace crown
