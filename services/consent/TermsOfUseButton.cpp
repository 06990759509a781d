#include "services/consent/TermsOfUseButton.h"

#include "engine/Device.h"
#include "services/consent/Policy.h"

void TermsOfUseButton::OnButtonClicked() { engine::Device::OpenUrl(GDPRController::Policy::GetTosUrl()); }
