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

}  // namespace LumoNetworkReachability
