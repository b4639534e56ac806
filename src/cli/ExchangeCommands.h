// `torvel export` (languages written as PO, XLIFF, TMX or CSV for other
// translation tools) and `torvel import` (such a file merged back into its
// language by identifier, then saved as normalize saves).
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace torvel::cli {

class CommandFolder;

// One language goes to `output` (a file), or to `out` without one; several
// go to the folder `output`, a file per language ("French.po"), made when
// missing, or, for TMX, into one file. Files are replaced atomically; a
// relative `output` is taken in the command's folder.
int runExport(CommandFolder& folder, std::string_view format, const std::optional<std::string>& output,
              std::ostream& out, std::ostream& err);

// Imports `file` (its format told by its name and content; a relative path
// is taken in `folder`) into the language `language` names, else the one
// the file names: its language file's name, or a code that names one
// language of the folder. A TMX of several languages imports each one the
// folder has. Each unit refused is a line on `err` naming its identifier,
// and earns exit status 1; a language saved prints what changed on `out`.
int runImport(const std::filesystem::path& folder, const std::string& file, const std::optional<std::string>& language,
              const std::optional<std::string>& encoding, std::ostream& out, std::ostream& err);

}  // namespace torvel::cli
