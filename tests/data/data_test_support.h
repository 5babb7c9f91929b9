#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/block_text.h"
#include "platform/error.h"

// A fresh empty folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() / ("wimsels_data_" + std::string(info->test_suite_name()) +
                                                      "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  // The folder with a trailing "/", as the data set takes it.
  std::string Folder() const { return path_.string() + "/"; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::shared_ptr<BlockReader> ReaderOf(const std::string& text) {
  return BlockReader::Create(TextLineSource::Create(text));
}

// Joins lines with CR LF, the way the stores write them.
inline std::string CrLf(const std::vector<std::string>& lines) { return JoinBlockLines(lines); }

// Expects fn to raise a GameError with exactly this message.
template <class Fn>
void ExpectGameError(Fn&& fn, const std::string& message) {
  try {
    fn();
    ADD_FAILURE() << "expected GameError \"" << message << "\"";
  } catch (const GameError& e) {
    EXPECT_EQ(e.what(), message);
  }
}
