#pragma once
// A fresh engine run per input over one temporary folder: the resource root, the shipped data
// folder and the data folder live below it, so a target writes its input where a file is read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class FuzzRun {
 public:
  FuzzRun();   // starts a run with empty folders
  ~FuzzRun();  // removes the folders
  FuzzRun(const FuzzRun&) = delete;
  FuzzRun& operator=(const FuzzRun&) = delete;

  // Writes a file below the resource root, the shipped data folder or the data folder.
  void WriteResource(const std::string& relative, std::string_view content) const;
  void WriteStreaming(const std::string& relative, std::string_view content) const;
  void WriteData(const std::string& relative, std::string_view content) const;
  void RemoveResource(const std::string& relative) const;
  const std::filesystem::path& DataDir() const { return data_; }
  // Starts the engine on the folders (again, after writing), ended at exit; Steps runs frames.
  void Start(const std::string& language = "English");
  void Steps(int frames);

 private:
  std::filesystem::path root_, resources_, streaming_, data_;
};

// The input cut at NUL bytes into at most `count` parts (the last takes the rest); with
// `exactly`, missing parts are empty.
std::vector<std::string> Split(const std::uint8_t* data, std::size_t size, std::size_t count, bool exactly = true);

}  // namespace fuzz
