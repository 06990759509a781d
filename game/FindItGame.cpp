/*
 * Runs rounds of questions about places on the globe. Play draws a round from the pool that fits
 * the setup, and Ask shows one question. A tap goes through TapThrough and TapAt, a picked flag or
 * capital through Choose, and both end in Answer, which marks the place and starts a timed routine
 * leading to the next Ask or to ShowEnd. Answering changes the colours of the shared highlight
 * shapes, so glowing_ remembers the former ones until ClearGlow puts them back. Leave can break
 * off at any point: it stops the routines, restores the colours and closes the views.
 */
#include "game/FindItGame.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/UserSettings.h"
#include "content/ServerInfoController.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Culture.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "engine/Screen.h"
#include "engine/audio/Speech.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/KeyShortcut.h"
#include "game/Milestones.h"
#include "globe/FocusRoutine.h"
#include "localization/Localizator.h"
#include "services/analytics/EventManager.h"
#include "ui/ReadAloudButton.h"
#include "ui/SoundPlayer.h"

namespace FindIt {
namespace {

const engine::Vector4 RIGHT_COLOR{0.3f, 0.95f, 0.45f, 0.6f};
const engine::Vector4 MISSED_COLOR{1, 0.45f, 0.2f, 0.6f};

// Without a localizer the key itself is shown.
std::string Word(const std::string& key) {
  LocalizeSpace::Localizator* words = LocalizeSpace::Localizator::Instance();
  return words ? words->GetWord(key) : key;
}

// The word of the key with "{0}", "{1}", … replaced by the values.
std::string Format(const std::string& key, const std::vector<std::string>& values) {
  std::string text = Word(key);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string mark = std::to_string(i);
    mark.insert(mark.begin(), '{');
    mark += '}';
    // The search goes on behind the inserted value, so a value that itself contains the mark is
    // not replaced again without end.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size()))
      text.replace(at, mark.size(), values[i]);
  }
  return text;
}

const ServerControl::ServerInfoObject* Record(const std::string& defaultName) {
  auto* catalogue = ServerControl::ServerInfoController::Instance();
  return catalogue ? catalogue->ObjectsInfoList().Find(defaultName) : nullptr;
}

// The place's name in the device's language; empty when the catalogue has none.
std::string NameOf(const std::string& defaultName) {
  const auto* record = Record(defaultName);
  return record && record->name() ? *record->name() : std::string();
}

// The first row of the place's summary (its capital, or the country it belongs to).
std::string FactOf(const std::string& defaultName) {
  const auto* record = Record(defaultName);
  if (!record || !record->description()) return {};
  const std::string& text = *record->description();
  // Cuts at the first line break or "@"; with neither, find_first_of gives npos and substr returns
  // the whole text.
  return text.substr(0, text.find_first_of("\n@"));
}

// A country's capital as its first row names it ("Capital: Lima" → "Lima"); empty for a place
// that belongs to another, which has none of its own.
std::string CapitalOf(const std::string& defaultName, const QuizAsset& places) {
  const auto at = std::find_if(places.countries.begin(), places.countries.end(),
                               [&](const QuizPlace& place) { return place.defaultName == defaultName; });
  if (at == places.countries.end() || !at->sovereign) return {};
  const std::string row = FactOf(defaultName);
  const std::size_t colon = row.find(':');
  // A row without a colon gives an empty capital, which keeps the country out of the capitals
  // game, both as a question and as a wrong choice.
  return colon == std::string::npos ? std::string() : engine::Culture::TrimWhiteSpace(row.substr(colon + 1));
}

bool AsksChoices(Kind kind) { return kind == Kind::Flags || kind == Kind::Capitals; }

std::string Number(long long value) { return engine::Culture::FormatWholeNumber(value, engine::Device::CultureName()); }

// Kilometres for children: to the nearest ten, in the language's digits and grouping.
std::string Kilometres(float km) {
  // Below 100 km the whole kilometre is kept, 87.4 giving 87; from there on 1234 becomes 123.4,
  // then 123, then 1230.
  const long long rounded = km < 100 ? std::lround(km) : std::lround(km / 10) * 10;
  return Number(rounded);
}

void Report(const std::string& event, const AnalyticsManager::EventData& data) {
  AnalyticsManager::EventManager::LogEventWithData(event, data);
}

void Speak(const std::string& text) {
  // Stays silent when reading aloud is off or the current language is not one it speaks.
  if (!ReadAloudButton::IsEnabled() || !ReadAloudButton::SpeaksCurrentLanguage()) return;
  LocalizeSpace::Localizator* words = LocalizeSpace::Localizator::Instance();
  engine::Speech::Current().Speak(text, words ? words->CurrentLanguage() : "EN", ReadAloudButton::Rate(),
                                  UserSettings::SoundVolume());
}

void Show(const engine::Ref<AbstractCanvasView>& view, bool shown) {
  // Acts only on a change, so callers may close a view that is already closed or was never set.
  if (!view || shown == view->IsOpen()) return;
  shown ? view->ShowView() : view->CloseView();
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

std::string FindItGame::GameName(Kind kind) {
  switch (kind) {
    case Kind::Sights: return "sights";
    case Kind::Animals: return "animals";
    case Kind::Flags: return "flags";
    case Kind::Capitals: return "capitals";
    default: return "countries";
  }
}

std::string FindItGame::LevelName(Level level) { return level == Level::Hard ? "hard" : "easy"; }

int FindItGame::Best(Kind kind, Level level) {
  // ShowEnd builds the same key when it stores a score; the two must stay alike or the best score
  // is lost. Zero stands for no score yet.
  return engine::PrefStore::GetInt(BEST_PREFS_KEY + GameName(kind) + "." + LevelName(level), 0);
}

std::vector<std::string> FindItGame::Pool() {
  // Places without a name in the device's language are left out, since the question could not be
  // written. Capitals are answered by choice, so they need a capital's text but no shape on the
  // globe.
  if (setup.kind == Kind::Capitals)
    return CountryPool(places.countries, setup.continent, setup.level,
                       [this](const std::string& name) { return !NameOf(name).empty() && !CapitalOf(name, places).empty(); });
  // Countries need a region, because that is what a tap is judged against; flags share the same
  // rule.
  if (setup.kind == Kind::Countries || setup.kind == Kind::Flags)
    return CountryPool(places.countries, setup.continent, setup.level,
                       [this](const std::string& name) { return !NameOf(name).empty() && RegionOf(name); });
  const std::string kind = setup.kind == Kind::Sights ? "sight" : "animal";
  std::vector<std::string> pool;
  for (const GlobeObjectPlacement& object : objects) {
    if (object.kind != kind || NameOf(object.defaultName).empty()) continue;
    if (!setup.continent.empty()) {
      // A sight or animal has no continent of its own here: it takes those of the country whose
      // shape contains it. One that lies in no country is dropped when a continent is chosen, yet
      // stays in the pool for the whole world.
      const std::string country = CountryAround(object.defaultName);
      const auto at = std::find_if(places.countries.begin(), places.countries.end(),
                                   [&](const QuizPlace& place) { return place.defaultName == country; });
      if (at == places.countries.end() ||
          std::find(at->continents.begin(), at->continents.end(), setup.continent) == at->continents.end())
        continue;
    }
    pool.push_back(object.defaultName);
  }
  return pool;
}

// The pointer leads into the objects vector and holds only while that vector is unchanged. Null
// also tells the callers that the name is to be treated as a country.
const GlobeObjectPlacement* FindItGame::ObjectOf(const std::string& name) const {
  const auto at = std::find_if(objects.begin(), objects.end(), [&](const GlobeObjectPlacement& o) { return o.defaultName == name; });
  return at == objects.end() ? nullptr : &*at;
}

// Gives a unit direction from the globe's centre. An unknown name gets a fixed direction, so
// callers always have something to measure from.
engine::Vector3 FindItGame::Where(const std::string& name) const {
  if (const GlobeObjectPlacement* object = ObjectOf(name)) return SurfaceDirection(object->latitude, object->longitude);
  CountryData* country = CountryOf(name);
  return country ? glm::normalize(country->GetTransform().Position()) : engine::Vector3{0, 0, -1};
}

// A country is its own answer. For an object the first region that contains it wins; when none
// does, the empty name makes Glow do nothing.
std::string FindItGame::CountryAround(const std::string& name) {
  if (!ObjectOf(name)) return name;
  const engine::Vector3 at = Where(name);
  for (const QuizPlace& place : places.countries)
    if (const SphereRegion* region = RegionOf(place.defaultName); region && region->Contains(at)) return place.defaultName;
  return {};
}

std::pair<float, bool> FindItGame::Judge(const std::string& name, engine::Vector3 direction, float slackKm) {
  // A country is hit within slackKm of its region, or of its position when it has no shape.
  // Objects are points and get a wider reach, which depends on the level.
  if (!ObjectOf(name)) {
    const SphereRegion* region = RegionOf(name);
    const float km = region ? region->DistanceKm(direction) : GreatCircleKm(direction, Where(name));
    return {km, km <= slackKm};
  }
  // The reach grows with the zoom: a finger's breadth stays within it.
  const float reach = std::max(setup.level == Level::Easy ? EASY_REACH_KM : HARD_REACH_KM, 3 * slackKm);
  const float km = GreatCircleKm(direction, Where(name));
  return {km, km <= reach};
}

CountryData* FindItGame::CountryOf(const std::string& name) const {
  if (!countries) return nullptr;
  for (const auto& country : countries->CountriesData())
    if (country && country->defaultName == name) return country.Get();
  return nullptr;
}

const SphereRegion* FindItGame::RegionOf(const std::string& name) {
  // An empty region is remembered too and reads as null, so a name without a shape is searched for
  // only once.
  if (const auto known = regions_.find(name); known != regions_.end()) return known->second.Empty() ? nullptr : &known->second;
  SphereRegion& region = regions_[name];
  // The highlight shape stands on the globe about its centre: its corners are directions.
  if (CountryData* country = CountryOf(name); country && country->countryObject)
    if (auto* renderer = country->countryObject->GetComponent<engine::MeshRenderer>(); renderer && renderer->mesh)
      region = SphereRegion(renderer->mesh->positions, renderer->mesh->indices);
  return region.Empty() ? nullptr : &region;
}

void FindItGame::Play() {
  // Ends the round before, so that its pending routine cannot move the new one on. This comes
  // before the pool is checked: with an empty pool the game is left closed, not half started.
  Leave();
  const std::vector<std::string> pool = Pool();
  if (pool.empty()) {
    engine::Log::Warning("Find it: no place to ask for " + GameName(setup.kind) + " on " +
                         (setup.continent.empty() ? "the world" : setup.continent));
    return;
  }
  round_ = QuizRound(pool, random_);
  playing_ = true;
  if (countries) countries->UnselectCountry();
  Show(endView, false);
  Show(roundView, true);
  onPlaying.Raise(true);
  Report("quiz.start", {{"game", GameName(setup.kind)},
                        {"level", LevelName(setup.level)},
                        {"region", setup.continent.empty() ? "world" : setup.continent},
                        {"questions", std::to_string(round_.Count())}});
  Ask();
}

// Also works when no round runs: everything up to the playing_ check may be repeated without harm,
// and the check keeps listeners from hearing an end that had no start. After ShowEnd playing_ is
// still true, so leaving the end view is what raises the event.
void FindItGame::Leave() {
  StopRoutine(next_);
  StopRoutine(focus_);
  ClearGlow();
  answering_ = false;
  choices_.clear();
  if (choicesView) choicesView->SetActive(false);
  Show(roundView, false);
  Show(endView, false);
  if (!playing_) return;
  // Cleared before the event, so a listener that calls Leave again does not raise it twice.
  playing_ = false;
  onPlaying.Raise(false);
}

void FindItGame::OnDisable() { Leave(); }

void FindItGame::Ask() {
  // The count of tries belongs to one question; without this reset a miss on the last one would
  // cost the second try here.
  tries_ = 0;
  const char* key = setup.kind == Kind::Countries  ? "findit_where"
                    : setup.kind == Kind::Flags    ? "findit_which_flag"
                    : setup.kind == Kind::Capitals ? "findit_which_capital"
                                                   : "findit_find_object";
  const std::string question = Format(key, {NameOf(round_.Current())});
  SetText(questionText, question);
  // The position and the count are passed for every kind of game; Format ignores a value whose
  // mark is not in the text. Index starts at zero, so the first question shows 1.
  SetText(answerText, Format(setup.kind == Kind::Flags      ? "findit_choose"
                             : setup.kind == Kind::Capitals ? "findit_choose_capital"
                                                            : "findit_count",
                             {Number(round_.Index() + 1), Number(round_.Count())}));
  ShowChoices();
  Speak(question);
}

void FindItGame::ShowChoices() {
  choices_.clear();
  const bool capitals = setup.kind == Kind::Capitals;
  if (AsksChoices(setup.kind) && IsAsking()) {
    // Asks for one wrong choice fewer than there are places. The filter drops those that could not
    // be shown: without a name, without a capital's text, or without the country that holds the
    // flag's picture.
    choices_ = WrongChoices(places.countries, round_.Current(), CHOICES - 1, random_, [this, capitals](const std::string& name) {
      return !NameOf(name).empty() && (capitals ? !CapitalOf(name, places).empty() : CountryOf(name) != nullptr);
    });
    // Both ends of the range are included: with three wrong choices the right one goes in at 0, 1,
    // 2 or 3, each equally likely.
    choices_.insert(choices_.begin() + std::uniform_int_distribution<int>(0, static_cast<int>(choices_.size()))(random_),
                    round_.Current());
  }
  // Goes through every slot, not just the filled ones, so that slots left from an earlier question
  // are emptied and hidden.
  for (std::size_t i = 0; i < choiceImages.size(); ++i) {
    if (!choiceImages[i]) continue;
    CountryData* country = i < choices_.size() && !capitals ? CountryOf(choices_[i]) : nullptr;
    const std::string capital = i < choices_.size() && capitals ? CapitalOf(choices_[i], places) : std::string();
    choiceImages[i]->sprite = country ? country->previewSprite : nullptr;
    choiceImages[i]->SetEnabled(country != nullptr);
    if (i < choiceTexts.size() && choiceTexts[i]) choiceTexts[i]->text = capital;
    // The image's parent is switched, which takes the picture and everything else under it along.
    choiceImages[i]->Owner().GetTransform().Parent()->Owner().SetActive(country != nullptr || !capital.empty());
  }
  if (choicesView) choicesView->SetActive(!choices_.empty());
}

void FindItGame::Choose(int choice) {
  if (!IsAsking() || choice < 0 || choice >= static_cast<int>(choices_.size())) return;
  // Copied, because the list it comes from is cleared on the next line.
  const std::string chosen = choices_[static_cast<std::size_t>(choice)];
  choices_.clear();
  if (choicesView) choicesView->SetActive(false);
  const bool right = chosen == round_.Current();
  // A choice has no distance, so zero is passed. For a wrong one Answer writes its text about a
  // missed tap, which the lines below replace with one naming the chosen place.
  Answer(right, 0);
  // Read from the given answers, since the round has taken the answer by now and its current
  // question need not be this one.
  const std::string place = round_.Answers().back().place;
  if (!right && setup.kind == Kind::Capitals)
    SetText(answerText, Format("findit_not_this_capital", {CapitalOf(chosen, places), NameOf(chosen), CapitalOf(place, places), NameOf(place)}));
  else if (!right)
    SetText(answerText, Format("findit_not_this_flag", {NameOf(place), NameOf(chosen)}));
}

void FindItGame::TapAt(engine::Vector3 direction, float slackKm) {
  // In the games with choices a tap on the globe is no answer.
  if (!IsAsking() || AsksChoices(setup.kind)) return;
  const auto [km, found] = Judge(round_.Current(), direction, slackKm);
  if (found) return Answer(true, 0);
  // The easy level gives a second try, with how far the tap was as the hint.
  if (setup.level == Level::Easy && tries_++ == 0) {
    SetText(answerText, Format("findit_try_again", {Kilometres(km)}));
    return;
  }
  Answer(false, km);
}

void FindItGame::Answer(bool right, float distanceKm) {
  // The place and the report's question number are taken before Give hands the answer to the
  // round.
  const std::string place = round_.Current();
  Report("quiz.answer", {{"game", GameName(setup.kind)},
                         {"place", place},
                         {"right", right ? "true" : "false"},
                         {"distance_km", std::to_string(std::lround(distanceKm))},
                         {"question", std::to_string(round_.Index() + 1)}});
  round_.Give(right, distanceKm);
  answering_ = true;
  // Keep runs only for a right answer in the countries game, as the conditions are checked from
  // left to right. Its result is compared with the mark by "at least", so right answers beyond it
  // raise the milestone again.
  if (right && setup.kind == Kind::Countries && Milestones::Keep(FOUND_PREFS_KEY, place) >= Milestones::COUNTRIES_TO_FIND)
    Milestones::onReached().Raise(Milestones::FIFTY_COUNTRIES);
  if (right) {
    Glow(CountryAround(place), RIGHT_COLOR);
    if (auto* sound = SoundPlayer::Instance()) sound->PlayOpenClick();
    const std::string fact = FactOf(place);
    SetText(answerText, Format("findit_right", {NameOf(place)}) + (fact.empty() ? "" : "\n" + fact));
  } else {
    // On a miss the globe also turns to the place, so that the marked country comes into view.
    Glow(CountryAround(place), MISSED_COLOR);
    FocusOn(Where(place));
    SetText(answerText, Format("findit_missed", {NameOf(place), Kilometres(distanceKm)}));
  }
  // Only one routine may be waiting; a second would skip a question.
  StopRoutine(next_);
  next_ = StartRoutine(NextAfter(right ? RIGHT_SECONDS : MISSED_SECONDS));
}

engine::Routine FindItGame::NextAfter(float seconds) {
  co_await engine::Seconds(seconds);
  // The colours are put back before either way on: Ask needs a globe without hints, and ShowEnd
  // marks all the answers afresh.
  answering_ = false;
  ClearGlow();
  round_.Finished() ? ShowEnd() : Ask();
}

void FindItGame::ShowEnd() {
  const std::string key = BEST_PREFS_KEY + GameName(setup.kind) + "." + LevelName(setup.level);
  // The old best is read before the new one is stored, because the text below still compares with
  // it. With a best of 7, a score of 7 shows the old best and 8 shows the words for a new one.
  const int best = engine::PrefStore::GetInt(key, 0);
  const int score = round_.Score();
  if (score > best) engine::PrefStore::SetInt(key, score);
  Show(roundView, false);
  Show(endView, true);
  SetText(scoreText, Format("findit_score", {Number(score), Number(round_.Count())}));
  SetText(bestText, score > best ? Word("findit_new_best") : Format("findit_best", {Number(best)}));
  std::vector<std::string> missed;
  for (const QuizRound::Answer& answer : round_.Answers()) {
    // Two places in the same country share one shape, so the later answer decides its colour.
    Glow(CountryAround(answer.place), answer.right ? RIGHT_COLOR : MISSED_COLOR);
    if (!answer.right) missed.push_back(NameOf(answer.place));
  }
  SetText(missedText, missed.empty() ? Word("findit_all_found")
                                     : Format("findit_look_again", {engine::Culture::JoinList(missed, engine::Device::CultureName())}));
  ReachMilestones();
  Report("quiz.end", {{"game", GameName(setup.kind)},
                      {"level", LevelName(setup.level)},
                      {"region", setup.continent.empty() ? "world" : setup.continent},
                      {"score", std::to_string(score)},
                      {"questions", std::to_string(round_.Count())}});
}

void FindItGame::ReachMilestones() {
  Milestones::onReached().Raise(Milestones::FIRST_ROUND);
  // A pool too small for a full round gives fewer questions, and answering all of those does not
  // count as perfect.
  if (round_.Count() == QuizRound::QUESTIONS && round_.Score() == round_.Count())
    Milestones::onReached().Raise(Milestones::PERFECT_ROUND);
  // A round on the whole world counts for no single continent.
  if (setup.continent.empty()) return;
  Milestones::Keep(CONTINENTS_PREFS_KEY, setup.continent);
  std::vector<std::string> continents;
  for (const auto& [code, names] : places.continents) continents.push_back(code);
  if (Milestones::KeptAll(CONTINENTS_PREFS_KEY, continents)) Milestones::onReached().Raise(Milestones::EVERY_CONTINENT);
}

void FindItGame::Glow(const std::string& name, engine::Vector4 color) {
  CountryData* country = CountryOf(name);
  if (!country || !country->countryObject) return;
  auto* renderer = country->countryObject->GetComponent<engine::MeshRenderer>();
  if (!renderer || !renderer->material) return;
  // The former colour is stored only at the first marking. Were a country marked twice, as at the
  // end of a round, the second entry would store the highlight as its former colour, and ClearGlow
  // would restore that.
  const bool known = std::any_of(glowing_.begin(), glowing_.end(), [&](const auto& g) { return g.first.Get() == country; });
  if (!known) glowing_.emplace_back(country, renderer->material->color);
  renderer->material->color = color;
  country->countryObject->SetActive(true);
}

void FindItGame::ClearGlow() {
  for (auto& [country, color] : glowing_) {
    // A country may have gone since it was marked; its entry is then just dropped.
    if (!country || !country->countryObject) continue;
    if (auto* renderer = country->countryObject->GetComponent<engine::MeshRenderer>(); renderer && renderer->material)
      renderer->material->color = color;
    country->countryObject->SetActive(false);
  }
  glowing_.clear();
}

void FindItGame::FocusOn(engine::Vector3 direction) {
  if (!earth) return;
  const auto* sphere = earth->GetComponent<engine::SphereCollider>();
  // Stops a turn still under way, as both would steer the same movement_.
  StopRoutine(focus_);
  Earth::Rotation::Focus focus;
  // The target is a point on the globe's surface; without a sphere collider the radius is taken as
  // 1.
  focus.target = earth->GetTransform().Position() + direction * (sphere ? sphere->radius : 1.0f);
  focus_ = StartRoutine(Earth::Rotation::RunFocus(movement_, std::move(focus)));
}

void FindItGame::TapThrough(engine::Vector2 screenPoint) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !earth) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay({screenPoint, 0}), hit, RAY_LENGTH)) return;
  // Something else in front of the globe takes the tap, which then is no answer.
  if (&hit.collider->Owner() != earth.Get()) return;
  const engine::Vector3 fromCentre = hit.point - earth->GetTransform().Position();
  // The breadth of a pixel where the tap met the globe, in world units, then in kilometres.
  const float pixel = hit.distance * 2 * std::tan(glm::radians(camera->fieldOfView) / 2) /
                      static_cast<float>(std::max(engine::Screen::Height(), 1));
  // Dividing by the globe's radius turns world units into kilometres. At a distance of 2, a field
  // of view of 60 degrees and 1000 pixels of height, a pixel spans 2 × 2 × 0.577 / 1000 = 0.0023
  // units, about 15 km on a globe of radius 1. Zooming in shortens the distance and so tightens
  // the slack.
  TapAt(fromCentre, TAP_SLACK_PIXELS * pixel * EARTH_RADIUS_KM / glm::length(fromCentre));
}

void FindItGame::TapCentre() {
  TapThrough({engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f});
}

void FindItGame::OnUpdate() {
  // Keys typed into a text field must not answer the question.
  if (!IsAsking() || engine::IsTyping()) return;
  if (engine::Input::KeyWentDown(engine::Key::Return)) TapCentre();
  // The key "1" stands for choice 0. Choose checks the number against the choices really shown, so
  // a digit is ignored in the games without any.
  for (const char key : engine::Input::TextEntered())
    if (key >= '1' && key < '1' + CHOICES) Choose(key - '1');
}

void FindItGame::OnPointerClick(const engine::PointerEventData&) {
  // A drag that ends over the globe can also arrive as a click. The flag filters it out, which
  // relies on the click coming before OnEndDrag clears it.
  if (!isDragging_ && IsAsking()) TapThrough(engine::Input::PointerPosition());
}
void FindItGame::OnDrag(const engine::PointerEventData&) { isDragging_ = true; }
void FindItGame::OnEndDrag(const engine::PointerEventData&) { isDragging_ = false; }

}  // namespace FindIt
