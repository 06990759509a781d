#pragma once
// Pictures a scene will draw soon (the next scene's, asked for while the current one waits):
// the backend decodes them ahead, off the main thread, so that their first frame does not wait.

#include <string>
#include <vector>

namespace engine::PicturePreloads {

// Adds pictures under the assets folder ("world/earth_day.jpg") to those to load ahead.
void Request(const std::vector<std::string>& paths);
// The pictures asked for since the last call (the backend takes them each frame).
std::vector<std::string> Take();

}  // namespace engine::PicturePreloads
