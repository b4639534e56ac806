/*
 * Makes a uniquely named directory under the system's temporary path and works on files in it by
 * name. A failed constructor, write or read throws, so a test stops at the broken step.
 */
#include "TestFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <stdlib.h>

namespace torvel::test {

TestFolder::TestFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable string, which holds the real
    // path only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "torvel-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TestFolder::~TestFolder() {
    std::error_code ec;
    // Give back write permission that a test took away, so removal works.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    // The walk above does not visit the root itself, whose entries cannot be removed without write
    // permission on it.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void TestFolder::write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write test file");
}

std::string TestFolder::read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read test file " + std::string(name));
    std::ostringstream buffer;
    // An empty file inserts nothing and sets buffer's failbit; str() still returns an empty
    // string.
    buffer << in.rdbuf();
    return buffer.str();
}

bool TestFolder::exists(std::string_view name) const {
    return std::filesystem::exists(path_ / name);
}

std::string TestFolder::listing() const {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order; sorted, files b and a list as "a b".
    std::sort(names.begin(), names.end());
    std::string text;
    for (auto& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
}

}  // namespace torvel::test
