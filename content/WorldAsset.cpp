#include "content/WorldAsset.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"

namespace WorldData {
namespace {

constexpr std::uint32_t VERSION = 1;

// Reads the little-endian fields of the file, refusing to run past its end.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}

  template <class T>
  T Read() {
    T value;
    Need(sizeof(T));
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }
  std::string String() {
    const auto length = Read<std::uint16_t>();
    Need(length);
    std::string s = bytes_.substr(at_, length);
    at_ += length;
    return s;
  }
  template <class T>
  std::vector<T> Array(std::uint64_t count) {
    // NOTE: a count read from the file is at most 2³² × 2, so its size in bytes fits 64 bits.
    const std::uint64_t size = count * sizeof(T);
    Need(size);
    std::vector<T> values(count);
    if (count) std::memcpy(values.data(), bytes_.data() + at_, size);
    at_ += size;
    return values;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  void Need(std::uint64_t n) const {
    if (bytes_.size() - at_ < n) throw std::runtime_error("ends early at byte " + std::to_string(at_));
  }
  const std::string& bytes_;
  std::size_t at_ = 0;
};

CountryShape ReadCountry(Reader& in, float flagWidth, float flagHeight) {
  CountryShape c;
  c.iso2 = in.String();
  c.defaultName = in.String();
  c.labelLatitude = in.Read<float>();
  c.labelLongitude = in.Read<float>();
  c.labelSize = in.Read<float>();
  c.area = in.Read<float>();
  const float x = in.Read<std::uint16_t>(), y = in.Read<std::uint16_t>();
  c.flagRect = {x, y, flagWidth, flagHeight};
  const auto pointCount = in.Read<std::uint32_t>();
  const std::vector<float> coordinates = in.Array<float>(std::uint64_t{pointCount} * 2);
  c.points.reserve(pointCount);
  for (std::uint32_t i = 0; i < pointCount; ++i) c.points.emplace_back(coordinates[2 * i], coordinates[2 * i + 1]);
  c.triangles = in.Array<std::uint32_t>(in.Read<std::uint32_t>());
  if (c.triangles.size() % 3 != 0) throw std::runtime_error(c.defaultName + ": a triangle is incomplete");
  for (std::uint32_t index : c.triangles)
    if (index >= pointCount) throw std::runtime_error(c.defaultName + ": a triangle points past the shape");
  const auto lineCount = in.Read<std::uint32_t>();
  for (std::uint32_t l = 0; l < lineCount; ++l) {
    c.borders.push_back(in.Array<std::uint32_t>(in.Read<std::uint32_t>()));
    for (std::uint32_t index : c.borders.back())
      if (index >= pointCount) throw std::runtime_error(c.defaultName + ": a border points past the shape");
  }
  return c;
}

WaterName ReadWater(Reader& in) {
  WaterName w;
  w.kind = in.Read<std::uint8_t>() == 0 ? WaterName::Kind::Ocean : WaterName::Kind::Sea;
  w.labelSize = in.Read<float>();
  const auto places = in.Read<std::uint8_t>();
  for (int i = 0; i < places; ++i) {
    const float lat = in.Read<float>();
    w.places.emplace_back(lat, in.Read<float>());
  }
  const auto names = in.Read<std::uint8_t>();
  for (int i = 0; i < names; ++i) {
    std::string code = in.String();
    w.names.emplace_back(std::move(code), in.String());
  }
  return w;
}

}  // namespace

WorldAsset WorldAsset::Parse(const std::string& bytes) {
  Reader in(bytes);
  if (bytes.size() < 4 || bytes.compare(0, 4, "TWLD") != 0) throw std::runtime_error("not a world asset");
  in.Read<std::uint32_t>();
  if (const auto version = in.Read<std::uint32_t>(); version != VERSION)
    throw std::runtime_error("version " + std::to_string(version) + " is not " + std::to_string(VERSION));
  WorldAsset asset;
  asset.flagAtlas = in.String();
  const float flagWidth = in.Read<std::uint16_t>(), flagHeight = in.Read<std::uint16_t>();
  const auto countries = in.Read<std::uint32_t>();
  for (std::uint32_t i = 0; i < countries; ++i) asset.countries.push_back(ReadCountry(in, flagWidth, flagHeight));
  const auto waters = in.Read<std::uint32_t>();
  for (std::uint32_t i = 0; i < waters; ++i) asset.waters.push_back(ReadWater(in));
  if (!in.AtEnd()) throw std::runtime_error("has bytes after its end");
  return asset;
}

std::optional<WorldAsset> WorldAsset::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Error("The world asset cannot be read: " + file.string());
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  try {
    return Parse(bytes.str());
  } catch (const std::exception& e) {
    engine::Log::Error("The world asset " + file.string() + " is broken: " + e.what());
    return std::nullopt;
  }
}

engine::Vector3 SurfacePoint(float latitude, float longitude, float radius) {
  const float lat = glm::radians(latitude), lon = glm::radians(longitude);
  return engine::Vector3(std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon)) * radius;
}

}  // namespace WorldData
