#pragma once
// Marks the chosen country (its highlight and a backdrop behind its label), turns the globe to
// it and announces the choice.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/CountryData.h"
#include "engine/Event.h"
#include "engine/ui/Canvas.h"
#include "globe/FocusRoutine.h"

class CountrySelector : public engine::Component {
 public:
  static constexpr float EPSILON = Earth::Rotation::Focus::EPSILON;

  class CountrySearchException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // A country has been chosen (its default name).
  static engine::Event<const std::string&>& onSelectCountry();

  engine::Ref<engine::SceneObject> countryNameTextBackground;  // carries a canvas group
  float rotationSpeed = 0.1f;
  std::vector<engine::Ref<CountryData>> countriesData;
  engine::Vector3 correctRotationToCountry{-4, 0, 0};
  // Where the place ends on the screen: the middle of this area, when set (see Focus).
  std::function<engine::Rect()> uncoveredArea;

  const std::vector<engine::Ref<CountryData>>& CountriesData() const { return countriesData; }
  CountryData* LatestSelectedCountry() const { return latestSelectedCountry_.Get(); }

  void SelectCountry(const std::string& name);
  void UnselectCountry();

 protected:
  void OnStart() override;

 private:
  CountryData* Find(const std::string& name) const;
  void AttachBackdrop(engine::SceneObject& label);
  void FocusOnCountry(const std::string& name);

  engine::Ref<CountryData> latestSelectedCountry_;
  engine::Ref<engine::CanvasGroup> canvasGroupCountryName_;
  std::shared_ptr<Earth::Rotation::MovementAction> movementAction_;
  engine::RoutineId focus_ = 0;
};
