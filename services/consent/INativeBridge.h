#pragma once
// One platform implementation of the consent plug-in.

#include <string>

namespace GDPRController {

class INativeBridge {
 public:
  virtual ~INativeBridge() = default;
  virtual bool DebugMode() const = 0;
  virtual void SetDebugMode(bool debugMode) = 0;
  // Hands the plug-in the receiver of its messages.
  virtual void Activate(const std::string& objectName, const std::string& handlerName) = 0;
  virtual void ShowPolicyContent() = 0;
  virtual void ShowRegisterPolicyContent() = 0;
  virtual void AcceptBasePolicy() = 0;
  virtual void AcceptRegisterPolicy() = 0;
  virtual std::string GetPrivacyUrl() = 0;
  virtual std::string GetEulaUrl() = 0;
  virtual std::string GetTosUrl() = 0;
  virtual std::string GetBaseText() = 0;
  virtual std::string GetRegisterText() = 0;
  virtual bool IsPolicyReady() = 0;
  virtual bool IsBasePolicyRequired() = 0;
  virtual bool IsRegisterPolicyRequired() = 0;
  virtual bool IsBasePolicyAccepted() = 0;
  virtual bool IsRegisterPolicyAccepted() = 0;
};

}  // namespace GDPRController
