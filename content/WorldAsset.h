#pragma once
// The world's shipped data (assets/world/countries.bin, made by tools/world): every country's
// shape on the sphere, its border lines, its label point and size and its flag's place in the
// flag atlas, and the oceans and seas with their names in each language.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace WorldData {

struct CountryShape {
  std::string iso2;
  std::string defaultName;
  float labelLatitude = 0, labelLongitude = 0;
  float labelSize = 0;  // a fraction of the globe's radius
  float area = 0;       // km²
  engine::Rect flagRect;  // pixels of the flag atlas
  std::vector<engine::Vector2> points;   // latitude, longitude in degrees
  std::vector<std::uint32_t> triangles;  // three indices into points per triangle
  std::vector<std::vector<std::uint32_t>> borders;  // polylines through points

  bool HasShape() const { return !triangles.empty(); }
};

struct WaterName {
  enum class Kind { Ocean, Sea };
  Kind kind = Kind::Sea;
  float labelSize = 0;
  std::vector<engine::Vector2> places;  // latitude, longitude of each label
  std::vector<std::pair<std::string, std::string>> names;  // language code, name
};

struct WorldAsset {
  static constexpr const char* PATH = "world/countries.bin";  // under the assets folder

  std::string flagAtlas;  // a picture under the assets folder
  std::vector<CountryShape> countries;
  std::vector<WaterName> waters;

  // The asset read from a file; nothing (logged) when it is missing or broken.
  static std::optional<WorldAsset> Load(const std::filesystem::path& file);
  // The asset from its bytes; throws std::runtime_error naming what is broken.
  static WorldAsset Parse(const std::string& bytes);
};

// The point at a latitude and longitude (degrees) on a sphere about the origin, as the Earth's
// texture maps them: longitude 0 towards −z, east towards +x, north +y.
engine::Vector3 SurfacePoint(float latitude, float longitude, float radius);

}  // namespace WorldData
