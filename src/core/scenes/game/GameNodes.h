/*
 * Gives each node one spelling of its id, so that the code creating a node and the code looking it
 * up use the same string. An id is a slash-separated path that starts at "game" and carries its
 * parent's id as a prefix. The constants are separate literals, not built from one another, so
 * renaming a parent means editing each id that begins with its path. The panel array is read by
 * position, which makes the order of its entries part of the contract, while the other constants
 * name nodes inside those panels or beside them.
 */
#pragma once

namespace crown::game_nodes {

// Ids of the game screen's nodes, shared by the scene assembly, the screens and the tests.
inline constexpr const char* kRoot = "game";
// The bar is a sibling of the panels: its id is not in kPanelIds, so a loop over that array does
// not reach it or its children.
inline constexpr const char* kTopBar = "game/top_bar";
inline constexpr const char* kHealthText = "game/top_bar/health_text";
inline constexpr const char* kGloryText = "game/top_bar/glory_text";
inline constexpr const char* kMoneyText = "game/top_bar/money_text";
inline constexpr const char* kImageTime = "game/top_bar/image_time";
inline constexpr const char* kNextDay = "game/top_bar/next_day";
// The four help buttons here belong to the bar itself, apart from those inside the panels further
// down.
inline constexpr const char* kAskTime = "game/top_bar/ask_time";
inline constexpr const char* kAskHealth = "game/top_bar/ask_health";
inline constexpr const char* kAskGlory = "game/top_bar/ask_glory";
inline constexpr const char* kAskMoney = "game/top_bar/ask_money";
inline constexpr const char* kCutScene = "game/cutscene";

// The 22 panels, by their index.
inline constexpr const char* kPanelIds[22] = {
    "game/player", "game/being",  "game/belong",    "game/work",           "game/business",
    "game/power",  "game/battle", "game/buy",       "game/day_report",     "game/settings",
    "game/family", "game/map",    "game/developer", "game/business_build", "game/inventar",
    "game/army",   "game/hunt",   "game/domains",   "game/people",         "game/vassals",
    "game/tech",   "game/rebels"};

// Lies inside kPanelIds[0], "game/player". The plus and minus ids go one level deeper, so moving
// this group changes eight more literals.
inline constexpr const char* kBalance = "game/player/balance";
inline constexpr const char* kPlusHealth = "game/player/balance/plus_health";
inline constexpr const char* kPlusGlory = "game/player/balance/plus_glory";
inline constexpr const char* kPlusMoney = "game/player/balance/plus_money";
inline constexpr const char* kMinusHealth = "game/player/balance/minus_health";
inline constexpr const char* kMinusGlory = "game/player/balance/minus_glory";
inline constexpr const char* kMinusMoney = "game/player/balance/minus_money";
// One help button covers the three plus entries and one the three minus entries, instead of one
// for each value.
inline constexpr const char* kAskPlus = "game/player/balance/ask_plus";
inline constexpr const char* kAskMinus = "game/player/balance/ask_minus";

// Children of kPanelIds[8]. Some last parts recur on the home screen, as in "game/day_report/day"
// and "game/player/day", so the whole path is needed to tell them apart.
inline constexpr const char* kReportDay = "game/day_report/day";
inline constexpr const char* kReportTitul = "game/day_report/titul";
inline constexpr const char* kReportHealth = "game/day_report/health";
inline constexpr const char* kReportGlory = "game/day_report/glory";
inline constexpr const char* kReportMoney = "game/day_report/money";
inline constexpr const char* kReportClose = "game/day_report/close";

// The small help buttons on the screens, each opening its own text of the ask dialog.
inline constexpr const char* kAskTitul = "game/player/ask_titul";
inline constexpr const char* kAskGoods = "game/being/ask_goods";
// Ends in "ask_goods" just like kAskGoods; only the panel part, "belong" against "being",
// separates the two ids.
inline constexpr const char* kAskEstate = "game/belong/ask_goods";
inline constexpr const char* kAskBooks = "game/belong/ask_books";
inline constexpr const char* kAskWorkshops = "game/business/ask_workshops";
// The constant's name and its id differ: this one is "ask_shift" under the work panel, while
// kAskShift is "ask_shift" under the shift screen.
inline constexpr const char* kAskWork = "game/work/ask_shift";
inline constexpr const char* kAskStanding = "game/work/ask_standing";
inline constexpr const char* kAskShift = "game/shift/ask_shift";
// Sits a level deeper than its neighbours, under "game/shift/table".
inline constexpr const char* kAskTable = "game/shift/table/ask_table";
inline constexpr const char* kAskVillages = "game/business_build/ask_villages";
inline constexpr const char* kAskLoan = "game/business_build/ask_loan";
inline constexpr const char* kAskTrade = "game/inventar/ask_trade";
inline constexpr const char* kAskRumors = "game/inventar/ask_rumors";
inline constexpr const char* kAskFamily = "game/family/ask_family";
// Its parent "game/event" is not among kPanelIds, and neither is "game/shift" above.
inline constexpr const char* kAskEvent = "game/event/ask_event";
inline constexpr const char* kAskArmy = "game/army/ask_army";
inline constexpr const char* kAskDomains = "game/domains/ask_domains";
inline constexpr const char* kAskBattle = "game/battle/ask_battle";
inline constexpr const char* kAskPeople = "game/people/ask_people";
inline constexpr const char* kAskRebels = "game/rebels/ask_rebels";
inline constexpr const char* kAskTech = "game/tech/ask_tech";
inline constexpr const char* kAskVassals = "game/vassals/ask_vassals";
inline constexpr const char* kAskMap = "game/map/ask_map";

// A single dialog directly under the root, with one text label shared by the help buttons, so
// opening another help text replaces the one before.
inline constexpr const char* kAskPanel = "game/ask_panel";
inline constexpr const char* kAskText = "game/ask_panel/text";
inline constexpr const char* kAskClose = "game/ask_panel/close";

// The tab bar of the main screens.
inline constexpr const char* kTabs = "game/tabs";

// The work shift's screen, over everything while a shift runs.
inline constexpr const char* kShiftScreen = "game/shift";

// The two tutorials' overlays, the buttons that open them and what the second scrolls back.
inline constexpr const char* kTutorial = "game/tutorial";
// "game/tutorial" is also the beginning of this id, so a test for nodes under the first overlay
// has to compare with the slash included.
inline constexpr const char* kTutorialTwo = "game/tutorial_two";
inline constexpr const char* kTutorialButton = "game/player/tutorial_button";
// Shares the ending "tutorial_button" with the first tutorial's button but lies in the business
// panel, kPanelIds[4].
inline constexpr const char* kTutorialTwoButton = "game/business/tutorial_button";
inline constexpr const char* kBusinessContent = "game/business/content";

// The settings overlay.
inline constexpr const char* kLanguage = "game/settings/language";
// The ids of this block are children of kPanelIds[9], "game/settings".
inline constexpr const char* kMusicSlider = "game/settings/music";
inline constexpr const char* kSoundSlider = "game/settings/sound";
inline constexpr const char* kExitButton = "game/settings/exit";
// A node of its own beside kExitButton, so each of the two needs its own listener.
inline constexpr const char* kSaveExit = "game/settings/save_exit";
inline constexpr const char* kCredits = "game/settings/credits";

// The home screen's own labels.
inline constexpr const char* kPortrait = "game/player/portrait";
inline constexpr const char* kPlayerName = "game/player/name";
inline constexpr const char* kPlayerDay = "game/player/day";
inline constexpr const char* kPlayerTitul = "game/player/titul";
// A sibling of kPlayerTitul, not its child: the ids differ by an underscore, not by a slash.
inline constexpr const char* kPlayerTitulGlory = "game/player/titul_glory";
inline constexpr const char* kPlayerFood = "game/player/food";
inline constexpr const char* kPlayerClothes = "game/player/clothes";
inline constexpr const char* kPlayerHorse = "game/player/horse";
inline constexpr const char* kPlayerHouse = "game/player/house";
inline constexpr const char* kPlayerReserve = "game/player/reserve";
inline constexpr const char* kPlayerStreng = "game/player/streng";
inline constexpr const char* kPlayerArmy = "game/player/army";
inline constexpr const char* kPlayerBuildings = "game/player/buildings";
inline constexpr const char* kPlayerDomains = "game/player/domains";

// The rewarded buttons of the home screen, and the advertisement over everything.
inline constexpr const char* kAdsHealth = "game/player/ads/health";
// The three buttons share the parent path "game/player/ads", which has no constant here.
inline constexpr const char* kAdsGlory = "game/player/ads/glory";
inline constexpr const char* kAdsMoney = "game/player/ads/money";
// Directly under the root, outside the home panel that holds the buttons above.
inline constexpr const char* kAdOverlay = "game/ad";

}  // namespace crown::game_nodes
