// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>

namespace myrtavo::test {

class TempFolder {
  public:
    // Creates <temp>/<prefix>-<random>; a test failure when no folder can be created.
    explicit TempFolder(const std::string& prefix = "myrtavo");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Every byte of a file, or "" when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);

// Replaces the file with exactly these bytes.
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace myrtavo::test
