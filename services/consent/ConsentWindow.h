#pragma once
// The desktop's consent window: the privacy policy and the terms of use in the device's
// language, scrollable, with links to their pages online and an accept button.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class ConsentWindow : public engine::Component {
 public:
  static constexpr const char* TEXTS_FOLDER = "Policy";

  engine::Ref<engine::SceneObject> window;  // shown while open
  engine::Ref<engine::Text> title, intro, privacyHeading, privacyText, termsHeading, termsText;
  engine::Ref<engine::Text> acceptLabel, privacyLinkLabel, termsLinkLabel;
  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::ScrollRect> scroll;
  // The accept button was pressed while the window was open.
  engine::Event<> onAccept;

  // The live window of this run, if any.
  static ConsentWindow* Current();
  // Shows the texts of the language (English when it has none), scrolled to the top; texts
  // marked right-to-left are set against the right edge.
  void Open(const std::string& languageCode);
  void Close();
  bool IsOpen() const;

 protected:
  void OnCreate() override;

 private:
  engine::Subscription acceptClicks_;
};
