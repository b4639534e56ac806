// A fresh temporary folder per test, removed afterwards, with helpers to
// write and read files byte for byte.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace torvel::test {

class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;
    bool exists(std::string_view name) const;
    // Names of everything in the folder, sorted.
    std::string listing() const;

private:
    std::filesystem::path path_;
};

}  // namespace torvel::test
