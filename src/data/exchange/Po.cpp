#include "data/exchange/Po.h"

#include "platform/ChildShare.h"
#include "platform/MemoryFile.h"
#include "platform/TextCodec.h"

#include <gettext-po.h>

#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>

namespace torvel::data::exchange {

namespace {

constexpr std::string_view acceptedComment = "state: accepted";
constexpr const char* languageField = "X-Torvel-Language";

// The library keeps its error handler in globals while it reads: one read
// or write at a time, and the problems of the one under way collected here.
std::mutex libraryMutex;

struct Problems {
    std::optional<ReadError> first;
    std::jmp_buf* fatal = nullptr;  // where a fatal error returns to: the handler must not return
};
thread_local Problems* problems = nullptr;

void onError(int severity, po_message_t, const char*, std::size_t line, std::size_t, int, const char* text) {
    if (severity == PO_SEVERITY_WARNING || !problems) return;
    if (!problems->first) {
        std::string message = text ? text : "the file cannot be read as PO";
        while (!message.empty() && (message.back() == '\n' || message.back() == '.')) message.pop_back();
        problems->first = ReadError{std::move(message), line == static_cast<std::size_t>(-1) ? 0 : line};
    }
    if (severity == PO_SEVERITY_FATAL_ERROR && problems->fatal) std::longjmp(*problems->fatal, 1);
}

void onError2(int severity, po_message_t message1, const char* file1, std::size_t line1, std::size_t column1,
              int multiline1, const char* text1, po_message_t, const char*, std::size_t, std::size_t, int,
              const char*) {
    onError(severity, message1, file1, line1, column1, multiline1, text1);
}

constexpr po_xerror_handler handler{onError, onError2};

// The library's calls under the handler, each with the problems it finds;
// a fatal error jumps back here, never through a frame of ours that owns
// anything.
po_file_t guardedRead(const char* path, Problems& found) {
    std::jmp_buf fatal;
    found.fatal = &fatal;
    Problems* outer = std::exchange(problems, &found);
    po_file_t file = setjmp(fatal) == 0 ? po_file_read(path, &handler) : nullptr;
    problems = outer;
    found.fatal = nullptr;
    return file;
}

void guardedWrite(po_file_t file, const char* path, Problems& found) {
    std::jmp_buf fatal;
    found.fatal = &fatal;
    Problems* outer = std::exchange(problems, &found);
    if (setjmp(fatal) == 0) po_file_write(file, path, &handler);
    problems = outer;
    found.fatal = nullptr;
}

struct FileFree {
    void operator()(po_file_t file) const { po_file_free(file); }
};
using PoFile = std::unique_ptr<std::remove_pointer_t<po_file_t>, FileFree>;

struct IteratorFree {
    void operator()(po_message_iterator_t iterator) const { po_message_iterator_free(iterator); }
};
using PoIterator = std::unique_ptr<std::remove_pointer_t<po_message_iterator_t>, IteratorFree>;

struct CharFree {
    void operator()(char* text) const { std::free(text); }
};

// The fields msgfmt --check looks for, those nobody fills left empty: the
// same document always gives the same bytes.
std::string headerOf(const Document& document) {
    const std::string name = document.language.empty() ? std::string("Translation") : document.language;
    std::string header = "Project-Id-Version: " + name + "\nPO-Revision-Date: \nLast-Translator: \nLanguage-Team: " +
                         document.language + "\nLanguage: " + document.languageCode +
                         "\nMIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: 8bit\n";
    if (!document.language.empty()) header += std::string(languageField) + ": " + document.language + "\n";
    return header;
}

// A translation a format check of gettext's refuses keeps no "c-format":
// msgfmt --check would refuse the whole file for an entry accepted as it is.
// The check runs on a copy kept in a scratch file (the library frees a
// message only with its file), so the message itself is left undecided.
class FormatMarks {
public:
    FormatMarks() : scratch_(po_file_create()), messages_(po_message_iterator(scratch_.get(), nullptr)) {}

    void mark(po_message_t message, const Unit& unit) {
        if (!unit.printfFormat) return;
        if (!unit.translation.empty()) {
            po_message_t copy = po_message_create();
            po_message_set_msgid(copy, unit.english.c_str());
            po_message_set_msgstr(copy, unit.translation.c_str());
            po_message_set_format(copy, "c-format", 1);
            po_message_insert(messages_.get(), copy);
            Problems found;
            Problems* outer = std::exchange(problems, &found);
            po_message_check_format(copy, &handler);
            problems = outer;
            if (found.first) return;
        }
        po_message_set_format(message, "c-format", 1);
    }

private:
    PoFile scratch_;
    PoIterator messages_;
};

std::string commentsOf(const Unit& unit) {
    std::string comments;
    if (unit.accepted) comments.append(acceptedComment).append("\n");
    if (!unit.note.empty()) {
        comments += unit.note;
        if (comments.back() != '\n') comments.push_back('\n');
    }
    return comments;
}

std::string field(const char* header, const char* name) {
    if (!header) return {};
    std::unique_ptr<char, CharFree> value(po_header_field(header, name));
    return value ? std::string(value.get()) : std::string();
}

// "text/plain; charset=ISO-8859-1" -> "ISO-8859-1"; UTF-8 when it says none.
std::string charsetOf(const char* header) {
    const std::string type = field(header, "Content-Type");
    const std::size_t at = type.find("charset=");
    if (at == std::string::npos) return "UTF-8";
    std::string charset = type.substr(at + 8);
    charset = charset.substr(0, charset.find_first_of("; \t"));
    return charset.empty() || charset == "CHARSET" ? std::string("UTF-8") : charset;
}

// The comments without our state line: a note of the translator's, or a tool's.
Unit unitOf(po_message_t message, const platform::TextCodec* codec) {
    const auto text = [codec](const char* bytes) -> std::string {
        if (!bytes) return {};
        if (!codec) return bytes;
        return platform::TextCodec::forEncoding("UTF-8").tryEncode(codec->decodeEscaped(bytes)).bytes;
    };
    Unit unit;
    unit.identifier = text(po_message_msgctxt(message));
    unit.english = text(po_message_msgid(message));
    unit.translation = text(po_message_msgstr(message));
    if (po_message_is_fuzzy(message) && !unit.translation.empty())
        unit.madeFrom = text(po_message_prev_msgid(message));
    unit.printfFormat = po_message_is_format(message, "c-format") != 0;
    const std::string comments = text(po_message_comments(message));
    for (std::size_t start = 0; start < comments.size();) {
        std::size_t end = comments.find('\n', start);
        if (end == std::string::npos) end = comments.size();
        const std::string_view line = std::string_view(comments).substr(start, end - start);
        if (line == acceptedComment)
            unit.accepted = true;
        else
            unit.note.append(line).append("\n");
        start = end + 1;
    }
    return unit;
}

}  // namespace

namespace {

// The header, then `units`: a file of its own, each time with the header.
std::string writeUnits(const Document& document, std::span<const Unit> units) {
    std::lock_guard lock(libraryMutex);
    PoFile file(po_file_create());
    PoIterator messages(po_message_iterator(file.get(), nullptr));
    po_message_t header = po_message_create();
    po_message_set_msgid(header, "");
    po_message_set_msgstr(header, headerOf(document).c_str());
    po_message_insert(messages.get(), header);
    FormatMarks formats;
    for (const Unit& unit : units) {
        po_message_t message = po_message_create();
        po_message_set_msgctxt(message, unit.identifier.c_str());
        po_message_set_msgid(message, unit.english.c_str());
        po_message_set_msgstr(message, unit.translation.c_str());
        if (unit.madeFrom && !unit.translation.empty()) {
            po_message_set_fuzzy(message, 1);
            po_message_set_prev_msgid(message, unit.madeFrom->c_str());
        }
        formats.mark(message, unit);
        if (const std::string comments = commentsOf(unit); !comments.empty())
            po_message_set_comments(message, comments.c_str());
        po_message_insert(messages.get(), message);
    }
    messages.reset();
    platform::MemoryFile out;
    Problems found;
    guardedWrite(file.get(), out.path().c_str(), found);
    if (found.first) throw std::runtime_error("the PO file could not be written: " + found.first->message);
    return out.contents();
}

}  // namespace

std::string writePo(const Document& document) { return writeUnits(document, document.units); }

// Each part is the header, an empty line and its messages, as the whole
// file is: the parts after the first lose their header, and are joined by
// the empty line that separates two messages. Should a part not begin with
// the header alone, the file is written whole instead.
std::string writePoSharingCores(const Document& document, std::size_t unitsPerPart) {
    const std::size_t units = document.units.size();
    const std::size_t count = unitsPerPart == 0 ? 0 : (units + unitsPerPart - 1) / unitsPerPart;
    if (count < 2) return writePo(document);
    const std::string header = writeUnits(document, {}) + "\n";
    const std::vector<std::string> parts = platform::shareWithChild(count, [&](std::size_t part) {
        const std::size_t first = part * unitsPerPart;
        return writeUnits(document, std::span(document.units).subspan(first, std::min(unitsPerPart, units - first)));
    });
    std::string whole = parts.front();
    for (std::size_t part = 1; part < parts.size(); ++part) {
        if (!parts[part].starts_with(header)) return writePo(document);
        whole.push_back('\n');
        whole.append(parts[part], header.size());
    }
    return whole;
}

ReadResult readPo(std::string_view bytes) {
    std::lock_guard lock(libraryMutex);
    const platform::MemoryFile in(bytes);
    Problems found;
    PoFile file(guardedRead(in.path().c_str(), found));
    if (found.first || !file) return {{}, found.first.value_or(ReadError{"the file cannot be read as PO", 0})};

    ReadResult result;
    Document& document = result.documents.emplace_back();
    // A copy of the header entry, the caller's to free.
    const std::unique_ptr<char, decltype(&std::free)> headerCopy(
        const_cast<char*>(po_file_domain_header(file.get(), nullptr)), &std::free);
    const char* header = headerCopy.get();
    const std::string charset = charsetOf(header);
    const platform::TextCodec* codec = nullptr;
    try {
        const platform::TextCodec& named = platform::TextCodec::forEncoding(charset);
        if (!named.isUtf8()) codec = &named;
    } catch (const std::invalid_argument&) {
        return {{}, ReadError{"its header names the charset \"" + charset + "\", which is unknown", 0}};
    }
    document.languageCode = field(header, "Language");
    document.language = field(header, languageField);
    PoIterator messages(po_message_iterator(file.get(), nullptr));
    while (po_message_t message = po_next_message(messages.get())) {
        if (po_message_is_obsolete(message) || !po_message_msgctxt(message) || po_message_msgid_plural(message))
            continue;
        document.units.push_back(unitOf(message, codec));
    }
    return result;
}

}  // namespace torvel::data::exchange
