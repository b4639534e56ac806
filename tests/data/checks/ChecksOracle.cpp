// Holds the placeholder check against gettext's msgfmt --check-format on the
// message catalogs the system's packages install, in every language they
// ship. Each catalog is turned back into a .po file with msgunfmt; since a
// .mo file keeps no flags, every entry whose English text holds a "%" is
// marked c-format (an entry with plural forms is checked as its English
// singular against its first form), and msgfmt's verdict on it is compared
// with ours: no entry msgfmt accepts may be flagged, and every entry it
// rejects must be. Entries whose English text's only directives are
// percent signs of prose ("93% of" reads "% o") are left out: there the
// check knowingly parts from msgfmt (see Checks.h) and they are only counted.
//
//   checks_oracle DOMAIN...   (for example: checks_oracle coreutils grep)
//
// Exit status 0 when both agree on every entry, 1 when not, 77 (skipped) when
// msgfmt or msgunfmt is missing or no catalog of the domains is installed.
#include "data/checks/Checks.h"
#include "data/checks/PrintfFormat.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using torvel::data::CheckKind;

namespace {

constexpr int Skipped = 77;

struct Entry {
    std::string context;
    bool hasContext = false;
    std::string english;
    std::string translation;
    bool plural = false;
};

// Runs a program found on PATH with its output and errors sent to files;
// true when it exits with status 0.
bool run(const std::vector<std::string>& argv, const fs::path& output, const fs::path& errors) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && fs::exists(fs::path(folder) / program)) return true;
    return false;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text of a quoted PO string: "a\"b\n" -> a"b and a line break.
std::string unquote(std::string_view quoted) {
    std::string out;
    std::size_t end = quoted.rfind('"');
    for (std::size_t i = quoted.find('"') + 1; i < end; ++i) {
        if (quoted[i] != '\\' || i + 1 >= end) {
            out += quoted[i];
            continue;
        }
        char c = quoted[++i];
        static const std::string from = "abfnrtv", to = "\a\b\f\n\r\t\v";
        if (std::size_t k = from.find(c); k != std::string::npos) {
            out += to[k];
        } else if (c >= '0' && c <= '7') {
            int value = 0;
            for (int digits = 0; digits < 3 && i < end && quoted[i] >= '0' && quoted[i] <= '7'; ++digits)
                value = value * 8 + (quoted[i++] - '0');
            --i;
            out += static_cast<char>(value);
        } else {
            out += c;  // a quote or a backslash
        }
    }
    return out;
}

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

// The entries of msgunfmt's output, the header (msgid "") first.
std::vector<Entry> parsePo(const std::string& text) {
    std::vector<Entry> entries;
    std::string* field = nullptr;
    std::string previous;  // keyword
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '"') {
            if (field) *field += unquote(line);
            continue;
        }
        std::string keyword = line.substr(0, line.find(' '));
        if (keyword == "msgctxt" || (keyword == "msgid" && previous != "msgctxt")) entries.emplace_back();
        previous = keyword;
        if (entries.empty()) continue;
        Entry& e = entries.back();
        field = nullptr;
        if (keyword == "msgctxt") e.hasContext = true, field = &e.context;
        else if (keyword == "msgid") field = &e.english;
        else if (keyword == "msgid_plural") e.plural = true;
        else if (keyword == "msgstr" || keyword == "msgstr[0]") field = &e.translation;
        if (field) *field += unquote(line);
    }
    return entries;
}

struct Corpus {
    std::vector<Entry> entries;
    std::vector<std::size_t> firstLine;  // of each entry in the written file, from 1
};

// Writes the c-format entries of a catalog as a .po file and remembers where
// each one starts, so that msgfmt's error lines lead back to it.
Corpus writeCorpus(const std::vector<Entry>& catalog, const fs::path& file) {
    Corpus corpus;
    std::ofstream out(file, std::ios::binary);
    out << "msgid \"\"\nmsgstr " << quote(catalog.empty() ? "" : catalog.front().translation) << "\n\n";
    std::size_t line = 4;
    std::set<std::pair<std::string, std::string>> seen;
    for (std::size_t i = 1; i < catalog.size(); ++i) {
        const Entry& e = catalog[i];
        if (e.english.find('%') == std::string::npos) continue;
        if (!seen.insert({e.hasContext ? "\x04" + e.context : "", e.english}).second) continue;
        corpus.entries.push_back(e);
        corpus.firstLine.push_back(line);
        out << "#, c-format\n";
        if (e.hasContext) out << "msgctxt " << quote(e.context) << "\n", ++line;
        out << "msgid " << quote(e.english) << "\nmsgstr " << quote(e.translation) << "\n\n";
        line += 4;
    }
    return corpus;
}

// The entries msgfmt rejects for their format, by index: error lines read
// "file:LINE: message"; those about line breaks at the ends are not about
// placeholders.
std::set<std::size_t> rejectedEntries(const Corpus& corpus, const std::string& errors, const std::string& fileName) {
    std::set<std::size_t> rejected;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        std::size_t at = line.find(fileName + ":");
        if (at == std::string::npos || line.find("format") == std::string::npos) continue;
        std::size_t number = std::strtoul(line.c_str() + at + fileName.size() + 1, nullptr, 10);
        auto next = std::upper_bound(corpus.firstLine.begin(), corpus.firstLine.end(), number);
        if (next != corpus.firstLine.begin()) rejected.insert(std::size_t(next - corpus.firstLine.begin()) - 1);
    }
    return rejected;
}

bool flaggedForPlaceholders(const Entry& e) {
    for (const auto& finding : torvel::data::checkTranslation(e.english, e.translation))
        if (finding.kind == CheckKind::Placeholders || finding.kind == CheckKind::PlaceholderOrder) return true;
    return false;
}

// "default of 93% of width": valid as printf reads it ("% o" with the space
// flag), but no directive a program meant.
bool onlyProsePercentSigns(const std::string& english) {
    const auto format = torvel::data::parsePrintfFormat(english, torvel::data::FormatText::English);
    return format.isValid() && format.directives > 0 && format.directives == format.arguments.size() &&
           std::all_of(format.arguments.begin(), format.arguments.end(), [](const auto& a) {
               return a.directive.size() > 1 && a.directive[1] == ' ';
           });
}

struct Tally {
    std::size_t catalogs = 0, entries = 0, accepted = 0, rejected = 0, flagged = 0, prose = 0;
    std::vector<std::string> disagreements;
};

void compareCatalog(const fs::path& mo, const fs::path& work, Tally& tally) {
    fs::path po = work / "catalog.po", corpusFile = work / "corpus.po", errors = work / "errors.txt";
    if (!run({"msgunfmt", mo.string()}, po, errors)) {
        std::cerr << "msgunfmt failed on " << mo << ": " << readFile(errors);
        return;
    }
    Corpus corpus = writeCorpus(parsePo(readFile(po)), corpusFile);
    run({"msgfmt", "--check-format", "-o", "/dev/null", corpusFile.string()}, work / "out.txt", errors);
    std::set<std::size_t> rejected = rejectedEntries(corpus, readFile(errors), corpusFile.filename().string());
    ++tally.catalogs;
    for (std::size_t i = 0; i < corpus.entries.size(); ++i) {
        const Entry& e = corpus.entries[i];
        if (onlyProsePercentSigns(e.english)) {
            ++tally.prose;
            continue;
        }
        bool isRejected = rejected.count(i) > 0, isFlagged = flaggedForPlaceholders(e);
        ++tally.entries;
        ++(isRejected ? tally.rejected : tally.accepted);
        tally.flagged += isFlagged;
        if (isRejected != isFlagged)
            tally.disagreements.push_back(mo.string() + (isRejected ? ": msgfmt rejects, not flagged: " : ": msgfmt accepts, flagged: ") +
                                          quote(e.english) + " -> " + quote(e.translation));
    }
}

std::vector<fs::path> catalogsOf(const std::vector<std::string>& domains) {
    std::vector<fs::path> found;
    std::error_code error;
    for (const auto& language : fs::directory_iterator("/usr/share/locale", error))
        for (const std::string& domain : domains)
            if (fs::path mo = language.path() / "LC_MESSAGES" / (domain + ".mo"); fs::exists(mo)) found.push_back(mo);
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> domains(argv + 1, argv + argc);
    if (!onPath("msgfmt") || !onPath("msgunfmt")) {
        std::cout << "msgfmt or msgunfmt is not installed (Debian package gettext): skipped\n";
        return Skipped;
    }
    std::vector<fs::path> catalogs = catalogsOf(domains);
    if (catalogs.empty()) {
        std::cout << "no catalog of these domains is installed: skipped\n";
        return Skipped;
    }
    setenv("LC_ALL", "C", 1);  // msgfmt's messages in English, to be read back
    char pattern[] = "/tmp/torvel-oracle-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    fs::path work = pattern;
    Tally tally;
    for (const fs::path& mo : catalogs) compareCatalog(mo, work, tally);
    fs::remove_all(work);
    std::cout << tally.catalogs << " catalogs, " << tally.entries << " c-format entries: msgfmt accepts "
              << tally.accepted << " and rejects " << tally.rejected << "; the check flags " << tally.flagged
              << "; " << tally.disagreements.size() << " disagree (" << tally.prose
              << " more whose percent signs are prose left out).\n";
    for (const std::string& d : tally.disagreements) std::cout << d << "\n";
    return tally.disagreements.empty() && tally.catalogs == catalogs.size() ? 0 : 1;
}
