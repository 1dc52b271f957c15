/*
 * Builds the home screen's rewarded buttons and the hidden advertisement overlay, then connects
 * both to the advertising components. The nodes come first and the wiring second, because the
 * wiring looks the nodes up by id and stores pointers to them. The overlay's pointers and text
 * callbacks travel in one AdScreen, which a scene component owns and lends to the process's ad
 * service until that component is destroyed. The rewarded buttons are shared three ways: by the
 * initializer, by the statistics hub and by the scene that owns them.
 */
#include <iterator>
#include <string>
#include <vector>

#include "ads/AdsInitializer.h"
#include "ads/InterstitialAds.h"
#include "ads/RewardedAdsButton.h"
#include "common/Text.h"
#include "engine/Process.h"
#include "localization/Locale.h"
#include "platform/SimulatedAdsSdk.h"
#include "scenes/game/GameNodes.h"
#include "scenes/game/GameParts.h"
#include "shell/ModalLock.h"
#include "stats/Data_Money.h"
#include "ui/UiModel.h"

namespace crown {

namespace {

using namespace game_nodes;

constexpr const char* kAdTitle = "game/ad/title";
constexpr const char* kAdTest = "game/ad/test";
constexpr const char* kAdCard = "game/ad/card";
constexpr const char* kAdCardText = "game/ad/card/text";
constexpr const char* kAdCardPicture = "game/ad/card/picture";
constexpr const char* kAdCountdown = "game/ad/countdown";
constexpr const char* kAdSkip = "game/ad/skip";
constexpr const char* kAdClose = "game/ad/close";

// The patrons' wares, each card's picture; their texts are the keys "ad_card_1" on.
constexpr const char* kCardSprites[] = {"goods_5", "goods_9",  "being_25",
                                        "goods_8", "being_33", "being_43"};
// Counted from the picture table, so a new card raises the count handed to the service by itself.
// It also needs its own text key: a seventh picture goes with "ad_card_7".
constexpr int kCards = static_cast<int>(std::size(kCardSprites));

// The three rewarded buttons, by the reward each pays.
struct RewardButton {
    const char* id;
    int variant;
};
constexpr RewardButton kRewardButtons[] = {{kAdsHealth, 1}, {kAdsGlory, 2}, {kAdsMoney, 3}};

// Lends the overlay to the advertising service for as long as the scene lives.
class AdScreenLink : public Component {
public:
    AdScreenLink(Process& process, AdScreen screen)
        : process_(process), screen_(std::move(screen)) {
        // The service receives the address of the member, not of the constructor's argument, so
        // this object has to stay where it is while attached. That is why copying is deleted,
        // which rules out moving as well.
        process_.ads().Attach(&screen_, &process_.scheduler());
    }
    // Detaches before screen_ is destroyed, since a destructor's body runs ahead of its members'
    // destruction. Without it the service would keep a pointer into a scene that is gone.
    ~AdScreenLink() override { process_.ads().Attach(nullptr, nullptr); }
    AdScreenLink(const AdScreenLink&) = delete;
    AdScreenLink& operator=(const AdScreenLink&) = delete;

private:
    Process& process_;
    AdScreen screen_;
};

}  // namespace

void build_ads_nodes(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    // The home screen's rewards; each button's caption is what it pays.
    ui.Add<ui::Group>("game/player/ads");
    for (const RewardButton& b : kRewardButtons) {
        ui.Add<ui::Button>(b.id);
        ui.Add<ui::Label>(std::string(b.id) + "/text");
    }

    // The advertisement, hidden until one plays.
    ui.Add<ui::Group>(kAdOverlay).SetActive(false);
    parts.localized.emplace_back(&ui.Add<ui::Label>(kAdTitle), "ad_title");
    parts.localized.emplace_back(&ui.Add<ui::Label>(kAdTest), "ad_test");
    ui.Add<ui::Button>(kAdCard);
    ui.Add<ui::Image>(kAdCardPicture).SetSprite(kCardSprites[0]);
    ui.Add<ui::Label>(kAdCardText);
    ui.Add<ui::Label>(kAdCountdown);
    ui.Add<ui::Button>(kAdSkip);
    add_caption(scene, parts, kAdSkip, "ad_skip");
    // Skip starts visible inside the overlay and close starts hidden, so the overlay first opens
    // with just the one way out.
    ui.Add<ui::Button>(kAdClose).SetActive(false);
    add_caption(scene, parts, kAdClose, "button_close");
}

void wire_ads(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    Process& process = scene.process();
    Data_Money& data = *parts.data;

    auto& inter = scene.add<InterstitialAds>(process);
    // The buttons go before the initializer: each must be asleep before its first load.
    std::vector<RewardedAdsButton*> rewarded;
    for (const RewardButton& r : kRewardButtons) {
        auto& b = scene.add<RewardedAdsButton>(process);
        b._showAdButton = &ui.button(r.id);
        b.variant = r.variant;
        b.data_Money = &data;
        rewarded.push_back(&b);
    }
    auto& init = scene.add<AdsInitializer>(process);
    init._gameId = process.ads_settings().game_id;
    init._testMode = process.ads_settings().test_mode;
    init.interstitialAds = &inter;
    // These indexes rely on the order of kRewardButtons: health, glory, money. Reordering that
    // table would hand the initializer the wrong buttons, although each would still keep its own
    // variant.
    init.healt = rewarded[0];
    init.glory = rewarded[1];
    init.money = rewarded[2];

    data.UA_Inter = &inter;
    data.Ads_rewarded = rewarded;
    data.rewared_health_TMP = &ui.label(std::string(kAdsHealth) + "/text");
    data.rewared_glory_TMP = &ui.label(std::string(kAdsGlory) + "/text");
    data.rewared_money_TMP = &ui.label(std::string(kAdsMoney) + "/text");

    AdScreen screen;
    screen.overlay = &ui.node(kAdOverlay);
    screen.test_badge = &ui.node(kAdTest);
    screen.card = &ui.button(kAdCard);
    screen.card_text = &ui.label(kAdCardText);
    screen.card_picture = &ui.image(kAdCardPicture);
    screen.countdown = &ui.label(kAdCountdown);
    screen.skip = &ui.button(kAdSkip);
    screen.close = &ui.button(kAdClose);
    screen.cards = kCards;
    // Cards count from 0 and their keys from 1, so n = 0 asks for "ad_card_1". The capture refers
    // to the process and not to this function's locals, because the callback is used after wiring
    // has returned.
    screen.card_text_of = [&process](int n) {
        std::string text;
        Resours::Localization::lookup(process, "ad_card_" + std::to_string(n + 1), text);
        return text;
    };
    // The remainder keeps a growing n inside the table: with six cards, n = 7 gives index 1,
    // "goods_9". It expects n to be zero or more, since a negative remainder would index before
    // the start.
    screen.card_sprite_of = [](int n) { return std::string(kCardSprites[n % kCards]); };
    screen.countdown_text = [&process](int seconds) {
        // The text starts as the bare placeholder, so if the lookup leaves it untouched the
        // countdown still shows the number: 5 seconds becomes "5".
        std::string text = "{0}";
        Resours::Localization::lookup(process, "ad_countdown", text);
        return replace_all(text, "{0}", std::to_string(seconds));
    };
    scene.add<AdScreenLink>(process, std::move(screen));
    // Nothing else is tapped while an advertisement plays.
    if (auto* lock = scene.find<ModalLock>()) lock->Watch(ui.node(kAdOverlay));
}

}  // namespace crown
