#pragma once

#include "services/rateus/INativeBridge.h"

namespace ReviewsManager {

// The bridges without a plug-in to call on this build: each operation writes its diagnostic
// line when debug mode is on, and the review is never ready.
class DiagnosticBridge : public INativeBridge {
 public:
  void Activate(const std::string& objectName, const std::string& handlerName) override;
  void ShowReview() override;
  bool IsReviewReadyToShow() override;

 protected:
  // `platformLog`: the line goes to the platform's log instead of the service logger.
  DiagnosticBridge(std::string prefix, bool platformLog);

 private:
  void Line(const std::string& text) const;
  std::string prefix_;
  bool platformLog_;
  bool debugMode_;
};

class MockBridge : public DiagnosticBridge {
 public:
  MockBridge() : DiagnosticBridge("Call Mock. ", true) {}
};

// The iOS plug-in delivers its messages through OnMessage.
class iOSBridge : public DiagnosticBridge {
 public:
  iOSBridge() : DiagnosticBridge("Call iOS. ", false) {}
  static void OnMessage(const std::string& messageName, const std::string& messageData);
};

class MacBridge : public DiagnosticBridge {
 public:
  MacBridge() : DiagnosticBridge("Call Mac. ", true) {}
  static void OnMessage(const std::string& messageName, const std::string& messageData);
};

}  // namespace ReviewsManager
