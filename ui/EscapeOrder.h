#pragma once
// The panels and pop-ups open now, in the order they opened: Escape closes the last one first,
// and asks to quit only when none is open.

#include "engine/Component.h"

namespace EscapeOrder {

// Puts the component last (the top-most); opening it again moves it there.
void Opened(engine::Component& component);
void Closed(const engine::Component& component);
bool IsOpen(const engine::Component& component);
// Whether the component is the top-most open one.
bool IsLast(const engine::Component& component);

}  // namespace EscapeOrder
