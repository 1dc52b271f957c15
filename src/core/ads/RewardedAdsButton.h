#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "platform/AdsSdk.h"

namespace crown {

class Process;
class Data_Money;
namespace ui {
class Button;
}

// One of the three rewarded buttons of the home screen (health, glory or money): it wakes once
// its advertisement has loaded and pays when the advertisement was watched to the end. Each load
// pays at most once; the next load comes every tenth day.
class RewardedAdsButton : public Component {
public:
    explicit RewardedAdsButton(Process& process) : process_(process) {}
    // Takes every click action off the button.
    ~RewardedAdsButton() override;

    // The button waits for an ad before it can be pressed.
    void Awake() override;
    // Asks the service for the button's advertisement.
    void LoadAd();
    // The button's action: picks the reward and shows the advertisement.
    void ShowAd();

    // The service's answers for a placement.
    void OnAdLoaded(std::string_view placement);
    void OnAdFailedToLoad(std::string_view placement, AdError error, std::string_view message);
    void OnShowFailure(std::string_view placement, AdError error, std::string_view message);
    void OnShowStart(std::string_view placement);
    void OnShowClick(std::string_view placement);
    void OnShowComplete(std::string_view placement, AdCompletion state);

    // Per-scene references and values, set by the scene assembly.
    ui::Button* _showAdButton = nullptr;
    std::string _adUnitId = "Rewarded_Android";
    // The reward: 1 health, 2 glory, 3 money.
    int variant = 0;
    Data_Money* data_Money = nullptr;
    // 1 from the press until the reward is paid.
    int one_time_show = 0;

private:
    Process& process_;
    bool action_registered_ = false;
};

}  // namespace crown
