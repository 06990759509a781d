#include "panels/ObjectInfoPanelController.h"

#include "content/ServerInfoController.h"
#include "engine/SceneManager.h"
#include "globe/EarthDetail_ClickOnGlobe.h"
#include "services/analytics/EventLogger.h"

namespace ObjectInfoPanel {
namespace {

using TypeLayer = ControllerLayers::TypeLayer;

std::string TrimSpaces(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void ObjectInfoPanelController::OnCreate() {
  // Each tap event reaches the panel of its group only; the group may be set after creation.
  auto& taps = EarthDetail_ClickOnGlobe::S();
  Listen(taps.SelectGlobeObject, [this](const std::string& name) {
    if (typeLayer == TypeLayer::Landmarks) ShowPanel(name);
  });
  Listen(taps.onSelectAnimal, [this](const std::string& name) {
    if (typeLayer == TypeLayer::Animals) ShowPanel(name);
  });
  Listen(taps.onSelectPeople, [this](const std::string& name) {
    if (typeLayer == TypeLayer::Peoples) ShowPanel(name);
  });
  Listen(taps.onSelectPlant, [this](const std::string& name) {
    if (typeLayer == TypeLayer::Flora) ShowPanel(name);
  });
}

void ObjectInfoPanelController::OnStart() {
  if (!controllerRateUs) controllerRateUs = engine::FindObjectOfType<ControllerRateUs>();
}

void ObjectInfoPanelController::ReportChoice(const std::string& name) {
  auto* logger = Analytics::EventLogger::Instance();
  if (typeLayer == TypeLayer::Landmarks) {
    if (logger) logger->SightChosen(name);
    if (!controllerRateUs) controllerRateUs = engine::FindObjectOfType<ControllerRateUs>();
    if (controllerRateUs) controllerRateUs->IncreaseNumberOfClicks();
  } else if (typeLayer == TypeLayer::Animals) {
    if (logger) logger->AnimalChosen(name);
  }
}

void ObjectInfoPanelController::ShowPanel(const std::string& name) {
  DisableCurrentSelection();
  if (selection) selection->onShowPanel.Raise(name);
  ReportChoice(name);
  if (panelManager) panelManager->ClosePanels();
  if (objectInfoPanel) {
    objectInfoPanel->ShowView();
    canvasClosed_ = objectInfoPanel->CanvasClosed.Connect([this] { OnCanvasClosed(); });
  }
  const ServerControl::ServerInfoObject* record = FindObject(name);
  if (record) {
    currentObjectInfo = *record;
    if (panelView)
      panelView->ShowPanelView(record->defaultName, record->name().value_or(""), record->description().value_or(""));
    if (objectSelector) objectSelector->SelectObject(record->defaultName);
  } else {
    if (panelView) panelView->ShowTitle(name);
    if (objectSelector) objectSelector->SelectObject(name);
  }
}

const ServerControl::ServerInfoObject* ObjectInfoPanelController::FindObject(const std::string& name) {
  auto* catalogue = ServerControl::ServerInfoController::Instance();
  if (!catalogue) return nullptr;
  const std::string wanted = TrimSpaces(name);
  for (const ServerControl::ServerInfoObject& record : catalogue->ObjectsInfoList())
    if (TrimSpaces(record.defaultName) == wanted || (record.name() && TrimSpaces(*record.name()) == wanted))
      return &record;
  return nullptr;
}

void ObjectInfoPanelController::OnCanvasClosed() {
  canvasClosed_.Reset();
  DisableCurrentSelection();
  if (panelView) panelView->HidePreview();
  UnselectObject();
}

void ObjectInfoPanelController::ClosePanel() {
  DisableCurrentSelection();
  if (panelView) panelView->HidePreview();
  UnselectObject();
  if (objectInfoPanel) objectInfoPanel->CloseView();
  if (selection) selection->onClosePanel.Raise();
}

void ObjectInfoPanelController::UnselectObject() {
  if (objectSelector) objectSelector->UnselectObject();
}

}  // namespace ObjectInfoPanel
