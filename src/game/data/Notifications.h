/*
 * Gives each event one constant, so that the code that posts it and the code that listens for it
 * cannot drift apart in spelling. The string is what identifies the event, and the strings follow
 * no common pattern, so take them as they stand.
 */
#pragma once

/// The names that are posted through the engine's notification centre.
namespace Notification {

inline constexpr const char* kCoinChanged = "event_coin_changed";
inline constexpr const char* kComeToForeground = "EVNET_COME_TO_FOREGROUND";
inline constexpr const char* kShowSetting = "show_setting";
inline constexpr const char* kUnshowSetting = "un_show_setting";
inline constexpr const char* kGateRankEnd = "StatusBar::onShowGateRankEnd";
inline constexpr const char* kReviveInPlace = "yuandifuhuo";
// A different string from `kWmChanged`, so the two are separate events and listening for one does
// not bring the other.
inline constexpr const char* kWingPlaneChange = "NTF_KEY_WM_CHANGE";
inline constexpr const char* kWmChanged = "wm_changed";
inline constexpr const char* kMainGunChange = "ENTF_ON_MG_CHANGE";
inline constexpr const char* kTableViewDoRight = "TABLEVIEW_DO_RIGHT";
inline constexpr const char* kTableViewDoLeft = "TABLEVIEW_DO_LEFT";
inline constexpr const char* kArsenalShowTip = "UIARSENALTABLEVIEW_SHOW_TIP";
inline constexpr const char* kGuideShowStep3 = "ENTF_GAMEGUILDLAYER_SHOWSTEP3";
inline constexpr const char* kShowShareDialog = "SHOW_SHARE_DIALOG";               ///< Carries an `E_SCORE_ITEM`.
inline constexpr const char* kShowAchievementDialog = "UIACHIEVEMENT_SHOW_DIALOG"; ///< Carries an `E_ACHIEVEMENT`.

} // namespace Notification
