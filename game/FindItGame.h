#pragma once
// "Find it!": asks a round of places, judges each tap on the globe against the place's shape,
// answers at once (the place glows, a happy sound and a fact; after a miss the globe turns to the
// place and says how far the tap was), ends with the score and the places missed on the globe,
// and keeps the best score of each game and level. Sits on the tap catcher.

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "content/GlobeObjectPlacement.h"
#include "game/QuizPlaces.h"
#include "game/QuizRound.h"
#include "game/SphereRegion.h"
#include "globe/CountrySelector.h"
#include "globe/MovementAction.h"
#include "ui/AbstractCanvasView.h"

namespace FindIt {

enum class Kind { Countries, Sights, Animals, Flags, Capitals };

class FindItGame : public engine::Component,
                   public engine::PointerClickHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
 public:
  static constexpr float RAY_LENGTH = 620;
  // How long an answer shows before the next question, in seconds.
  static constexpr float RIGHT_SECONDS = 2.5f, MISSED_SECONDS = 4.5f;
  static constexpr const char* BEST_PREFS_KEY = "findit.best.";  // + game + "." + level
  static constexpr const char* FOUND_PREFS_KEY = "findit.found";            // the countries found
  static constexpr const char* CONTINENTS_PREFS_KEY = "findit.continents";  // the continents played
  // How near a sight or an animal a tap finds it, in kilometres, on each level.
  static constexpr float EASY_REACH_KM = 800, HARD_REACH_KM = 400;

  struct Setup {
    Kind kind = Kind::Countries;
    std::string continent;  // a CLDR region code; the whole world when empty
    Level level = Level::Easy;
  };

  Setup setup;
  QuizAsset places;
  std::vector<GlobeObjectPlacement> objects;  // where the sights and animals stand
  engine::Ref<CountrySelector> countries;  // the countries' records and highlight shapes
  engine::Ref<engine::SceneObject> earth;  // its collider is the globe's surface
  engine::Ref<AbstractCanvasView> roundView, endView;  // shown while asking, and at the end
  engine::Ref<engine::Text> questionText, answerText, scoreText, bestText, missedText;
  // The four choices of a flag or capital question, and the flags or the capitals' names they show.
  static constexpr int CHOICES = 4;
  engine::Ref<engine::SceneObject> choicesView;
  std::vector<engine::Ref<engine::Image>> choiceImages;
  std::vector<engine::Ref<engine::Text>> choiceTexts;

  // Raised when a round starts (true) and when the game is left (false).
  engine::Event<bool> onPlaying;

  static std::string GameName(Kind kind);
  static std::string LevelName(Level level);
  static int Best(Kind kind, Level level);

  // A new round of the setup; nothing (logged) when the catalogue names no place of it.
  void Play();
  // Ends the round at once and hides the game.
  void Leave();
  bool IsPlaying() const { return playing_; }
  // Whether a question waits for its tap.
  bool IsAsking() const { return playing_ && !answering_ && !round_.Finished(); }
  const QuizRound& Round() const { return round_; }
  // A tap this close to a place (in pixels at the zoom of the tap) finds it: a small country or
  // a sight is found without a finger's exactness.
  static constexpr float TAP_SLACK_PIXELS = 14;

  // Judges a tap at the globe's point in this direction from its centre; within `slackKm` of
  // the place counts as on it.
  void TapAt(engine::Vector3 direction, float slackKm = 0);
  // A tap at the middle of the view, as Enter gives it.
  void TapCentre();
  // Picks a choice of a flag question (from 0), as a tap on it or the keys 1 to 4 do.
  void Choose(int choice);
  const std::vector<std::string>& Choices() const { return choices_; }

  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  std::vector<std::string> Pool();
  const SphereRegion* RegionOf(const std::string& name);
  CountryData* CountryOf(const std::string& name) const;
  const GlobeObjectPlacement* ObjectOf(const std::string& name) const;
  // The direction of the place from the globe's centre.
  engine::Vector3 Where(const std::string& name) const;
  // The country, or the country a sight or an animal stands in; empty at sea.
  std::string CountryAround(const std::string& name);
  // Kilometres from the tap to the place, and whether that finds it.
  std::pair<float, bool> Judge(const std::string& name, engine::Vector3 direction, float slackKm);
  void Ask();
  void Answer(bool right, float distanceKm);
  void ShowEnd();
  // The flag question's four choices, or none for the other kinds.
  void ShowChoices();
  // The round's end as the achievements count it.
  void ReachMilestones();
  void Glow(const std::string& name, engine::Vector4 color);
  void ClearGlow();
  void FocusOn(engine::Vector3 direction);
  void TapThrough(engine::Vector2 screenPoint);
  engine::Routine NextAfter(float seconds);

  QuizRound round_;
  bool playing_ = false, answering_ = false, isDragging_ = false;
  int tries_ = 0;
  std::vector<std::string> choices_;
  std::mt19937 random_{std::random_device{}()};
  std::map<std::string, SphereRegion> regions_;
  std::vector<std::pair<engine::Ref<CountryData>, engine::Vector4>> glowing_;  // and their own colour
  std::shared_ptr<Earth::Rotation::MovementAction> movement_;
  engine::RoutineId next_ = 0, focus_ = 0;
};

}  // namespace FindIt
