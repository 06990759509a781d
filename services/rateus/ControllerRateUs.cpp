#include "services/rateus/ControllerRateUs.h"

#include "engine/PrefStore.h"
#include "services/rateus/RateUs.h"

void ControllerRateUs::OnStart() {
  if (isStartActive) InitController();
}

void ControllerRateUs::InitController() {
  loaded_ = true;
  isActive = false;
  StopCounters();
  valueSecondsNowSession = 0;
  valueSecondsAllSessions = engine::PrefStore::GetInt(VALUE_SECONDS_ALL_SESSIONS, 0);
  numberSession = engine::PrefStore::GetInt(NUMBER_SESSION, 0) + 1;
  lastDataView = DateTimePrefs::GetDateTime(DATA_VIEW_RATE_US, DateTime{});
  todayData = DateTime::Today();
  // NOTE: a clock set back before the last prompt gives a negative span, so it waits as well.
  if (todayData.Days() - lastDataView.Days() < maxDays) return;
  isActive = true;
  numberClick = 0;
  if (numberSession >= maxNumberSessions) {
    ShowRateUs();
    if (!isActive) return;
  }
  StartCounters();
}

engine::Routine ControllerRateUs::CountSeconds(int& counter, const int& limit) {
  for (;;) {
    while (counter < limit) {
      co_await engine::RealSeconds(1);
      ++counter;
    }
    ShowRateUs();
    co_await engine::EndOfFrame();
    if (!isActive) co_return;
  }
}

void ControllerRateUs::StartCounters() {
  if (!isActive || !IsActiveAndEnabled()) return;
  if (!IsRoutineRunning(timeOneSession_)) timeOneSession_ = StartRoutine(CountSeconds(valueSecondsNowSession, maxSecond));
  if (!IsRoutineRunning(timeAllSessions_))
    timeAllSessions_ = StartRoutine(CountSeconds(valueSecondsAllSessions, maxSecondAllSessions));
}

void ControllerRateUs::StopCounters() {
  StopRoutine(timeOneSession_);
  StopRoutine(timeAllSessions_);
}

void ControllerRateUs::IncreaseNumberOfClicks() {
  if (!isActive) return;
  if (++numberClick >= maxNumberClicks) ShowRateUs();
}

void ControllerRateUs::ShowRateUs() {
  if (!ReviewsManager::RateUs::IsReviewReadyToShow()) return;
  isActive = false;
  StopCounters();
  numberSession = 0;
  valueSecondsAllSessions = 0;
  DateTimePrefs::SetDateTime(DATA_VIEW_RATE_US, DateTime::Today());
  SaveData();
  ReviewsManager::RateUs::ShowReview();
}

void ControllerRateUs::SaveData() {
  engine::PrefStore::SetInt(NUMBER_SESSION, numberSession);
  engine::PrefStore::SetInt(VALUE_SECONDS_ALL_SESSIONS, valueSecondsAllSessions);
  engine::PrefStore::Save();
}

// NOTE: counters that were never loaded are not written, so they cannot replace the stored ones.
void ControllerRateUs::OnDisable() {
  if (loaded_) SaveData();
}

void ControllerRateUs::OnDestroy() {
  if (loaded_) SaveData();
}

void ControllerRateUs::OnFocusChanged(bool focused) { focused ? StartCounters() : StopCounters(); }

void ControllerRateUs::OnPauseChanged(bool paused) { paused ? StopCounters() : StartCounters(); }
