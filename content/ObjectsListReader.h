#pragma once
// Reads a geo-object list into records while the JSON parser walks the text, with no document in
// between; it reads exactly what a document walk would (the last of repeated members counts, a
// non-text value where a text belongs reads as its compact JSON).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ServerInfoObject.h"

namespace ServerControl {

class ObjectsListReader {
 public:
  // The list, as ParseObjectsList describes it.
  static ObjectsDictionary Read(std::string_view text);

  // The parser's events (nlohmann's SAX interface); false stops the parse.
  bool null();
  bool boolean(bool value);
  bool number_integer(std::int64_t value);
  bool number_unsigned(std::uint64_t value);
  bool number_float(double value, const std::string& literal);
  bool string(std::string& value);
  bool binary(nlohmann::json::binary_t& value);
  bool start_object(std::size_t elements);
  bool key(std::string& name);
  bool end_object();
  bool start_array(std::size_t elements);
  bool end_array();
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error);

 private:
  // What the next value is read as.
  enum class Slot { Skip, Document, Items, Item, Coordinates, Images, Image, Model, Text, Number };
  // The containers walked into.
  enum class Place { Root, Items, Item, Coordinates, Images, Image, Model };

  struct PendingImage {
    std::optional<double> size, width, height;
    std::optional<std::string> url;
  };
  // One item's members as read, converted when the item ends.
  struct PendingItem {
    std::optional<std::string> defaultName, name, description, category;
    std::optional<double> latitude, longitude;
    std::vector<PendingImage> images;
    std::optional<double> modelSize;
    std::optional<std::string> modelUrl;
  };

  Slot TakeSlot();
  void Scalar(const nlohmann::json& value);
  bool Open(bool object);
  bool Close();
  void Fail(std::string reason);
  void FinishItem();
  template <class T>
  T Checked(const std::optional<double>& number, const char* key, std::optional<T> (*convert)(double));
  void CaptureValue(nlohmann::json value);

  std::vector<Place> places_;
  Slot slot_ = Slot::Document;
  std::optional<std::string>* text_ = nullptr;
  std::size_t textLimit_ = 0;
  std::optional<double>* number_ = nullptr;
  int depth_ = 0;
  int skipDepth_ = 0;  // inside a container nothing reads
  // A non-text value where a text belongs, built as a document to be printed.
  nlohmann::json captured_;
  std::vector<nlohmann::json*> captureStack_;
  std::string captureKey_;

  PendingItem item_;
  ObjectsDictionary list_;
  std::optional<std::string> failure_;  // why the list is refused: its first bad item
  std::vector<std::pair<const char*, double>> outOfRange_;  // logged once the text proved to be JSON
};

}  // namespace ServerControl
