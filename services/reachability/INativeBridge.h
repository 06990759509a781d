#pragma once
// One platform implementation of the reachability plug-in.

#include <cstdint>
#include <string>

namespace LumoNetworkReachability {

class INativeBridge {
 public:
  virtual ~INativeBridge() = default;
  virtual bool DebugMode() const = 0;
  virtual void SetDebugMode(bool debugMode) = 0;
  // Hands the plug-in the receiver of its messages.
  virtual void Activate(const std::string& objectName, const std::string& handlerName) = 0;
  virtual void CheckInternetAccess() = 0;
  virtual void CheckInternetAccess(const std::string& url) = 0;
  virtual void StartInternetChecking(const std::string& url, std::int32_t timeInterval) = 0;
  virtual void StopInternetChecking() = 0;
};

// The bridges without a plug-in to call on this build (Apple platforms, the mock): each
// operation writes its diagnostic line, with the platform's prefix, when debug mode is on.
class DiagnosticBridge : public INativeBridge {
 public:
  bool DebugMode() const override { return debugMode_; }
  void SetDebugMode(bool debugMode) override { debugMode_ = debugMode; }
  void Activate(const std::string& objectName, const std::string& handlerName) override;
  void CheckInternetAccess() override;
  void CheckInternetAccess(const std::string& url) override;
  void StartInternetChecking(const std::string& url, std::int32_t timeInterval) override;
  void StopInternetChecking() override;

 protected:
  explicit DiagnosticBridge(std::string prefix) : prefix_(std::move(prefix)) {}
  void Line(const std::string& text) const;
  const std::string& Prefix() const { return prefix_; }

 private:
  std::string prefix_;
  bool debugMode_ = false;
};

}  // namespace LumoNetworkReachability
