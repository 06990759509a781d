#include "services/consent/TermsOfUseButton.h"

#include "services/consent/Policy.h"
#include "services/rateus/RateUsWindow.h"

void TermsOfUseButton::OnButtonClicked() { RateUsWindow::AskBeforeOpening(GDPRController::Policy::GetTosUrl()); }
