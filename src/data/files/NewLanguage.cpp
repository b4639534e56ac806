/*
 * Checks a proposed language name against a folder and, if it passes, creates a file holding just
 * the header; a second function puts a refusal into words. The checks come first and change
 * nothing on disk. The file is then opened exclusively, because the folder may change between the
 * look and the open, so Exists can come from either step. A write that fails takes the partial
 * file away again.
 */
#include "data/files/NewLanguage.h"

#include "data/files/FileFormat.h"
#include "data/words/Words.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

namespace torvel::data {

namespace {

std::optional<LanguageNameRefusal> refusalOf(const std::filesystem::path& folder, std::string_view language) {
    if (language.empty()) return LanguageNameRefusal::Empty;
    // The explicit length 2 keeps the NUL in the set; as a plain literal the view would end after
    // "/".
    if (language.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        return LanguageNameRefusal::NotAFileName;
    if (languageFileName(language) == referenceFileName) return LanguageNameRefusal::Reference;
    // Not looked at: a missing folder gives not_found as well, so it passes here and fopen reports
    // it.
    std::error_code error;
    // A dangling symbolic link is there too: creating through it would
    // write wherever it points.
    if (std::filesystem::symlink_status(folder / languageFileName(language), error).type() !=
        std::filesystem::file_type::not_found)
        return LanguageNameRefusal::Exists;
    return std::nullopt;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

NewLanguageResult createLanguageFile(const std::filesystem::path& folder, std::string_view language) {
    if (const auto refusal = refusalOf(folder, language)) return *refusal;
    const std::filesystem::path path = folder / languageFileName(language);
    const std::string text = generatedHeaderLine(language) + "\r\n\r\n";
    auto failed = [&](int systemError) {
        return FileError{FileOperation::Save, FileError::Kind::CannotCreate, path, systemError, {}};
    };
    // "x": made here or not at all, so a file that appeared since the look
    // above is left as it is.
    std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "wbx"));
    if (!file) return errno == EEXIST ? NewLanguageResult(LanguageNameRefusal::Exists) : failed(errno);
    // fclose writes out what is still buffered, so a full disk may show only there. release()
    // gives up ownership first, or CloseFile would close the file a second time.
    if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fclose(file.release()) != 0) {
        // Kept before remove, which may set errno itself.
        const int systemError = errno;
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return failed(systemError);
    }
    return std::monostate{};
}

std::string describe(LanguageNameRefusal refusal, std::string_view language) {
    const std::string file = languageFileName(language);
    switch (refusal) {
    case LanguageNameRefusal::Empty:
        return translated("NewLanguage", TORVEL_TRANSLATE_NOOP("NewLanguage", "A language needs a name"));
    case LanguageNameRefusal::NotAFileName:
        return translated("NewLanguage", TORVEL_TRANSLATE_NOOP("NewLanguage", "A language name cannot hold \"/\""));
    case LanguageNameRefusal::Reference:
        return fill(translated("NewLanguage",
                               TORVEL_TRANSLATE_NOOP("NewLanguage", "%1 is the English reference, not a language")),
                    {file});
    case LanguageNameRefusal::Exists:
        return fill(translated("NewLanguage", TORVEL_TRANSLATE_NOOP("NewLanguage", "%1 exists already")), {file});
    }
    return {};
}

}  // namespace torvel::data
