#pragma once
// One platform implementation of the in-app review plug-in. Each keeps its own debug flag,
// copied from the review service when the implementation is made.

#include <string>

namespace ReviewsManager {

class INativeBridge {
 public:
  virtual ~INativeBridge() = default;
  // Hands the plug-in the receiver of its messages.
  virtual void Activate(const std::string& objectName, const std::string& handlerName) = 0;
  virtual void ShowReview() = 0;
  virtual bool IsReviewReadyToShow() = 0;
};

}  // namespace ReviewsManager
