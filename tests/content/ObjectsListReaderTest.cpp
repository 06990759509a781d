// A list read while the parser walks the text reads what a walk of the whole document read:
// repeated members, member order, nesting and the refusals that only the end of the text decides.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "content/ServerInfoObject.h"
#include "engine/Log.h"

namespace {

using ServerControl::ParseObjectsList;

std::string Text(const std::optional<std::string>& text) { return text ? *text : "~"; }

// The records as "default|name|description|category|lat,lon|[size,width,height,url]...|size,url",
// or the refusal, then the keys of the out-of-range log lines in their order.
std::string Summary(const std::string& text) {
  std::ostringstream out;
  engine::LogCapture logs;
  try {
    for (const ServerControl::ServerInfoObject& r : ParseObjectsList(text)) {
      out << r.defaultName << "|" << Text(r.name()) << "|" << Text(r.description()) << "|" << r.categoryId << "|"
          << r.coordinates.first << "," << r.coordinates.second << "|";
      for (const auto& i : r.imageInfos) out << "[" << i.size << "," << i.width << "," << i.height << "," << i.url << "]";
      out << "|" << r.modelInfo.size << "," << r.modelInfo.url << "\n";
    }
  } catch (const std::invalid_argument& error) {
    out << "refused: " << error.what() << "\n";
  }
  for (const engine::LogEntry& entry : logs.Entries()) {
    if (entry.level != engine::LogLevel::Warning) continue;
    const std::size_t from = entry.text.find('"') + 1;
    out << "out of range " << entry.text.substr(from, entry.text.find('"', from) - from) << "\n";
  }
  return out.str();
}

TEST(ObjectsListReaderTest, ReadsWhatTheWholeDocumentSays) {
  const std::string deep64 = std::string(61, '[') + std::string(61, ']'), deep65 = "[" + deep64 + "]";
  struct Case {
    const char* what;
    std::string text, expected;
  };
  const Case cases[] = {
      {"the last of repeated members counts",
       R"({"items":[{"default_name":null,"name":"x","default_name":"A","name":null,"":{"lat":1,"lat":"2"},)"
       R"("images":[{"size":1}],"images":[{"size":2,"size":"3"}],"model":{"size":4},"model":5}]})",
       "A|~|~||2,0|[3,0,0,]|0,\n"},
      {"a repeated list replaces the first, faults and all",
       R"({"items":[{"name":"no id"},{"default_name":"A","":{"lat":1e300}}],"items":[{"default_name":"B"}]})",
       "B|~|~||0,0||0,\n"},
      {"only the top level's items are the list",
       R"({"x":{"items":[{"default_name":"A"}]},"items":[{"default_name":"B","items":[{"default_name":"C"}]}]})",
       "B|~|~||0,0||0,\n"},
      {"a text that is not a string reads as compact JSON",
       R"({"items":[{"default_name":7,"name":{"b":[1,2.5,true],"a":null,"b":0},"description":false,)"
       R"("category":-1.5e3,"images":[{"url":[1,{}]},3],"model":{"url":{"k":"v"}}}]})",
       "7|{\"a\":null,\"b\":0}|false|-1500.0|0,0|[0,0,0,[1,{}]][0,0,0,]|0,{\"k\":\"v\"}\n"},
      {"out-of-range numbers are logged in field order, whatever the text's order",
       R"({"items":[{"model":{"size":1e20},"images":[{"height":1e20,"size":1e20}],"":{"lon":1e300,"lat":1e300},)"
       R"("default_name":"A"}]})",
       "A|~|~||0,0|[0,0,0,]|0,\nout of range lat\nout of range lon\nout of range size\nout of range height\nout of range size\n"},
      {"a text that proves not to be JSON logs nothing", R"({"items":[{"default_name":"A","":{"lat":1e300}}]} x)",
       "refused: the list is not JSON (or nested too deep)\n"},
      {"after a bad item nothing is read",
       R"({"items":[{"default_name":"A","":{"lat":1e300}},{"default_name":"A","":{"lon":1e300}},)"
       R"({"default_name":"C","":{"lat":1e300}},5]})",
       "refused: two items share the default_name \"A\"\nout of range lat\nout of range lon\n"},
      {"an item that is not an object has no default name", R"({"items":[[{"default_name":"A"}]]})",
       "refused: an item has no default_name\n"},
      {"nesting up to the bound", R"({"items":[{"default_name":"A","name":)" + deep64 + "}]}",
       "A|" + deep64 + "|~||0,0||0,\n"},
      {"nesting past the bound", R"({"items":[{"default_name":"A","name":)" + deep65 + "}]}",
       "refused: the list is not JSON (or nested too deep)\n"},
      {"texts lose their control characters and are cut to what a panel shows",
       R"({"items":[{"default_name":"A\u001b[31m","name":")" + std::string(300, 'n') + R"(","description":"a\r\nb\u0007"}]})",
       "A[31m|" + std::string(200, 'n') + "|a\nb||0,0||0,\n"},
      {"the bound counts what follows a zero byte", std::string("{}\0", 3) + std::string(65, '['),
       "refused: the list is not JSON (or nested too deep)\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Summary(c.text), c.expected) << c.what;
}

}  // namespace
