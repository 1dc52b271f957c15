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

// The offer after every third work shift: watch an advertisement, get four times the shift's
// money again. The shift sets the amount and asks for the ad; the button wakes once it loaded.
class RewardedOfferButton : public Component {
public:
    explicit RewardedOfferButton(Process& process) : process_(process) {}
    // Takes every click action off the button.
    ~RewardedOfferButton() override;

    // The button waits for an ad before it can be pressed.
    void Awake() override;
    // Asks the service for the offer's ad.
    void LoadAd();
    // The button's action: shows the loaded ad.
    void ShowAd();
    // Sets the money the offer pays.
    void Coins_Transfer(int reward_money) { coins = reward_money; }

    // The service's answers for a placement.
    void OnAdLoaded(std::string_view placement);
    void OnAdFailedToLoad(std::string_view placement, AdError error, std::string_view message);
    void OnShowFailure(std::string_view placement, AdError error, std::string_view message);
    void OnShowStart(std::string_view placement);
    void OnShowClick(std::string_view placement);
    void OnShowComplete(std::string_view placement, AdCompletion state);

    // Per-scene references and values, set by the scene assembly.
    ui::Button* showAdButton = nullptr;
    std::string adUnitId = "MoneyOffer";
    Data_Money* data_Money = nullptr;
    int coins = 0;

private:
    Process& process_;
    bool action_registered_ = false;
};

}  // namespace crown
