// torvel git-setup: what a repository needs for git to merge and show its
// language files through torvel, added once. The driver's command names
// torvel as the shell finds it ("torvel") when the `torvel` on PATH is this
// very program, so the setting outlives an upgrade; otherwise (a build
// tree, a copy elsewhere) by its absolute path.
#include "cli/GitCommands.h"

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "platform/Files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace torvel::cli {

namespace fs = std::filesystem;

namespace {

struct GitRun {
    int status = -1;
    std::string out;
};

// Runs `git ARGUMENTS` in `folder` and collects its standard output; its
// standard error goes to ours.
GitRun runGit(const fs::path& folder, const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw Failure("git could not be run: " + platform::systemErrorText(errno));
    std::vector<std::string> all = {"git", "-C", folder.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw Failure("git could not be run: " + platform::systemErrorText(errno));
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execvp("git", argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    GitRun run;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        run.out.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (run.status == 127) throw Failure("git could not be run: is it installed?");
    while (!run.out.empty() && run.out.back() == '\n') run.out.pop_back();
    return run;
}

std::string shellQuoted(const std::string& text) {
    if (text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/._-+") == std::string::npos)
        return text;
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// How the driver names torvel: see the top of this file.
std::string torvelCommand() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return "torvel";
    if (const char* path = std::getenv("PATH")) {
        std::string_view rest = path;
        while (true) {
            const std::size_t colon = rest.find(':');
            const fs::path candidate = fs::path(rest.substr(0, colon)) / "torvel";
            if (!candidate.parent_path().empty() && candidate.is_absolute() && platform::isSameFile(candidate, self))
                return "torvel";
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return shellQuoted(self.string());
}

// Anchored to the folder ("/"), so that the text files of its subfolders
// (a CMakeLists.txt) are never merged as language files.
const std::vector<std::string> attributeLines = {
    "/*.txt merge=torvel diff=torvel",
    "/.*.record merge=torvel diff=torvel",
};

// Adds the lines `file` lacks; true when it wrote any.
bool addLines(const fs::path& file, const std::vector<std::string>& lines, std::ostream& out) {
    platform::FileContents contents = platform::readWholeFile(file);
    if (contents.status == platform::ReadStatus::Missing) contents.bytes.clear();
    else if (contents.status != platform::ReadStatus::Ok)
        throw Failure(file.string() + " cannot be read: " + platform::systemErrorText(contents.error));
    std::string text = contents.bytes;
    bool added = false;
    for (const std::string& line : lines) {
        const bool there = text.starts_with(line + "\n") || text.find("\n" + line + "\n") != std::string::npos ||
                           text == line || text.ends_with("\n" + line);
        if (there) continue;
        if (!text.empty() && !text.ends_with('\n')) text.push_back('\n');
        text += line + "\n";
        out << "added to " << shownFile(file.string()) << ": " << line << '\n';
        added = true;
    }
    if (added) {
        const platform::ReplaceResult result = platform::replaceFile(file, text);
        if (result.status != platform::ReplaceResult::Status::Ok)
            throw Failure(file.string() + " could not be written: " + platform::systemErrorText(result.error));
    }
    return added;
}

// Sets a repository-local setting unless it holds that value already.
bool setConfig(const fs::path& folder, const std::string& key, const std::string& value, std::ostream& out) {
    const GitRun now = runGit(folder, {"config", "--local", "--get", key});
    if (now.status == 0 && now.out == value) return false;
    if (runGit(folder, {"config", "--local", key, value}).status != 0)
        throw Failure("git could not set " + key + " in the repository of " + folder.string());
    out << "set " << key << " = " << shownFile(value) << '\n';
    return true;
}

}  // namespace

int runGitSetup(const fs::path& folder, const std::vector<std::string>& operands, std::ostream& out) {
    if (operands.size() > 1) throw Failure("git-setup takes one FOLDER at most (see 'torvel --help')");
    fs::path where = folder.empty() ? fs::path(".") : folder;
    if (!operands.empty()) where /= operands[0];
    std::error_code error;
    if (!fs::is_directory(where, error)) throw Failure(where.string() + " is not a folder");
    if (runGit(where, {"rev-parse", "--show-toplevel"}).status != 0)
        throw Failure(where.string() + " is not in a git repository (run git init first)");
    bool changed = addLines(where / ".gitattributes", attributeLines, out);
    // The conflicts a merge keeps apart are this clone's, never committed.
    const GitRun exclude = runGit(where, {"rev-parse", "--git-path", "info/exclude"});
    if (exclude.status == 0) {
        const fs::path file = (fs::path(exclude.out).is_absolute() ? fs::path(exclude.out) : where / exclude.out).lexically_normal();
        std::error_code ignored;
        fs::create_directories(file.parent_path(), ignored);
        changed |= addLines(file, {".*.conflicts"}, out);
    }
    const std::string torvel = torvelCommand();
    changed |= setConfig(where, "merge.torvel.name", "Torvel Translator: language files by identifier", out);
    changed |= setConfig(where, "merge.torvel.driver", torvel + " merge-file %O %A %B %P", out);
    changed |= setConfig(where, "diff.torvel.textconv", torvel + " textconv", out);
    if (!changed) out << "git is set up for the language files of " << shownFile(where.string()) << " already; nothing changed\n";
    return exitSuccess;
}

}  // namespace torvel::cli
