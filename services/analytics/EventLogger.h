#pragma once
// Turns happenings of the application into analytics events: the session, search, choices,
// language, advertising. Other components reach it through Instance() and skip the send when
// there is none.

#include <string>

#include "app/Singleton.h"
#include "localization/KeyWord.h"

namespace LocalizeSpace {
class Localizator;
}

namespace Analytics {

class EventLogger : public Singleton<EventLogger> {
 public:
  static constexpr const char* START_SESSION = "start.session";
  static constexpr const char* END_SESSION = "end.session";
  static constexpr const char* SEARCH_CLICK_SEARCH = "search.clickSearch";
  static constexpr const char* SEARCH_CLICK_RESULT = "search.clickResult";
  // NOTE: the letter after the underscore is the Cyrillic es (U+0441), as the collected data has it.
  static constexpr const char* SIGHT_CHOSEN = "Sight_\u0441hosen";
  static constexpr const char* ANIMAL_CHOSEN = "Animal_\u0441hosen";
  static constexpr const char* ADS_SHOW = "ads.show";
  static constexpr const char* ADS_CLOSE = "ads.close";
  static constexpr const char* LANGUAGE_CHANGED = "lang.change";
  static constexpr const char* USER_PROPERTY = "userProperty";
  static constexpr const char* SCREEN_PROPERTIES = "screen_properties";
  static constexpr const char* CHANGE_NIGHT_MOD = "changeMode.dayNight";
  static constexpr const char* GDPR_SHOW = "gdpr.show";
  static constexpr const char* GDPR_ACCEPTED = "gdpr.accepted";
  static constexpr const char* PRIVACY_POLICY_CLICKED = "privacy.policy.settings";
  static constexpr const char* ID = "id";
  static constexpr const char* LANGUAGE = "language";

  // An event without data, by name.
  static void LogEvent(const std::string& data);
  void SearchPanelOpened();
  void CountrySelectedEvent(const std::string& country);
  void SightChosen(const std::string& name);
  void AnimalChosen(const std::string& name);
  // "userProperty" with the one entry propertyName → status.
  static void SetUserProperty(const std::string& propertyName, const std::string& status);
  void OnAdsShow();
  void OnAdsClose();
  void OnLanguageChanged(LocalizeSpace::Localizator& sender, const LocalizeSpace::LanguageChangedArgs& args);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Sends the event with one entry; the shared parameter map is empty again afterwards.
  static void SendWith(const std::string& event, const std::string& key, const std::string& value);
};

}  // namespace Analytics
