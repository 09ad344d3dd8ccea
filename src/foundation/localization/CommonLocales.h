/*
 * Names the localization keys as constants, so that a misspelt name fails to compile instead of
 * showing a wrong text.
 */
#pragma once

/// The keys of the texts that code and layouts share.
namespace Tavrin::Localization::CommonLocales {

// The value has to match a key in the language tables exactly, including case. If it is missing,
// the player sees the key between percent signs, here %menu_continue%, and a warning is logged.
inline constexpr const char* MenuContinue = "menu_continue";
inline constexpr const char* MenuNewGame = "menu_new_game";
inline constexpr const char* MenuExit = "menu_exit";
inline constexpr const char* MenuSettings = "menu_settings";
inline constexpr const char* QuestsTitle = "quests_title";
// Placeholders in a text are filled only when GetLocale is given arguments; without them the
// pattern is returned as written.
inline constexpr const char* QuestStepFormat = "quest_step_format";
inline constexpr const char* QuestStepWithNameFormat = "quest_step_with_name_format";
inline constexpr const char* QuestNotActive = "quest_not_active";
inline constexpr const char* CarDetailNotCompatible = "car_detail_not_compatible";
inline constexpr const char* CarDetailAlreadyInstalled = "car_detail_already_installed";
inline constexpr const char* CarDoorLocked = "car_door_locked";
inline constexpr const char* CarNotReady = "car_not_ready";
inline constexpr const char* CarTrunkFull = "car_trunk_full";
inline constexpr const char* MarketPurchaseSuccess = "market_purchase_success";
inline constexpr const char* MarketNotEnoughMoney = "market_not_enough_money";
// Prefixes such as category_ only group the names for the reader. The lookup compares the whole
// key and knows no hierarchy.
inline constexpr const char* CategoryEngine = "category_engine";
inline constexpr const char* CategoryWheels = "category_wheels";
inline constexpr const char* CategoryBattery = "category_battery";
inline constexpr const char* CategoryTuning = "category_tuning";
inline constexpr const char* TaxiTimeLeft = "taxi_time_left";
// Name and key differ here: the key has no "passenger", so search the tables for the value and not
// for the constant's name.
inline constexpr const char* TaxiPickUpPassenger = "taxi_pick_up";
inline constexpr const char* TaxiDeliverPassenger = "taxi_deliver";
inline constexpr const char* RaceStart = "race_start";
inline constexpr const char* RaceFinish = "race_finish";
inline constexpr const char* RacePosition = "race_position";
// Each language's table needs its own entry, because a key absent from the current one is not
// looked up in English.
inline constexpr const char* ButtonOk = "button_ok";
inline constexpr const char* ButtonCancel = "button_cancel";
inline constexpr const char* ButtonClose = "button_close";
inline constexpr const char* ButtonBuy = "button_buy";
inline constexpr const char* ButtonSell = "button_sell";
inline constexpr const char* TutorialWelcome = "tutorial_welcome";
inline constexpr const char* TutorialMovement = "tutorial_movement";
inline constexpr const char* TutorialInteraction = "tutorial_interaction";
inline constexpr const char* SettingsLanguage = "settings_language";
inline constexpr const char* SettingsSound = "settings_sound";
inline constexpr const char* SettingsMusic = "settings_music";
inline constexpr const char* SettingsGraphics = "settings_graphics";

}  // namespace Tavrin::Localization::CommonLocales
