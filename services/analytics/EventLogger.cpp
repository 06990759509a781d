#include "services/analytics/EventLogger.h"

#include "engine/PerRun.h"
#include "localization/Localizator.h"
#include "services/Manager.h"
#include "services/analytics/EventManager.h"

namespace Analytics {
namespace {

// The one map every event with data is built in.
struct SharedData {
  AnalyticsManager::EventData data;
};

}  // namespace

void EventLogger::SendWith(const std::string& event, const std::string& key, const std::string& value) {
  auto& data = engine::PerRun<SharedData>().data;
  data[key] = value;
  AnalyticsManager::EventManager::LogEventWithData(event, data);
  data.clear();
}

void EventLogger::OnCreate() {
  SetSingleton(this);
  LogEvent(START_SESSION);
}

void EventLogger::OnStart() {
  Listen(LocalizeSpace::Localizator::OnLanguageChanged(),
         [this](LocalizeSpace::Localizator& sender, const LocalizeSpace::LanguageChangedArgs& args) {
           OnLanguageChanged(sender, args);
         });
  Listen(Lumo::Manager::OnFullScreenContentWillPresent(), [this] { OnAdsShow(); });
  Listen(Lumo::Manager::OnFullScreenContentDismissed(), [this] { OnAdsClose(); });
}

void EventLogger::OnDestroy() { LogEvent(END_SESSION); }

void EventLogger::LogEvent(const std::string& data) { AnalyticsManager::EventManager::LogEvent(data); }

void EventLogger::SearchPanelOpened() { LogEvent(SEARCH_CLICK_SEARCH); }

void EventLogger::CountrySelectedEvent(const std::string& country) { SendWith(SEARCH_CLICK_RESULT, ID, country); }

void EventLogger::SightChosen(const std::string& name) { SendWith(SIGHT_CHOSEN, ID, name); }

void EventLogger::AnimalChosen(const std::string& name) { SendWith(ANIMAL_CHOSEN, ID, name); }

void EventLogger::SetUserProperty(const std::string& propertyName, const std::string& status) {
  SendWith(USER_PROPERTY, propertyName, status);
}

void EventLogger::OnAdsShow() { LogEvent(ADS_SHOW); }

void EventLogger::OnAdsClose() { LogEvent(ADS_CLOSE); }

void EventLogger::OnLanguageChanged(LocalizeSpace::Localizator&, const LocalizeSpace::LanguageChangedArgs& args) {
  SendWith(LANGUAGE_CHANGED, LANGUAGE, args.Language());
}

}  // namespace Analytics
