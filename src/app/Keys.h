#pragma once

// Entries of the settings store, beside those of Const.
namespace app::COOKIE_KEYS {
inline constexpr const char* AUTO_BUY_IN = "AUTO_BUY_IN";
inline constexpr const char* AUTO_SIT = "AUTO_SIT";
inline constexpr const char* SHOCK = "SHOCK";
inline constexpr const char* VOLUME = "VOLUME";
inline constexpr const char* LAST_LOGIN_TYPE = "LAST_LOGIN_TYPE";
inline constexpr const char* LOGINED_DEVICE = "LOGINED_DEVICE";
inline constexpr const char* USER_FIRST_DEALER_SEND_CHIP = "USER_FIRST_DEALER_SEND_CHIP";
inline constexpr const char* RECORD_SEND_DEALER_CHIP_TIME = "RECORD_SEND_DEALER_CHIP_TIME";
}  // namespace app::COOKIE_KEYS

// Entries of the observable data store.
namespace app::DATA_KEYS {
inline constexpr const char* USER_DATA = "USER_DATA";
inline constexpr const char* ROOM_INFO = "ROOM_INFO";
inline constexpr const char* FRIEND_LIST = "FRIEND_LIST";
inline constexpr const char* SIT_OR_STAND = "SIT_OR_STAND";
inline constexpr const char* SIGNAL_STRENGTH = "SIGNAL_STRENGTH";  // 0 to 4
inline constexpr const char* NEW_MESSAGE = "NEW_MESSAGE";
}  // namespace app::DATA_KEYS
