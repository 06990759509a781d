#pragma once
// Shared constants: the preference keys and the separators of the object descriptions.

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

constexpr char SEPARATOR_BETWEEN_SUMMARIES_AND_DESCRIPTIONS = '@';
constexpr char SEPARATOR_BETWEEN_SUMMARIES = '\n';
constexpr char SEPARATOR_IN_SUMMARIES = ':';

}  // namespace Definitions
