#pragma once
// Shared constants: the preference keys, the content server's category identifiers and the
// separators of the object descriptions.

#include <cstddef>
#include <string_view>

namespace Definitions {

constexpr const char* EARTH_SENSITIVITY_PREFS_KEY = "earthSensitivity";
constexpr const char* ROTATION_SPEED_PREFS_KEY = "earthSpeed";
constexpr const char* MUSIC_VOLUME_PREFS_KEY = "music";
constexpr const char* SOUND_VOLUME_PREFS_KEY = "sound";
constexpr const char* OCEANS_NAMES_ACTIVE_KEY = "OceansNamesActive";
constexpr const char* COUNTRIES_NAMES_ACTIVE_KEY = "CountriesNamesActive";
constexpr const char* SIGHTS_OBJECTS_ACTIVE_KEY = "SightsObjectsActive";
constexpr const char* ANIMALS_ACTIVE_KEY = "AnimalsActive";
constexpr const char* PEOPLES_ACTIVE_KEY = "PeoplesActive";
constexpr const char* FLORA_ACTIVE_KEY = "FloraActive";

// The other keys of the catalogue, for the parts that own them.
constexpr const char* SESSION_KEY = "SESSION";
constexpr const char* NIGHT_MODE_ACTIVE_KEY = "nightmode_active";
constexpr const char* NEW_LAYER_CLICK_PREFIX = "NewLayerClick_";
constexpr const char* NUMBER_SESSION_KEY = "NumberSession";
constexpr const char* SECONDS_ALL_SESSIONS_KEY = "valueSecondsAllSessions";
constexpr const char* DATA_VIEW_RATE_US_PREFIX = "DataViewRateUs";
constexpr const char* APP_LAUNCH_COUNT_KEY = "app_launch_count";
constexpr const char* LAST_SHOW_APP_VERSION_KEY = "last_show_app_version";
constexpr const char* COUNT_COMPLETED_ACHIEVEMENTS_KEY = "CountCompletedAchievements";
constexpr const char* ACHIEVEMENT_UNLOCKED_SUFFIX = ".isUnlocked";
constexpr const char* LOCAL_OBJECTS_INFO_PREFIX = "LocalObjectsInfo_";
constexpr const char* DEFAULT_STORAGE_CONFIG_KEY = "default_storage_config";
constexpr const char* UNIQUE_ID_KEY = "uniqueID";
constexpr const char* VERSION_APP_KEY = "vers_app";
constexpr const char* DEBUG_LANGUAGE_KEY = "debug_language";
constexpr const char* LOCALIZATOR_EDITOR_DEBUG_KEY = "localizator_editor_debug";

// The content server's category identifiers; a record is in a category when its id is one of them.
constexpr const char* COUNTRY_CATEGORY_IDS[] = {"5fb39fc287760fde635ab186", "5fbcc48c44dea2c519d66e14"};
constexpr const char* SIGHT_CATEGORY_IDS[] = {"5fb4d5df87760f44c75ac6a4", "5fbcc49144dea26aecd66e20"};
constexpr const char* ANIMAL_CATEGORY_IDS[] = {"610915c78b8ed54ce294e37a"};

template <std::size_t N>
constexpr bool IsInCategory(std::string_view categoryId, const char* const (&ids)[N]) {
  for (const char* id : ids)
    if (categoryId == id) return true;
  return false;
}
constexpr bool IsCountry(std::string_view categoryId) { return IsInCategory(categoryId, COUNTRY_CATEGORY_IDS); }
constexpr bool IsSight(std::string_view categoryId) { return IsInCategory(categoryId, SIGHT_CATEGORY_IDS); }
constexpr bool IsAnimal(std::string_view categoryId) { return IsInCategory(categoryId, ANIMAL_CATEGORY_IDS); }

constexpr char SEPARATOR_BETWEEN_SUMMARIES_AND_DESCRIPTIONS = '@';
constexpr char SEPARATOR_BETWEEN_SUMMARIES = '\n';
constexpr char SEPARATOR_IN_SUMMARIES = ':';

}  // namespace Definitions
