#pragma once
// The windows of the desktop's own plug-ins, over everything else on the screen.

namespace scenes {

// The review prompt with its grown-up check, closed; the review plug-in opens it.
void BuildRateUsWindow();
// The consent window, closed and kept across scene changes; the consent plug-in opens it.
void BuildConsentWindow();

}  // namespace scenes
