/*
 * Forks a child that sends its standard output and error into files, enters the working folder and
 * executes the binary, while the parent waits and reads the files back. Capturing into files
 * rather than pipes means that a run with much output cannot block on a full pipe. Strings and
 * pointer arrays are built before the fork, so the child makes only plain system calls.
 */
#include "TorvelProcess.h"

#include "TestFolder.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace torvel::test {

namespace {

extern "C" char** environ;

// LC_ALL overrides LANG and the other LC_ variables, so replacing this one entry settles the
// locale; the rest of the environment passes through.
std::vector<std::string> childEnvironment(const std::string& locale) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        if (!entry.starts_with("LC_ALL=")) variables.push_back(entry);
    }
    variables.push_back("LC_ALL=" + locale);
    return variables;
}

// The pointers refer into `strings`, which must neither change nor die before execve has used
// them. execve finds the end by the closing null pointer.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

ProcessResult runTorvel(const std::vector<std::string>& arguments,
                        const std::filesystem::path& workingFolder,
                        const std::filesystem::path& outputFile,
                        std::optional<std::uint64_t> fileSizeLimit) {
    return runTorvelUnderLocale("C.UTF-8", arguments, workingFolder, outputFile, fileSizeLimit);
}

std::string torvelBinary() { return TORVEL_BINARY; }

ProcessResult runTorvelUnderLocale(const std::string& locale, const std::vector<std::string>& arguments,
                                   const std::filesystem::path& workingFolder,
                                   const std::filesystem::path& outputFile,
                                   std::optional<std::uint64_t> fileSizeLimit) {
    TestFolder capture;
    const std::string outPath = outputFile.empty() ? (capture / "out").string()
                                                           : outputFile.string();
    const std::string errPath = (capture / "err").string();
    std::vector<std::string> argv{TORVEL_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = childEnvironment(locale);
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> environmentPointers = pointers(environment);

    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // Opened before the chdir, so a relative output path counts from the caller's folder.
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Status 127 stands for any step that fails before torvel runs, a failed execve included.
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
            ::chdir(workingFolder.c_str()) != 0)
            ::_exit(127);
        // The limit survives execve and also covers the files that capture the streams.
        if (fileSizeLimit) {
            const struct rlimit limit = {*fileSizeLimit, *fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
        }
        ::execve(argvPointers[0], argvPointers.data(), environmentPointers.data());
        ::_exit(127);
    }
    int wait = 0;
    if (::waitpid(child, &wait, 0) != child) throw std::runtime_error("waitpid failed");

    ProcessResult result;
    // A run ended by a signal has no exit status and reports -1.
    result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    if (outputFile.empty()) result.out = capture.read("out");
    result.err = capture.read("err");
    return result;
}

}  // namespace torvel::test
