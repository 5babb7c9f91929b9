/*
 * Gives a test a scratch directory bound to a scope; paths obtained from it are of use only while
 * the object lives.
 */
#pragma once
#include <filesystem>
#include <random>
#include <string>

// A fresh folder under the system temp folder, removed again with the object.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("wimsels_test_" + std::to_string(rd()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error code remove_all reports a failed deletion there and does not throw out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // Two copies would share one folder, and the first to go would delete it under the other.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Builds the path only; no file is created.
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
