#pragma once
// The player's settings: named keys in "settings.json", read on every query (from memory while the
// file is unchanged, so a change made anywhere is seen at once) and written whole after every save. The defaults are the
// callers': each passes the one it wants.
#include <string_view>
#include <type_traits>

#include "platform/json/json.h"
#include "scripts/utils/document_number.h"

namespace services::SettingsService {

// The keys as stored in the document.
namespace Setting {
inline constexpr std::string_view ADS = "ads";
inline constexpr std::string_view AUTO_SURVEY = "autoSurvey";
inline constexpr std::string_view GRAPHICS = "graphics";
inline constexpr std::string_view HAS_RECIEVED_INSTRUCTIONS = "hasRecievedInstructions";
inline constexpr std::string_view HAS_REVIEWED = "hasReviewed";
inline constexpr std::string_view JOYSTICK_AIM = "joystickAim";
inline constexpr std::string_view JOYSTICK_FIRE = "joystickFire";
inline constexpr std::string_view LOCK_ON = "lockOn";
inline constexpr std::string_view MUSIC = "music";
inline constexpr std::string_view SFX = "sfx";
}  // namespace Setting

inline constexpr std::string_view DOCUMENT = "settings.json";

// The stored value, or null when the key was never saved.
platform::Json stored(std::string_view key);

// The stored value (false included), or the default when the key is absent. A stored value of
// the wrong kind (text where a number belongs) or one the type cannot hold is reported as damage
// and reads as the default.
template <typename T>
T get(std::string_view key, T defaultValue);

// Stores the value and writes the document. Sends "setting.changed[key]" with the parameter
// "value" when the stored value is absent or false or differs from the new one.
void save(std::string_view key, const platform::Json& value);

// The stored member, or null when the key was never saved.
const platform::Json* storedMember(std::string_view key);
std::optional<bool> storedFlag(std::string_view key);

template <typename T>
T get(std::string_view key, T defaultValue) {
    static_assert(std::is_arithmetic_v<T>, "settings are booleans and numbers");
    if constexpr (std::is_same_v<T, bool>) {
        return storedFlag(key).value_or(defaultValue);
    } else {
        return utils::Documents::readNumber<T>(DOCUMENT, key, storedMember(key)).value_or(defaultValue);
    }
}

}  // namespace services::SettingsService
