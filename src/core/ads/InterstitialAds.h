#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "platform/AdsSdk.h"

namespace crown {

class Process;

// The advertisement that shows by itself every fiftieth new day or so; the next one is loaded as
// soon as one has been shown.
class InterstitialAds : public Component {
public:
    explicit InterstitialAds(Process& process) : process_(process) {}

    // Asks the service for the placement's next advertisement.
    void LoadAd();
    // Shows the loaded advertisement.
    void ShowAd();

    // The service's answers for the placement.
    void OnAdLoaded(std::string_view placement);
    void OnAdFailedToLoad(std::string_view placement, AdError error, std::string_view message);
    void OnShowFailure(std::string_view placement, AdError error, std::string_view message);
    void OnShowStart(std::string_view placement);
    void OnShowClick(std::string_view placement);
    void OnShowComplete(std::string_view placement, AdCompletion state);

    // The placement, set in the scene.
    std::string _adUnitId = "Interstitial_Android";

private:
    Process& process_;
};

}  // namespace crown
