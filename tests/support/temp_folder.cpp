/*
 * Makes a scratch folder with a random name under the system's temporary folder and removes it,
 * with everything in it, on destruction. Two helpers read a file's bytes whole or replace them.
 * Failures are reported as GoogleTest failures, not as exceptions.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace myrtavo::test {

TempFolder::TempFolder(const std::string& prefix) {
    std::random_device entropy;
    // Two 32-bit draws are combined into the 64-bit seed.
    std::mt19937_64 random((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            base / (prefix + "-" + std::to_string(random() % 1'000'000'000'000ull));
        std::error_code error;
        // create_directory makes only a new folder, so a name already in use is skipped and
        // another random name is tried, up to 100 times.
        if (std::filesystem::create_directory(candidate, error)) {  // false when it exists
            path_ = candidate;
            return;
        }
    }
    // When every attempt fails, path_ stays empty, and the destructor takes that to mean there is
    // nothing to remove.
    ADD_FAILURE() << "cannot create a temporary folder under " << base;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) ADD_FAILURE() << "cannot write " << file;
}

}  // namespace myrtavo::test
