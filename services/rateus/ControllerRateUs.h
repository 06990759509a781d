#pragma once
// Counts runs, seconds in this run, seconds over all runs since the last prompt and landmark
// panels opened in this run; when one reaches its limit and no prompt was made in the last
// maxDays days, asks the review service to show the review window.

#include "engine/Component.h"
#include "services/rateus/DateTimePrefs.h"

class ControllerRateUs : public engine::Component {
 public:
  static constexpr const char* DATA_VIEW_RATE_US = "DataViewRateUs";
  static constexpr const char* NUMBER_SESSION = "NumberSession";
  static constexpr const char* VALUE_SECONDS_ALL_SESSIONS = "valueSecondsAllSessions";

  bool isStartActive = true;
  int maxNumberClicks = 7;
  int maxDays = 180;
  int maxNumberSessions = 3;
  int maxSecond = 420;
  int maxSecondAllSessions = 2400;

  int numberClick = 0;
  int numberSession = 0;
  int valueSecondsNowSession = 0;
  int valueSecondsAllSessions = 0;
  bool isActive = false;
  DateTime lastDataView;
  DateTime todayData;

  void InitController();
  void ShowRateUs();
  // One landmark panel shown.
  void IncreaseNumberOfClicks();
  void SaveData();
  void SetMaxSecond(int newValue) { maxSecond = newValue; }
  void SetMaxDay(int newValue) { maxDays = newValue; }
  void SetMaxNumberClicks(int newValue) { maxNumberClicks = newValue; }
  void SetMaxSessions(int newValue) { maxNumberSessions = newValue; }
  void SetMaxSecondsAllSessions(int newValue) { maxSecondAllSessions = newValue; }

  bool IsCounting() const { return IsRoutineRunning(timeOneSession_) || IsRoutineRunning(timeAllSessions_); }

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override;

 private:
  // Adds a second of real time to `counter` until it reaches `limit`, then tries the prompt
  // once a frame while counting stays on.
  engine::Routine CountSeconds(int& counter, const int& limit);
  void StartCounters();
  void StopCounters();

  bool loaded_ = false;  // InitController has read the stored counters
  engine::RoutineId timeOneSession_ = 0;
  engine::RoutineId timeAllSessions_ = 0;
};
