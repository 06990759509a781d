#pragma once
// The desktop's review plug-in: ready when the review address is set and no consent window is
// open; showing opens the review window of this run, and its messages are those of a platform's
// review plug-in.

#include <memory>

#include "engine/Event.h"
#include "engine/NativePlugins.h"

namespace ReviewsManager {

class DesktopReviewPlugin : public engine::NativePlugin {
 public:
  void Call(const std::string& method, const std::vector<engine::NativeValue>& arguments) override;
  bool CallBool(const std::string& method, const std::vector<engine::NativeValue>& arguments) override;

 private:
  void Send(const std::string& messageName);
  void ShowReview();

  std::shared_ptr<engine::NativeCallback> callback_;
  engine::Subscription closed_;
};

}  // namespace ReviewsManager
