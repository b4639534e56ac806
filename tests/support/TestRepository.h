// A git repository in a test's folder, made and committed to by the real
// `git` binary, hermetic: no system or user configuration is read, and
// every commit has the author and date it is given, so blame's answers
// are the same on every machine.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace torvel::test {

class TestRepository {
public:
    // Runs `git init` in `folder`.
    explicit TestRepository(std::filesystem::path folder);

    // Commits every change of the working tree (added, changed, removed),
    // by `author` ("Ann Smith") at `date` ("2026-12-01T10:00:00+01:00").
    void commitAll(std::string_view author, std::string_view date, std::string_view subject) const;
    // Runs git with `arguments` in the folder; its standard output. A
    // failure fails the test.
    std::string git(const std::vector<std::string>& arguments, std::string_view date = {}) const;

private:
    std::filesystem::path folder_;
};

// The command line of `git` with `arguments` in `folder` under the hermetic
// environment, for a test that feeds it standard input (git fast-import).
std::string hermeticGitCommand(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                               std::string_view date = {});

}  // namespace torvel::test
