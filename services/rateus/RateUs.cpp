#include "services/rateus/RateUs.h"

#include "engine/PerRun.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "services/rateus/NativeBridge.h"

namespace ReviewsManager {

RateUs::State& RateUs::S() { return engine::PerRun<State>(); }

void RateUs::OnCreate() {
  State& s = S();
  s.DebugMode = EnableDebugLog;
  if (s.Instance) {
    engine::Destroy(Owner());
    return;
  }
  s.Instance = this;
  engine::DontDestroyOnLoad(Owner());
  Owner().SetName(OBJECT_NAME);
  s.objectName = OBJECT_NAME;
  NativeBridge::Bridge().Activate(s.objectName, HANDLER_NAME);
}

bool RateUs::IsReviewReadyToShow() { return NativeBridge::Bridge().IsReviewReadyToShow(); }

void RateUs::ShowReview() { NativeBridge::Bridge().ShowReview(); }

void RateUs::onReviewsManagerHandler(const std::string& eventName, const std::string&) {
  State& s = S();
  if (eventName == "reviewsWillAppear") {
    if (s.DebugMode) s.logger.Info("Window rate us appeared");
    s.ReviewsWillAppear.Raise();
  } else if (eventName == "reviewsDidDisappear") {
    if (s.DebugMode) s.logger.Info("Window rate us closed");
    s.ReviewsDidDisappear.Raise();
  } else if (eventName == "reviewsError") {
    if (s.DebugMode) s.logger.Info("Error showing window rates us");
    s.ReviewsError.Raise();
  }
}

}  // namespace ReviewsManager
