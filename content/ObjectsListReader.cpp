#include "content/ObjectsListReader.h"

#include <charconv>
#include <stdexcept>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/OutsideText.h"

namespace ServerControl {
namespace {

using nlohmann::json;

constexpr const char* NO_DEFAULT_NAME = "an item has no default_name";
// What a panel or a label can show of a text; longer is cut where it is read.
constexpr std::size_t SHORT_TEXT_CHARACTERS = 200, DESCRIPTION_CHARACTERS = 10000, URL_CHARACTERS = 2000;

// The members read, as views: a key is compared by its length first.
constexpr std::string_view ITEMS = "items", DEFAULT_NAME = ServerInfoObject::DEFAULT_NAME, NAME = ServerInfoObject::NAME,
                           DESCRIPTION = ServerInfoObject::DESCRIPTION, CATEGORY = ServerInfoObject::CATEGORY,
                           COORDINATES = ServerInfoObject::COORDINATES, IMAGES = ServerInfoObject::IMAGES,
                           MODEL = ServerInfoObject::MODEL, LATITUDE = ServerInfoObject::LATITUDE,
                           LONGITUDE = ServerInfoObject::LONGITUDE, SIZE = "size", WIDTH = "width", HEIGHT = "height",
                           URL = "url";

// A string holding a number (a point as decimal separator).
std::optional<double> NumberIn(const std::string& text) {
  double number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec == std::errc()) return number;
  return std::nullopt;
}

}  // namespace

ObjectsDictionary ObjectsListReader::Read(std::string_view text) {
  ObjectsListReader reader;
  // NOTE: the parser takes a zero byte for the end of the text; the nesting bound counts what
  // follows it too, as for a document.
  const bool zeroByte = text.find('\0') != std::string_view::npos;
  if (!json::sax_parse(text.begin(), text.end(), &reader) ||
      (zeroByte && engine::Json::NestsDeeperThan(text, engine::Json::MAX_DEPTH)))
    throw std::invalid_argument("the list is not JSON (or nested too deep)");
  for (const auto& [key, number] : reader.outOfRange_)
    engine::Log::Warning(std::string("geo-object list: \"") + key + "\" out of range: " + std::to_string(number));
  if (reader.failure_) throw std::invalid_argument(*reader.failure_);
  return std::move(reader.list_);
}

// The slot of the value that starts now: an element of the array walked, or what the last key
// named; the value's container slots start afresh, as a later repeated member replaces the first.
ObjectsListReader::Slot ObjectsListReader::TakeSlot() {
  Slot slot = slot_;
  slot_ = Slot::Skip;
  if (!places_.empty() && places_.back() == Place::Items) slot = Slot::Item;
  if (!places_.empty() && places_.back() == Place::Images) slot = Slot::Image;
  switch (slot) {
    case Slot::Items:
      list_ = ObjectsDictionary();
      failure_.reset();
      outOfRange_.clear();
      break;
    case Slot::Item:
      item_.defaultName.reset();
      item_.name.reset();
      item_.description.reset();
      item_.category.reset();
      item_.latitude.reset();
      item_.longitude.reset();
      item_.images.clear();
      item_.modelSize.reset();
      item_.modelUrl.reset();
      break;
    case Slot::Coordinates:
      item_.latitude.reset();
      item_.longitude.reset();
      break;
    case Slot::Images:
      item_.images.clear();
      break;
    case Slot::Image:
      item_.images.emplace_back();
      break;
    case Slot::Model:
      item_.modelSize.reset();
      item_.modelUrl.reset();
      break;
    default:
      break;
  }
  return slot;
}

// Null, a boolean or a number.
void ObjectsListReader::Scalar(const json& value) {
  if (skipDepth_ > 0) return;
  if (!captureStack_.empty()) return CaptureValue(value);
  switch (TakeSlot()) {
    case Slot::Text:
      if (value.is_null())
        text_->reset();
      else
        *text_ = value.dump();
      break;
    case Slot::Number:
      if (value.is_number())
        *number_ = value.get<double>();
      else
        number_->reset();
      break;
    case Slot::Item:
      Fail(NO_DEFAULT_NAME);
      break;
    default:
      break;
  }
}

bool ObjectsListReader::null() {
  Scalar(json());
  return true;
}

bool ObjectsListReader::boolean(bool value) {
  Scalar(json(value));
  return true;
}

bool ObjectsListReader::number_integer(std::int64_t value) {
  Scalar(json(value));
  return true;
}

bool ObjectsListReader::number_unsigned(std::uint64_t value) {
  Scalar(json(value));
  return true;
}

bool ObjectsListReader::number_float(double value, const std::string&) {
  Scalar(json(value));
  return true;
}

bool ObjectsListReader::string(std::string& value) {
  if (skipDepth_ > 0) return true;
  if (!captureStack_.empty()) {
    CaptureValue(json(value));
    return true;
  }
  switch (TakeSlot()) {
    case Slot::Text:
      *text_ = engine::OutsideText::Clean(value, textLimit_);
      break;
    case Slot::Number:
      *number_ = NumberIn(value);
      break;
    case Slot::Item:
      Fail(NO_DEFAULT_NAME);
      break;
    default:
      break;
  }
  return true;
}

bool ObjectsListReader::binary(json::binary_t&) { return true; }

bool ObjectsListReader::key(std::string& name) {
  if (skipDepth_ > 0) return true;
  if (!captureStack_.empty()) {
    captureKey_ = name;
    return true;
  }
  slot_ = Slot::Skip;
  const std::string_view member = name;
  auto text = [&](std::string_view key, std::optional<std::string>& into, std::size_t limit = SHORT_TEXT_CHARACTERS) {
    if (member != key) return false;
    slot_ = Slot::Text;
    text_ = &into;
    textLimit_ = limit;
    return true;
  };
  auto number = [&](std::string_view key, std::optional<double>& into) {
    if (member != key) return false;
    slot_ = Slot::Number;
    number_ = &into;
    return true;
  };
  auto open = [&](std::string_view key, Slot slot) {
    if (member != key) return false;
    slot_ = slot;
    return true;
  };
  switch (places_.back()) {
    case Place::Root:
      open(ITEMS, Slot::Items);
      break;
    case Place::Item:
      text(DEFAULT_NAME, item_.defaultName) || text(NAME, item_.name) || text(DESCRIPTION, item_.description, DESCRIPTION_CHARACTERS) ||
          text(CATEGORY, item_.category) || open(COORDINATES, Slot::Coordinates) || open(IMAGES, Slot::Images) ||
          open(MODEL, Slot::Model);
      break;
    case Place::Coordinates:
      number(LATITUDE, item_.latitude) || number(LONGITUDE, item_.longitude);
      break;
    case Place::Image: {
      PendingImage& image = item_.images.back();
      number(SIZE, image.size) || number(WIDTH, image.width) || number(HEIGHT, image.height) || text(URL, image.url, URL_CHARACTERS);
      break;
    }
    case Place::Model:
      number(SIZE, item_.modelSize) || text(URL, item_.modelUrl, URL_CHARACTERS);
      break;
    default:
      break;
  }
  return true;
}

bool ObjectsListReader::start_object(std::size_t) { return Open(true); }
bool ObjectsListReader::start_array(std::size_t) { return Open(false); }
bool ObjectsListReader::end_object() { return Close(); }
bool ObjectsListReader::end_array() { return Close(); }

bool ObjectsListReader::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

bool ObjectsListReader::Open(bool object) {
  if (++depth_ > engine::Json::MAX_DEPTH) return false;
  if (skipDepth_ > 0) {
    ++skipDepth_;
    return true;
  }
  if (!captureStack_.empty()) {
    CaptureValue(object ? json::object() : json::array());
    return true;
  }
  const Slot slot = TakeSlot();
  if (slot == Slot::Text) {
    captured_ = object ? json::object() : json::array();
    captureStack_.push_back(&captured_);
    return true;
  }
  if (slot == Slot::Item && !object) Fail(NO_DEFAULT_NAME);
  if (slot == Slot::Number) number_->reset();
  std::optional<Place> place;
  if (object) {
    if (slot == Slot::Document) place = Place::Root;
    if (slot == Slot::Item) place = Place::Item;
    if (slot == Slot::Coordinates) place = Place::Coordinates;
    if (slot == Slot::Image) place = Place::Image;
    if (slot == Slot::Model) place = Place::Model;
  } else {
    if (slot == Slot::Items) place = Place::Items;
    if (slot == Slot::Images) place = Place::Images;
  }
  if (place)
    places_.push_back(*place);
  else
    skipDepth_ = 1;
  return true;
}

bool ObjectsListReader::Close() {
  --depth_;
  if (skipDepth_ > 0) {
    --skipDepth_;
    return true;
  }
  if (!captureStack_.empty()) {
    captureStack_.pop_back();
    if (captureStack_.empty()) *text_ = engine::OutsideText::Clean(captured_.dump(), textLimit_);
    return true;
  }
  const Place place = places_.back();
  places_.pop_back();
  if (place == Place::Item) FinishItem();
  return true;
}

// Into the value being built: an element of its array, or the member the last key names.
void ObjectsListReader::CaptureValue(json value) {
  json& parent = *captureStack_.back();
  json* placed = nullptr;
  if (parent.is_array()) {
    parent.push_back(std::move(value));
    placed = &parent.back();
  } else {
    placed = &parent[captureKey_];
    *placed = std::move(value);
  }
  if (placed->is_structured()) captureStack_.push_back(placed);
}

void ObjectsListReader::Fail(std::string reason) {
  if (!failure_) failure_ = std::move(reason);
}

// A number converted with the check; a missing one gives 0, one out of range 0 and a log line.
template <class T>
T ObjectsListReader::Checked(const std::optional<double>& number, const char* key, std::optional<T> (*convert)(double)) {
  if (!number) return 0;
  if (const std::optional<T> converted = convert(*number)) return *converted;
  outOfRange_.emplace_back(key, *number);
  return 0;
}

// The item as a record, converted in the order of its fields; after a bad item none counts.
void ObjectsListReader::FinishItem() {
  if (failure_) return;
  if (!item_.defaultName) return Fail(NO_DEFAULT_NAME);
  ServerInfoObject record;
  record.defaultName = std::move(*item_.defaultName);
  record.UpdateName(std::move(item_.name));
  record.UpdateDescription(std::move(item_.description));
  record.categoryId = std::move(item_.category).value_or("");
  const auto latitude = Checked(item_.latitude, ServerInfoObject::LATITUDE, &engine::Json::ToFloat);
  record.coordinates = {latitude, Checked(item_.longitude, ServerInfoObject::LONGITUDE, &engine::Json::ToFloat)};
  record.imageInfos.reserve(item_.images.size());
  for (PendingImage& image : item_.images) {
    const auto size = Checked(image.size, SIZE.data(), &engine::Json::ToInt32);
    const auto width = Checked(image.width, WIDTH.data(), &engine::Json::ToInt32);
    const auto height = Checked(image.height, HEIGHT.data(), &engine::Json::ToInt32);
    record.imageInfos.push_back({size, width, height, std::move(image.url).value_or("")});
  }
  record.modelInfo = {Checked(item_.modelSize, SIZE.data(), &engine::Json::ToInt32), std::move(item_.modelUrl).value_or("")};
  if (list_.Contains(record.defaultName))
    return Fail("two items share the default_name \"" + record.defaultName + "\"");
  list_.Add(std::move(record));
}

}  // namespace ServerControl
