/*
 * Builds one shell command line per git call, runs it through popen and returns what it printed.
 * The constructor runs git init in the folder, which must already exist because git -C changes
 * into it first.
 */
#include "TestRepository.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>

namespace torvel::test {

namespace {

// Within single quotes the shell takes everything literally but the quote itself, so each one
// closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string shellQuoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

}  // namespace

std::string hermeticGitCommand(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                               std::string_view date) {
    // HOME and XDG_CONFIG_HOME away from the user's files, no system file.
    std::string command = "env HOME=" + shellQuoted(folder.string()) + " XDG_CONFIG_HOME=" + shellQuoted(folder.string()) +
                          " GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null GIT_TERMINAL_PROMPT=0"
                          " GIT_COMMITTER_NAME=Tester GIT_COMMITTER_EMAIL=tester@example.org";
    // Both dates are set because a commit's hash covers the committer's as well as the author's.
    if (!date.empty())
        command += " GIT_AUTHOR_DATE=" + shellQuoted(date) + " GIT_COMMITTER_DATE=" + shellQuoted(date);
    command += " git -C " + shellQuoted(folder.string()) +
               " -c user.name=Tester -c user.email=tester@example.org -c init.defaultBranch=main"
               " -c core.autocrlf=false -c commit.gpgsign=false";
    for (const std::string& argument : arguments) command += " " + shellQuoted(argument);
    return command;
}

TestRepository::TestRepository(std::filesystem::path folder) : folder_(std::move(folder)) { git({"init", "-q"}); }

void TestRepository::commitAll(std::string_view author, std::string_view date, std::string_view subject) const {
    git({"add", "-A"});
    // "Ann Smith" becomes Ann.Smith, the part before the at sign.
    std::string email(author);
    for (char& c : email)
        if (c == ' ') c = '.';
    // Without --allow-empty git refuses a commit that changes nothing, and git() would throw.
    git({"commit", "-q", "--allow-empty", "-m", std::string(subject),
         "--author=" + std::string(author) + " <" + email + "@example.org>"},
        date);
}

std::string TestRepository::git(const std::vector<std::string>& arguments, std::string_view date) const {
    // Error output joins the result, so the exception below can quote git's own message; on
    // success, warnings are returned too.
    const std::string command = hermeticGitCommand(folder_, arguments, date) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run git");
    std::string out;
    std::array<char, 4096> buffer;
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), got);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("git failed: " + command + "\n" + out);
    return out;
}

}  // namespace torvel::test
