#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "platform/AdsSdk.h"

namespace crown {

class Process;
class InterstitialAds;
class RewardedAdsButton;

// Starts the advertising service once per run and, when it is up, loads every placement of the
// game screen.
class AdsInitializer : public Component {
public:
    explicit AdsInitializer(Process& process) : process_(process) {}

    // Starts the service unless it runs already.
    void Awake() override { InitializeAds(); }
    // Starts the service with the game's id and mode, when it is not started and can be.
    void InitializeAds();

    // The service's answers to the start.
    void OnInitializationComplete();
    void OnInitializationFailed(AdError error, std::string_view message);

    // Per-scene values and references, set by the scene assembly.
    bool _testMode = false;
    std::string _gameId;
    InterstitialAds* interstitialAds = nullptr;
    RewardedAdsButton* healt = nullptr;
    RewardedAdsButton* glory = nullptr;
    RewardedAdsButton* money = nullptr;

private:
    Process& process_;
};

}  // namespace crown
