// A file being written before it takes its place in a folder. Where the file
// system allows, it has no name until it is published (O_TMPFILE), so a
// process killed while writing it leaves nothing behind; elsewhere it is the
// hidden "." + name + ".torvel-save." + pid + "." + six letters or digits
// beside the file it is for (".French.txt.torvel-save.4711.a1B2c3"): a name
// no other program gives, so a leftover is never confused with a user's file.
// It is removed when it goes out of scope unpublished.
#pragma once

#include "platform/FileDescriptor.h"

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace torvel::platform {

class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates an empty file with `mode` in `folder` for the file `name` of that
    // folder. Returns 0, or the errno that stopped it.
    int create(const std::filesystem::path& folder, const std::string& name, mode_t mode);
    int fd() const { return fd_.get(); }

    enum class Publish { Replace, NoReplace };
    // Closes the file and gives it the name `to` in its folder, over an
    // existing `to` or, with NoReplace, never over one. Returns 0, or the
    // errno that stopped it (EEXIST for a NoReplace onto an existing name).
    int publish(const std::filesystem::path& to, Publish how);

    // Removes the temporary files that killed writers left in `folder` (for
    // the file `name` only, when given): regular files named as this class
    // names them whose writer is gone; see isLeftover in the source.
    static void removeLeftovers(const std::filesystem::path& folder, const std::string& name = {});

    // Whether O_TMPFILE may be tried; for tests of the named form.
    static void allowUnnamed(bool allowed);

private:
    int giveName(std::string& named);
    void discard();

    FileDescriptor fd_;
    std::filesystem::path folder_;
    std::string name_;
    std::string named_;  // the path of the file while it has one
};

}  // namespace torvel::platform
