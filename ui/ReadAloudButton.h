#pragma once
// The speaker button of a panel: reads the panel's text aloud in the device's language, and
// stops when pressed again, when its panel closes or when another speaker starts. It hides
// itself when no voice speaks the language or reading aloud is switched off.

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/AbstractButton.h"

class ReadAloudButton : public AbstractButton {
 public:
  static constexpr const char* ENABLED_PREFS_KEY = "readAloudEnabled";
  static constexpr const char* RATE_PREFS_KEY = "readAloudRate";
  static constexpr float DEFAULT_RATE = 0.85f;  // a little slower than the voice: for young listeners

  // What to read, asked at each press (the panel's title, rows and facts).
  std::function<std::string()> text;
  // The language to read in; the key-to-word service's current one when empty.
  std::string language;
  engine::Ref<engine::Image> icon;
  engine::SpriteRef idleSprite, speakingSprite;

  static bool IsEnabled();
  // Stores the choice; every speaker built so far shows or hides at once.
  static void SetEnabled(bool enabled);
  // Whether a voice speaks the key-to-word service's current language.
  static bool SpeaksCurrentLanguage();
  // Reads a short text (the name of a control) when reading aloud is on and a voice speaks the
  // language, stopping what was being read.
  static void Announce(const std::string& text);
  static float Rate();
  static void SetRate(float rate);
  bool IsSpeaking() const;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnButtonClicked() override;

 private:
  std::string Language() const;
  // Shown only when reading aloud is on and a voice speaks the language.
  void Offer();
  void ShowState(bool speaking);

  bool speaking_ = false;
};
