#include "globe/CountrySelector.h"

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "services/analytics/EventLogger.h"

namespace {
struct SelectEvent {
  engine::Event<const std::string&> selected;
};
}  // namespace

engine::Event<const std::string&>& CountrySelector::onSelectCountry() { return engine::PerRun<SelectEvent>().selected; }

void CountrySelector::OnStart() {
  if (countryNameTextBackground) canvasGroupCountryName_ = countryNameTextBackground->GetComponent<engine::CanvasGroup>();
  if (canvasGroupCountryName_) canvasGroupCountryName_->alpha = 0;
}

CountryData* CountrySelector::Find(const std::string& name) const {
  for (const auto& country : countriesData)
    if (country && country->defaultName == name) return country.Get();
  return nullptr;
}

void CountrySelector::SelectCountry(const std::string& name) {
  UnselectCountry();
  CountryData* country = Find(name);
  if (country && country->countryObject && country->countryNameText) {
    country->countryObject->SetActive(true);
    AttachBackdrop(*country->countryNameText);
    latestSelectedCountry_ = country;
  }
  FocusOnCountry(name);
  if (auto* logger = Analytics::EventLogger::Instance()) logger->CountrySelectedEvent(name);
  onSelectCountry().Raise(name);
}

void CountrySelector::UnselectCountry() {
  if (latestSelectedCountry_) {
    if (latestSelectedCountry_->countryObject) latestSelectedCountry_->countryObject->SetActive(false);
    latestSelectedCountry_ = nullptr;
  }
  if (canvasGroupCountryName_) canvasGroupCountryName_->alpha = 0;
}

void CountrySelector::AttachBackdrop(engine::SceneObject& label) {
  if (!countryNameTextBackground) return;
  if (canvasGroupCountryName_) canvasGroupCountryName_->alpha = 1;
  engine::Transform& backdrop = countryNameTextBackground->GetTransform();
  backdrop.SetParent(&label.GetTransform(), false);
  backdrop.SetLocalPosition({0, 0, -50});
  backdrop.SetLocalEulerAngles({-30, 0, 0});
}

void CountrySelector::FocusOnCountry(const std::string& name) {
  try {
    CountryData* country = Find(name);
    if (!country) throw CountrySearchException("No ObjectTarget with name " + name);
    StopRoutine(focus_);
    focus_ = StartRoutine(Earth::Rotation::RunFocus(
        movementAction_, {country->GetTransform().Position(), rotationSpeed, correctRotationToCountry, uncoveredArea}));
  } catch (const CountrySearchException& e) {
    engine::Log::Error(e.what());
  }
}
