#pragma once
// A draw list with one draw of every kind the renderer makes (stars, the globe, lit, unlit,
// line and see-through meshes, glows, pictures and text in space and on the interface). Drawn
// once into the back buffer while nothing else is drawn, and never shown, it has the GL driver
// build the code of each shader program in each state before a scene needs it.

#include <string>

#include "engine/render/DrawList.h"

namespace backend {

// `picture` and `nightPicture` stand for the pictures scenes draw (empty: the white texture),
// `glyph` for their text.
engine::DrawList WarmUpList(int width, int height, const std::string& picture, const std::string& nightPicture,
                            const engine::DrawGlyph& glyph);

}  // namespace backend
