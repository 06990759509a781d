// The bidirectional path every label takes, on arbitrary UTF-8: the input's parts go through
// FriBidi one after another, twice, so damage one call leaves behind shows in the next; every
// place found lies inside the display form.

#include <cstdlib>

#include "engine/Bidi.h"
#include "engine/Culture.h"
#include "engine/text/TextShaper.h"
#include "fuzz/FuzzRun.h"

namespace {

void Walk(const std::string& text) {
  using engine::Bidi::Direction;
  for (Direction base : {Direction::Auto, Direction::LeftToRight, Direction::RightToLeft})
    engine::Bidi::ToVisual(text, base);
  const std::string line = text.substr(0, text.find('\n'));
  const std::size_t shown = engine::DecodeUtf8(engine::Bidi::ForDisplay(line)).size();
  const std::vector<engine::Bidi::DisplayPlace> places = engine::Bidi::DisplayPlaces(line);
  if (places.size() != engine::DecodeUtf8(line).size()) std::abort();
  for (const engine::Bidi::DisplayPlace& place : places)
    if (place.index < 0 || static_cast<std::size_t>(place.index) > shown) std::abort();
  engine::Bidi::ShapeArabic(text, true, true);
  const std::u32string paragraph = engine::DecodeUtf8(line);
  const std::vector<int> levels = engine::Bidi::Levels(paragraph);
  engine::Bidi::DisplayRuns(levels, 0, static_cast<int>(levels.size()));
  engine::TextShaper::Shared().Layout({engine::Bidi::ForDisplay(text), "", 14, 200, 1, true});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = fuzz::Split(data, size, 4, false);
  for (int round = 0; round < 2; ++round)
    for (const std::string& part : parts) Walk(part);
  return 0;
}
