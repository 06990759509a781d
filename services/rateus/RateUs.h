#pragma once
// The review service: asks the platform's in-app review plug-in whether its window is ready and
// to show it, and turns the plug-in's messages into three events.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace ReviewsManager {

class RateUs : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "ReviewsManager";
  static constexpr const char* HANDLER_NAME = "onReviewsManagerHandler";

  bool EnableDebugLog = false;

  struct State {
    engine::Ref<RateUs> Instance;
    bool DebugMode = false;
    engine::TaggedLogger logger{"Reviews Manager: "};
    std::string objectName;
    engine::Event<> ReviewsWillAppear;
    engine::Event<> ReviewsDidDisappear;
    engine::Event<> ReviewsError;
  };
  static State& S();

  static bool IsReviewReadyToShow();
  static void ShowReview();
  // The plug-in's messages: "reviewsWillAppear", "reviewsDidDisappear", "reviewsError".
  static void onReviewsManagerHandler(const std::string& eventName, const std::string& messageData);

 protected:
  void OnCreate() override;
};

}  // namespace ReviewsManager
