// Where a start of the window works, and which language it chooses: a
// translator picks up where they left off, unless the command line names
// another place.
//
// Without an argument the window reopens the folder it last closed on, when
// that folder still holds English.txt, with the language it last had
// chosen; otherwise it starts in the current folder with no language, as a
// first start does. A folder given wins: it gets the last language only when
// it is the folder last closed on (the same folder, however it is spelt), so
// a launcher that always names the one folder still picks up the work. A
// language file given ("Open with" French.txt) chooses that language.
#pragma once

#include "ui/window/WindowMemory.h"

#include <filesystem>
#include <optional>
#include <string>

namespace torvel::ui {

struct StartPlace {
    std::filesystem::path folder;  // absolute
    std::string language;          // to choose once the window shows; none when empty
};

// `argument` is what the command line named, if anything (a folder, or a
// file in one); `folder` is the working folder found for it, the current
// folder without one; `last` is what the window last closed on.
StartPlace findStartPlace(const std::optional<std::filesystem::path>& argument, const std::filesystem::path& folder,
                          const WindowMemory::LastWork& last);

}  // namespace torvel::ui
