#pragma once
// Where each sight, animal, people and plant stands on the globe and how it looks, as the
// placement asset (assets/world/objects.json, made by the content tool) gives it.

#include <string>
#include <vector>

#include "engine/Math.h"

struct GlobeObjectPlacement {
  static constexpr const char* PATH = "world/objects.json";  // under the assets folder

  std::string defaultName;
  std::string kind;   // "sight", "animal", "people" or "plant"
  float latitude = 0, longitude = 0;  // degrees, where the object is
  std::string icon;   // the badge picture under the assets folder
  std::string model;  // a simple shape ("tower", "pyramid", …) or empty
  engine::Vector3 direction{0, 0, -1};  // from the globe's centre to where it stands (spread)

  // The placements of an asset text; an entry that is not an object, lacks a default name or a
  // known kind, or holds a member of another type is skipped with a warning naming its place; a
  // text that is not the asset gives none (logged).
  static std::vector<GlobeObjectPlacement> Parse(const std::string& text);
  // The shipped asset's placements (beside the resource root); none, logged, when it is missing.
  static std::vector<GlobeObjectPlacement> ReadShipped();
  // Moves objects apart on the sphere until no two stand closer than `minDegrees`, none
  // further than `maxShiftDegrees` from its own place.
  static void Spread(std::vector<GlobeObjectPlacement>& placements, float minDegrees, float maxShiftDegrees);
};

// The unit vector towards a latitude and longitude (degrees), as the Earth's texture maps them:
// longitude 0 towards −z, east towards +x, north +y.
engine::Vector3 SurfaceDirection(float latitude, float longitude);
