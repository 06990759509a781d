#pragma once
// What the object panels open and close, told to the scene's listeners: one per scene, handed
// to its object panels by the scene builder.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace ObjectInfoPanel {

class PanelSelection : public engine::Component {
 public:
  // A panel opens for this name: a tapped object's name or a search result's default name.
  engine::Event<const std::string&> onShowPanel;
  // A panel has been closed.
  engine::Event<> onClosePanel;
};

}  // namespace ObjectInfoPanel
