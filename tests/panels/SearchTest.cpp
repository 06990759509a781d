// The search: matching by the current culture, the order and the letters of the results, the
// search types, the pooled result list, and the panel's opening and clearing.

#include "engine/ui/RectTransform.h"
#include "engine/Input.h"
#include "panels/AnimalsSearch.h"
#include "panels/CountryInfoPanelController.h"
#include "panels/CountrySearch.h"
#include "panels/ObjectsSearch.h"
#include "panels/SearchButton.h"
#include "panels/SearchPanelCloseButton.h"
#include "panels/SearchPanelController.h"
#include "panels/SearchTypeController.h"
#include "tests/panels/PanelsFixture.h"

using namespace engine;
using namespace UI::Search;
using panels_test::Record;

namespace {

std::vector<std::string> Names(const std::vector<SearchElement>& results) {
  std::vector<std::string> names;
  for (const auto& r : results) names.push_back(r.name);
  return names;
}

SearchPanelElementView* MakeResult(SceneObject& header) {
  SceneObject* object = SceneObject::Create("Result", &header.GetTransform());
  object->AddComponent<Button>();
  auto* view = object->AddComponent<SearchPanelElementView>();
  view->text = SceneObject::Create("Name", &object->GetTransform())->AddComponent<Text>();
  view->text->Owner().AddComponent<RectTransform>();
  view->flagImage = SceneObject::Create("Flag", &object->GetTransform())->AddComponent<Image>();
  view->selection = SceneObject::Create("Selection", &object->GetTransform());
  return view;
}

SearchPanelLetterElementView* MakeHeader(SceneObject& parent) {
  SceneObject* object = SceneObject::Create("Letter", &parent.GetTransform());
  auto* view = object->AddComponent<SearchPanelLetterElementView>();
  view->letterText = object->AddComponent<Text>();
  view->searchElementTemplate = MakeResult;
  return view;
}

// Header letter → the names under it, in order.
using Letters = std::vector<std::pair<std::string, std::vector<std::string>>>;
Letters Shown(const SearchPanelView& view) {
  Letters letters;
  for (const auto& header : view.searchPanelLetterElements) {
    letters.push_back({header->letterText->text, {}});
    for (const auto& element : header->searchElements) letters.back().second.push_back(element->text->text);
  }
  return letters;
}

class SearchTest : public panels_test::PanelsFixture {
 protected:
  // The panel with its view, controller and type controller, the sights type current unless
  // `sights` is false (then the type it starts with).
  void MakePanel(bool sights = true) {
    SceneObject* root = SceneObject::Create("SearchPanel");
    SceneObject* head = SceneObject::Create("SearchHead", &root->GetTransform());
    view = head->AddComponent<SearchPanelView>();
    view->lettersElementParent = SceneObject::Create("Letters", &root->GetTransform());
    view->letterSearchElementTemplate = MakeHeader;
    SceneObject* body = SceneObject::Create("SearchBody", &root->GetTransform());
    view->searchContentPanel = body->AddComponent<AbstractCanvasView>();
    input = SceneObject::Create("Field", &head->GetTransform())->AddComponent<TextInput>();
    controller = root->AddComponent<SearchPanelController>();
    controller->searchInput = input;
    controller->panelView = view;
    types = root->AddComponent<SearchTypeController>();
    types->searchController = controller;
    types->countrySelector = SceneObject::Create("CountrySelector")->AddComponent<CountrySelector>();
    view->searchTypeController = types;
    Step();
    if (sights) types->SetSearchType(SearchType::Objects);
  }
  void AddCountryObject(const std::string& name) {
    auto* data = SceneObject::Create(name)->AddComponent<CountryData>();
    data->defaultName = name;
    data->previewSprite = Sprite::FromTexture(name, "world/flags.png", {0, 0, 60, 40});
    types->countrySelector->countriesData.emplace_back(data);
  }
  int ItemCount() const {
    return static_cast<int>(FindObjectsOfType<SearchPanelElementView>(true).size() +
                            FindObjectsOfType<SearchPanelLetterElementView>(true).size());
  }

  Ref<SearchPanelView> view;
  Ref<TextInput> input;
  Ref<SearchPanelController> controller;
  Ref<SearchTypeController> types;
};

TEST_F(SearchTest, APrefixMatchesIgnoringCaseAsTheCultureSeesIt) {
  struct Case {
    const char* culture;
    const char* query;
    std::vector<std::string> found;
  };
  Publish({{"Austria", "Österreich", panels_test::SIGHT, ""},
           {"Smyrna", "İzmir", panels_test::SIGHT, ""},
           {"Iraq", "Irak", panels_test::SIGHT, ""},
           {"Street", "Straße", panels_test::SIGHT, ""},
           {"Russia", "Россия", panels_test::SIGHT, ""},
           {"Greece", "Ελλάδα", panels_test::SIGHT, ""},
           {"Germany", "Deutschland", panels_test::SIGHT, ""},
           {"France", "France", panels_test::COUNTRY, ""}});
  const Case cases[] = {
      {"German", "österreich", {"Österreich"}},
      {"German", "ÖSTER", {"Österreich"}},
      {"German", "STRASSE", {"Straße"}},
      {"German", "ger", {"Deutschland"}},  // by the default name, shown by its name
      {"Turkish", "i", {"İzmir"}},
      {"Turkish", "İ", {"İzmir"}},
      {"Turkish", "ı", {"Irak"}},
      {"Turkish", "I", {"Irak"}},
      {"English", "i", {"İzmir", "Irak"}},
      {"Russian", "рос", {"Россия"}},
      {"Russian", "сия", {}},
      {"Greek", "ελλ", {"Ελλάδα"}},
      {"English", "fra", {}},  // a country is not a sight
  };
  ObjectsSearch search;
  for (const Case& c : cases) {
    UseCulture(c.culture);
    EXPECT_EQ(Names(search.Search(c.query)), c.found) << c.culture << " " << c.query;
  }
  EXPECT_EQ(search.Search("").size(), 7u) << "the empty query finds every sight";
}

TEST_F(SearchTest, CountriesNeedTheirObjectAndCarryTheFlag) {
  Publish({{"France", "Frankreich", panels_test::COUNTRY, ""},
           {"Atlantis", "Atlantis", panels_test::COUNTRY, ""},
           {"Koala", "Koala", panels_test::ANIMAL, ""}});
  MakePanel();
  AddCountryObject("France");
  CountrySearch search(types->countrySelector);
  const auto results = search.Search("");
  ASSERT_EQ(Names(results), (std::vector<std::string>{"Frankreich"})) << "no country object, no result";
  EXPECT_EQ(results[0].defaultName, "France");
  EXPECT_EQ(results[0].preview->name, "France");
  EXPECT_TRUE(CountrySearch().Search("").empty()) << "without a selector nothing is found";
  EXPECT_EQ(Names(AnimalsSearch().Search("ko")), (std::vector<std::string>{"Koala"}));
}

TEST_F(SearchTest, ResultsSortByFilteredNamesUnderTheirCapitalLetters) {
  UseCulture("English");
  MakePanel();
  view->SetSearch({{"Belgium", "Belgium", nullptr},
                   {"Austria", "Austria", nullptr},
                   {"Peaks", "14 Peaks", nullptr},
                   {"Albania", "Albania", nullptr},
                   {"Nameless", "", nullptr},
                   {"Zanzibar", "zanzibar", nullptr},
                   {"Islands", "1000 Islands", nullptr},
                   {"Amazon", "Amazon", nullptr}});
  EXPECT_EQ(Shown(*view), (Letters{{"A", {"Albania", "Amazon", "Austria"}},
                                   {"B", {"Belgium"}},
                                   {"I", {"1000 Islands"}},
                                   {"P", {"14 Peaks"}},
                                   {"Z", {"zanzibar"}}}));
  UseCulture("German");
  view->SetSearch({{"Egypt", "Ägypten", nullptr}, {"Albania", "Albanien", nullptr}, {"Afghanistan", "Afghanistan", nullptr}});
  EXPECT_EQ(Shown(*view), (Letters{{"A", {"Afghanistan", "Ägypten", "Albanien"}}})) << "Ä is an A in German";
  UseCulture("Swedish");
  view->SetSearch({{"Aland", "Åland", nullptr}, {"Zambia", "Zambia", nullptr}, {"Albania", "Albanien", nullptr}});
  EXPECT_EQ(Shown(*view), (Letters{{"A", {"Albanien"}}, {"Z", {"Zambia"}}, {"Å", {"Åland"}}})) << "Å is a letter in Swedish";
  EXPECT_EQ(SearchElement("", "  12", nullptr).GetFilteredName(), "2");
  EXPECT_LT(SearchElement("", "Amazon", nullptr).CompareTo(SearchElement("", "1000 Islands", nullptr)), 0);
}

TEST_F(SearchTest, EachCultureHeadsTheResultsWithItsOwnIndexLetters) {
  struct Case {
    const char* culture;
    std::vector<const char*> names;
    Letters headers;
  };
  const Case cases[] = {
      {"Korean", {"과테말라", "가나", "감비아", "나이지리아", "독일", "뉴질랜드"},
       {{"ㄱ", {"가나", "감비아", "과테말라"}}, {"ㄴ", {"나이지리아", "뉴질랜드"}}, {"ㄷ", {"독일"}}}},
      {"Japanese", {"カナダ", "アメリカ", "イギリス", "ガーナ", "ロシア"},
       {{"あ", {"アメリカ", "イギリス"}}, {"か", {"ガーナ", "カナダ"}}, {"ら", {"ロシア"}}}},
      {"ChineseSimplified", {"德国", "阿根廷", "巴西", "奥地利", "丹麦"},
       {{"A", {"阿根廷", "奥地利"}}, {"B", {"巴西"}}, {"D", {"丹麦", "德国"}}}},
      {"Danish", {"Østrig", "Ægypten", "Albanien", "Åland"},
       {{"A", {"Albanien"}}, {"Æ", {"Ægypten"}}, {"Ø", {"Østrig"}}, {"Å", {"Åland"}}}},
      {"Turkish", {"İran", "Irak", "Çad", "Cezayir"},
       {{"C", {"Cezayir"}}, {"Ç", {"Çad"}}, {"I", {"Irak"}}, {"İ", {"İran"}}}},
      {"Arabic", {"مصر", "الأردن", "المغرب"}, {{"ا", {"الأردن", "المغرب"}}, {"م", {"مصر"}}}},
      {"Russian", {"Австрия", "Ямайка", "Zambia"}, {{"А", {"Австрия"}}, {"Я", {"Ямайка"}}, {"Z", {"Zambia"}}}},
  };
  MakePanel();
  for (const Case& c : cases) {
    UseCulture(c.culture);
    std::vector<SearchElement> results;
    for (const char* name : c.names) results.emplace_back(name, name, nullptr);
    view->SetSearch(results);
    EXPECT_EQ(Shown(*view), c.headers) << c.culture;
  }
}

TEST_F(SearchTest, ACountryResultShowsItsFlagWithTheWiderInset) {
  Publish({{"France", "France", panels_test::COUNTRY, ""}, {"Louvre", "Louvre", panels_test::SIGHT, ""}});
  MakePanel();
  AddCountryObject("France");
  for (const auto& [type, inset, flag] : {std::tuple{SearchType::Country, SearchPanelElementView::LEFT_WITH_FLAG, true},
                                          {SearchType::Objects, SearchPanelElementView::LEFT_WITHOUT_FLAG, false}}) {
    types->SetSearchType(type);
    ASSERT_EQ(view->ShownButtons().size(), 1u);
    const SearchPanelElementView& button = *view->ShownButtons()[0];
    EXPECT_EQ(button.flagImage->Owner().ActiveSelf(), flag);
    EXPECT_EQ(button.text->Owner().GetComponent<RectTransform>()->offsetMin.x, inset);
  }
}

TEST_F(SearchTest, TheTypeSwitchKeepsTheQueryAndHandsTheResultsToItsPanel) {
  Publish({{"France", "France", panels_test::COUNTRY, ""},
           {"Fuji", "Fuji", panels_test::SIGHT, ""},
           {"Louvre", "Louvre", panels_test::SIGHT, ""},
           {"Fox", "Fox", panels_test::ANIMAL, ""}});
  MakePanel();
  AddCountryObject("France");
  auto* sights = SceneObject::Create("Sights")->AddComponent<UICountryPanel::CountryInfoPanelController>();
  auto* countries = SceneObject::Create("Countries")->AddComponent<UICountryPanel::CountryInfoPanelController>();
  types->objectInfoPanel = sights;
  types->countryInfoPanel = countries;
  input->SetText("F");
  EXPECT_EQ(Shown(*view), (Letters{{"F", {"Fuji"}}}));
  EXPECT_EQ(sights->SearchButtonsWithAction().size(), 1u);
  types->SetSearchType(SearchType::Country);
  EXPECT_EQ(Shown(*view), (Letters{{"F", {"France"}}})) << "the query stays";
  EXPECT_TRUE(sights->SearchButtonsWithAction().empty()) << "the old panel let go";
  EXPECT_EQ(countries->SearchButtonsWithAction().size(), 1u);
  const AbstractSearchType* handler = controller->SearchHandler();
  types->SetSearchType(SearchType::Country);
  EXPECT_EQ(controller->SearchHandler(), handler) << "the same type again changes nothing";
  types->SetSearchType(SearchType::Peoples);
  EXPECT_EQ(controller->SearchHandler(), handler) << "peoples have no search of their own";
  input->SetText("Fr");
  EXPECT_EQ(Shown(*view), (Letters{{"F", {"France"}}}));
  EXPECT_TRUE(countries->SearchButtonsWithAction().empty()) << "peoples have no panel: a click opens nothing";
}

TEST_F(SearchTest, ItemsAreReusedAcrossQueries) {
  std::vector<Record> records;
  for (const char* name : {"Albania", "Austria", "Belgium", "Benin", "Bhutan", "Chad", "Chile", "Cuba", "Denmark",
                           "Egypt", "Estonia", "Fiji", "France"})
    records.push_back({name, name, panels_test::SIGHT, ""});
  Publish(records);
  MakePanel();
  const char* queries[] = {"", "A", "B", "Ch", "e", "x", "F", "Be"};
  for (const char* q : queries) input->SetText(q);
  const int warm = ItemCount();
  for (int i = 0; i < 100; ++i) input->SetText(queries[i % 8]);
  Step();
  EXPECT_EQ(ItemCount(), warm);
  input->SetText("");
  EXPECT_EQ(view->ShownButtons().size(), records.size());
}

TEST_F(SearchTest, TypingBeforeTheListWaitsForIt) {
  MakePanel();
  input->SetText("Fr");
  EXPECT_TRUE(view->ShownButtons().empty());
  EXPECT_EQ(controller->lastSearchedString, "") << "nothing is stored before the list";
  Publish({{"Fuji", "Fuji", panels_test::SIGHT, ""}, {"Louvre", "Louvre", panels_test::SIGHT, ""}});
  EXPECT_EQ(view->ShownButtons().size(), 2u) << "the stored empty query runs on the list's arrival";
}

TEST_F(SearchTest, OddQueriesFindNothingAndBreakNothing) {
  Publish({{"Fuji", "Fuji", panels_test::SIGHT, ""}, {"Évora", "Évora", panels_test::SIGHT, ""}});
  MakePanel();
  input->characterLimit = 0;
  for (const std::string& query : {std::string("😀"), std::string(10000, 'a'), std::string("\x01\x02\x1b"),
                                   std::string("\xCC\x81"), std::string("\xFF\xFE")}) {
    input->SetText(query);
    EXPECT_TRUE(view->ShownButtons().empty()) << query.size();
  }
  input->SetText("e\xCC\x81");
  EXPECT_EQ(view->ShownButtons().size(), 1u) << "a decomposed É finds the composed one";
}

TEST_F(SearchTest, EachOpeningIsReportedOnceAndTheClearButtonEmptiesTheField) {
  Publish({{"Fuji", "Fuji", panels_test::SIGHT, ""}});
  MakePanel();
  auto* button = SceneObject::Create("SearchButton")->AddComponent<SearchButton>();
  button->searchPanelView = view;
  button->headSearchPanel = &view->Owner();
  Step();
  button->ChangeSearchPanel(true);
  button->ChangeSearchPanel(true);
  EXPECT_EQ(Count(Analytics::EventLogger::SEARCH_CLICK_SEARCH), 1);
  button->ChangeSearchPanel(false);
  EXPECT_FALSE(view->Owner().ActiveSelf());
  button->ChangeSearchPanel(true);
  EXPECT_EQ(Count(Analytics::EventLogger::SEARCH_CLICK_SEARCH), 2);

  SceneObject* clear = SceneObject::Create("Clear");
  clear->AddComponent<Button>();
  auto* eraser = clear->AddComponent<SearchPanelCloseButton>();
  eraser->searchString = input;
  input->SetText("Fu");
  eraser->OnButtonClicked();
  EXPECT_EQ(input->GetText(), "Fu");
  Step(8);
  EXPECT_EQ(input->GetText(), "") << "cleared a tenth of a second later";
  EXPECT_EQ(controller->lastSearchedString, "");
  EXPECT_TRUE(input->IsFocused()) << "the next word typed goes into the field";
}

TEST_F(SearchTest, SpacesAroundAQueryAreIgnoredAndAQueryThatFindsNothingOffersTheClosestNames) {
  Publish({{"France", "France", panels_test::COUNTRY, ""}, {"Fuji", "Fuji", panels_test::SIGHT, ""},
           {"Louvre", "Louvre", panels_test::SIGHT, ""}, {"Frankfurt Cathedral", "Frankfurt Cathedral", panels_test::SIGHT, ""}});
  MakePanel(false);
  EXPECT_EQ(types->currentSearchType, SearchType::Country) << "the search opens on the countries";
  AddCountryObject("France");
  SceneObject* nothing = SceneObject::Create("NothingFound");
  SceneObject* similar = SceneObject::Create("SimilarNames");
  view->nothingFoundNotice = nothing;
  view->similarNamesNotice = similar;
  auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& button : view->ShownButtons()) names.push_back(button->defaultElementName);
    return names;
  };
  const struct {
    SearchType type;
    const char* query;
    std::vector<std::string> results;
    bool nothingFound, similarNames;
  } cases[] = {
      {SearchType::Country, "Fra", {"France"}, false, false},
      {SearchType::Country, "  Fr ", {"France"}, false, false},
      {SearchType::Country, "Frnace", {"France"}, true, true},
      {SearchType::Objects, "Lovure", {"Louvre"}, true, true},
      {SearchType::Objects, "Frankfrut", {"Frankfurt Cathedral"}, true, true},
      {SearchType::Objects, "Qwzx", {}, true, false},
      {SearchType::Objects, "Fz", {}, true, false},  // too short to guess at
      {SearchType::Objects, "", {"Frankfurt Cathedral", "Fuji", "Louvre"}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    types->SetSearchType(c.type);
    input->SetText(c.query);
    EXPECT_EQ(shown(), c.results);
    EXPECT_EQ(nothing->ActiveSelf(), c.nothingFound);
    EXPECT_EQ(similar->ActiveSelf(), c.similarNames);
  }
}

TEST_F(SearchTest, UpDownAndReturnPickAResult) {
  Publish({{"Fuji", "Fuji", panels_test::SIGHT, ""}, {"Louvre", "Louvre", panels_test::SIGHT, ""},
           {"Petra", "Petra", panels_test::SIGHT, ""}});
  MakePanel();
  auto* sights = SceneObject::Create("Sights")->AddComponent<UICountryPanel::CountryInfoPanelController>();
  sights->panelView = sights->Owner().AddComponent<UICountryPanel::CountryInfoPanelView>();
  sights->panelView->labelText = sights->Owner().AddComponent<Text>();
  types->objectInfoPanel = sights;
  view->SetActive(true);
  controller->SetLastSearch();
  const auto press = [this](Key key) {
    Input::QueueKey(key, true);
    Step();
    Input::QueueKey(key, false);
    Step();
  };
  press(Key::Down);
  press(Key::Down);
  press(Key::Up);
  EXPECT_EQ(view->KeyboardPick(), 0);
  press(Key::Down);
  EXPECT_TRUE(view->ShownButtons()[1]->selection->ActiveSelf());
  EXPECT_FALSE(view->ShownButtons()[0]->selection->ActiveSelf());
  press(Key::Return);
  EXPECT_EQ(sights->panelView->labelText->text, "Louvre");
}

}  // namespace
