#include "ui/ReadAloudButton.h"

#include "app/UserSettings.h"
#include "engine/PerRun.h"
#include "engine/PrefStore.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/audio/Speech.h"
#include "localization/Localizator.h"

namespace {

// The speaker that speaks now; starting another stops it.
struct Speaking {
  engine::Ref<ReadAloudButton> current;
};

std::string CurrentLanguage() {
  LocalizeSpace::Localizator* words = LocalizeSpace::Localizator::Instance();
  return words ? words->CurrentLanguage() : "EN";
}

}  // namespace

bool ReadAloudButton::SpeaksCurrentLanguage() { return engine::Speech::Current().HasVoice(CurrentLanguage()); }

bool ReadAloudButton::IsEnabled() { return engine::PrefStore::GetInt(ENABLED_PREFS_KEY, 1) != 0; }
void ReadAloudButton::SetEnabled(bool enabled) {
  engine::PrefStore::SetInt(ENABLED_PREFS_KEY, enabled ? 1 : 0);
  for (ReadAloudButton* speaker : engine::FindObjectsOfType<ReadAloudButton>(true)) speaker->Offer();
}
void ReadAloudButton::Announce(const std::string& text) {
  if (text.empty() || !IsEnabled() || !SpeaksCurrentLanguage()) return;
  auto& current = engine::PerRun<Speaking>().current;
  if (current) {
    current->speaking_ = false;
    current->ShowState(false);
  }
  current = nullptr;
  engine::Speech::Current().Speak(text, CurrentLanguage(), Rate(), UserSettings::SoundVolume());
}

float ReadAloudButton::Rate() { return engine::PrefStore::GetFloat(RATE_PREFS_KEY, DEFAULT_RATE, 0.4f, 2.0f); }
void ReadAloudButton::SetRate(float rate) { engine::PrefStore::SetFloat(RATE_PREFS_KEY, rate); }

bool ReadAloudButton::IsSpeaking() const {
  const auto& current = engine::PerRun<Speaking>().current;
  return speaking_ && current.Get() == this && engine::Speech::Current().IsSpeaking();
}

std::string ReadAloudButton::Language() const { return language.empty() ? CurrentLanguage() : language; }

void ReadAloudButton::Offer() {
  if (button) button->Owner().SetActive(IsEnabled() && engine::Speech::Current().HasVoice(Language()));
}

void ReadAloudButton::OnEnable() {
  Offer();
  ShowState(false);
}

void ReadAloudButton::OnUpdate() {
  // The voice ends by itself at the end of the text.
  if (speaking_ && !IsSpeaking()) {
    speaking_ = false;
    ShowState(false);
  }
}

void ReadAloudButton::OnDisable() {
  if (!speaking_) return;
  engine::Speech::Current().Stop();
  speaking_ = false;
}

void ReadAloudButton::OnButtonClicked() {
  auto& current = engine::PerRun<Speaking>().current;
  if (IsSpeaking()) {
    engine::Speech::Current().Stop();
    speaking_ = false;
    ShowState(false);
    return;
  }
  if (current && current.Get() != this) {
    current->speaking_ = false;
    current->ShowState(false);
  }
  const std::string words = text ? text() : std::string();
  if (words.empty()) return;
  engine::Speech::Current().Speak(words, Language(), Rate(), UserSettings::SoundVolume());
  current = this;
  speaking_ = true;
  ShowState(true);
}

void ReadAloudButton::ShowState(bool speaking) {
  if (!icon) return;
  const engine::SpriteRef& sprite = speaking ? speakingSprite : idleSprite;
  if (sprite) icon->sprite = sprite;
}
