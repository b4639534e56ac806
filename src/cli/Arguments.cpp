/*
 * Turns the words after the program's name into one Invocation, or throws Failure at the first
 * usage error. A single pass sets options and collects operands without regard to the command,
 * since an option may stand before it. Only then are the options held against the command, and the
 * operands, all gathered as languages, moved to files or identifiers where the command takes
 * those. Order matters in that second half: later tests dereference values that earlier ones have
 * proved present. The help text is a separate literal that nothing ties to the parser.
 */
#include "cli/Arguments.h"

#include "data/exchange/Formats.h"

#include <optional>

namespace torvel::cli {

namespace {

// Being [[noreturn]], it ends the parse wherever it is called: code after a test such as `if
// (!command) usageError(...)` may rely on the value being there.
[[noreturn]] void usageError(const std::string& what) {
    throw Failure(what + " (see 'torvel --help')");
}

// The match is exact and case-sensitive, so "Stats" gives nullopt, which parseArguments reports as
// an unknown command. Help and Version have no word here: they are reached through their options
// alone. A new command needs a line here, its operand rules in parseArguments and its entry in
// helpText.
std::optional<Command> commandNamed(std::string_view name) {
    if (name == "stats") return Command::Stats;
    if (name == "check") return Command::Check;
    if (name == "normalize") return Command::Normalize;
    if (name == "encoding") return Command::Encoding;
    if (name == "convert") return Command::Convert;
    if (name == "fill") return Command::Fill;
    if (name == "mark-current") return Command::MarkCurrent;
    if (name == "blame") return Command::Blame;
    if (name == "merge-file") return Command::MergeFile;
    if (name == "textconv") return Command::Textconv;
    if (name == "git-setup") return Command::GitSetup;
    if (name == "export") return Command::Export;
    if (name == "import") return Command::Import;
    return std::nullopt;
}

}  // namespace

// Options that take a value simply overwrite, so the last one given wins; -C is the exception and
// accumulates. Folder, encoding, output and language are written into the result during the loop,
// the other options only once they are known to fit the command.
Invocation parseArguments(const std::vector<std::string_view>& arguments) {
    Invocation invocation;
    // Kept apart from invocation.command, whose default is Help: an empty optional is what tells
    // "no command given" from a request for help.
    std::optional<Command> command;
    bool optionsEnded = false;
    bool help = false;
    bool version = false;
    bool json = false;
    bool strict = false;
    bool spelling = false;
    // Optional, though Invocation::target is a plain string, because the tests below ask whether
    // --to was given at all: "--to=" counts as given, with an empty value.
    std::optional<std::string> target;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An operand is any word after "--", a lone "-", or a word without a leading dash. The
        // empty string is one too, so as the first operand it ends in "unknown command ''".
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            // The first operand is the command wherever it stands: `torvel --json stats French`
            // and `torvel stats French --json` give the same result.
            if (!command) {
                command = commandNamed(argument);
                if (!command) usageError("unknown command '" + std::string(argument) + "'");
            } else {
                // Every later operand lands here, whether it is a language, an identifier or a
                // file; the blocks after the loop sort them out by command.
                invocation.languages.emplace_back(argument);
            }
        } else if (argument == "--") {
            // The "--" itself is dropped, and what follows is taken as it stands: `stats --
            // -old.txt` yields the language "-old.txt", and a second "--" would be an operand.
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Only noted, so that the rest of the line is still parsed: an unknown option after
            // --help remains a usage error.
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--json") {
            json = true;
        } else if (argument == "--strict") {
            strict = true;
        } else if (argument == "--spelling") {
            spelling = true;
        } else if (argument == "-C") {
            // The next word is the value whatever it looks like, so `-C --json` names a folder
            // "--json". The test comes first because the index is advanced to read that word,
            // which also keeps the loop from seeing it again.
            if (i + 1 == arguments.size()) usageError("option -C needs a folder");
            // Each -C is taken relative to the one before, as make and git do.
            invocation.folder /= arguments[++i];
        } else if (argument.starts_with("-C")) {
            // The attached form, as in "-Csrc". The exact "-C" was caught by the branch above, so
            // at least one character is left here. As with the separate form, `-Ca -Cb` gives a/b,
            // while an absolute path replaces what was collected before it.
            invocation.folder /= argument.substr(2);
        } else if (argument == "--encoding" || argument == "--to") {
            // Both options share the branch since they differ only in where the value goes: the
            // conditional below picks the optional to assign, target for --to and
            // invocation.encoding otherwise.
            if (i + 1 == arguments.size()) usageError("option " + std::string(argument) + " needs an encoding");
            (argument == "--to" ? target : invocation.encoding) = std::string(arguments[++i]);
        } else if (argument.starts_with("--encoding=")) {
            // The number passed to substr, here and in the other "=" forms, is the length of the
            // prefix with its "=": 11 for "--encoding=", so "--encoding=GBK" leaves "GBK". Change
            // the two together. An empty rest is stored as a given, empty value.
            invocation.encoding = std::string(argument.substr(11));
        } else if (argument.starts_with("--to=")) {
            target = std::string(argument.substr(5));
        } else if (argument == "-o" || argument == "--output" || argument == "--language") {
            // The short -o takes its value as a separate word only; "-ofr.po" matches no branch
            // and is refused as an unknown option.
            if (i + 1 == arguments.size())
                usageError("option " + std::string(argument) + (argument == "--language" ? " needs a language" : " needs a file or folder"));
            (argument == "--language" ? invocation.language : invocation.output) = std::string(arguments[++i]);
        } else if (argument.starts_with("--output=")) {
            invocation.output = std::string(argument.substr(9));
        } else if (argument.starts_with("--language=")) {
            invocation.language = std::string(argument.substr(11));
        } else {
            // Reached by a word with a leading dash that no branch took, which includes a flag
            // given a value, such as "--json=1".
            usageError("unknown option '" + std::string(argument) + "'");
        }
    }

    // Help wins over --version and over every test below, so `torvel convert --help` works without
    // --to. An unknown command has already thrown in the loop.
    if (help) return invocation;  // Command::Help
    if (version) {
        invocation.command = Command::Version;
        return invocation;
    }
    // Everything below dereferences command, so this test has to stay ahead of it.
    if (!command) usageError("no command given");
    // From here an option is refused when the command has no use for it, rather than ignored:
    // `fill --json` fails instead of printing something other than JSON.
    if (json && *command != Command::Stats && *command != Command::Check)
        usageError("--json goes with stats and check only");
    if (strict && *command != Command::Check) usageError("--strict goes with check only");
    if (spelling && *command != Command::Check) usageError("--spelling goes with check only");
    if (target && *command != Command::Convert && *command != Command::Export)
        usageError("--to goes with convert and export only");
    // The reverse case: these two commands cannot do without a target.
    if (!target && *command == Command::Convert) usageError("convert needs --to ENCODING");
    if (!target && *command == Command::Export) usageError("export needs --to po, xliff, xliff2, tmx or csv");
    // Must follow the test above, which guarantees that target holds a value. Only a format's name
    // is looked up here; the encoding given to convert passes through unchecked.
    if (*command == Command::Export && !data::exchange::formatNamed(*target))
        usageError("unknown format '" + *target + "' for export (po, xliff, xliff2, tmx or csv)");
    if (invocation.output && *command != Command::Export) usageError("-o goes with export only");
    if (invocation.language && *command != Command::Import) usageError("--language goes with import only");
    // `import fr.po` has collected "fr.po" as a language; it becomes the one entry of files. The
    // clear() after the move is needed because a moved-from vector is valid but its contents are
    // unspecified.
    if (*command == Command::Import) {
        if (invocation.languages.size() != 1) usageError("import needs one FILE");
        invocation.files = std::move(invocation.languages);
        invocation.languages.clear();
    }
    if (*command == Command::MarkCurrent) {
        // Its one language, then the entries of that language.
        if (invocation.languages.empty()) usageError("mark-current needs a LANGUAGE");
        // Needs the test above, since begin() + 1 is out of range for an empty vector.
        // `mark-current French A B` gives identifiers A and B and leaves French; with the language
        // alone, identifiers stays empty, which means all entries.
        invocation.identifiers.assign(invocation.languages.begin() + 1, invocation.languages.end());
        // Comes after the copy, because shrinking destroys the identifiers still held here.
        invocation.languages.resize(1);
    }
    if (*command == Command::Blame) {
        // Exactly two, so the index 1 below exists and a surplus operand is reported rather than
        // dropped.
        if (invocation.languages.size() != 2) usageError("blame needs a LANGUAGE and an ID");
        invocation.identifiers.assign(1, invocation.languages[1]);
        invocation.languages.resize(1);
    }
    // These commands take paths, not languages. The number of operands is not tested here, so
    // files may come out empty, as it does for `git-setup` without its optional folder.
    if (*command == Command::MergeFile || *command == Command::Textconv || *command == Command::GitSetup) {
        if (invocation.encoding) usageError("--encoding does not go with merge-file, textconv or git-setup");
        invocation.files = std::move(invocation.languages);
        invocation.languages.clear();
    }
    // Written last, once the combination is known to be accepted; a target that was not given
    // becomes the empty string.
    invocation.command = *command;
    invocation.json = json;
    invocation.strict = strict;
    invocation.spelling = spelling;
    invocation.target = target.value_or("");
    return invocation;
}

// Adjacent literals that the compiler joins into one string. It is returned as it is, not used as
// a format, so the percent signs in it stand single. Descriptions begin in column 21; a change of
// options, commands or exit statuses has to be made here by hand as well.
std::string helpText() {
    return "Usage: torvel [-C DIR] COMMAND [OPTIONS] [LANGUAGE...]\n"
           "       torvel [-C DIR] mark-current LANGUAGE [ID...]\n"
           "       torvel [-C DIR] blame LANGUAGE ID\n"
           "       torvel merge-file BASE OURS THEIRS [PATH]\n"
           "       torvel textconv FILE\n"
           "       torvel [-C DIR] git-setup [FOLDER]\n"
           "       torvel [-C DIR] export --to FORMAT [LANGUAGE...] [-o FILE|DIR]\n"
           "       torvel [-C DIR] import FILE [--language NAME]\n"
           "\n"
           "Figures, checks and the normalised form of the language files beside\n"
           "English.txt, as the Torvel Translator window shows and saves them.\n"
           "\n"
           "Commands:\n"
           "  stats [--json]    entries, translated, missing, unchanged, accepted,\n"
           "                    outdated and unmatched counts per language, as a\n"
           "                    table or as JSON\n"
           "  check [--strict]  for each language, in line order, a line per\n"
           "                    unmatched line of its file\n"
           "                      FILE:LINE: unmatched identifier \"ID\"\n"
           "                    and per failed check of a translation, LINE being\n"
           "                    the line whose text the window shows (the last one\n"
           "                    for that ID)\n"
           "                      FILE:LINE: \"ID\": what differs\n"
           "                    and per missing translation (no LINE when the file\n"
           "                    has no line for ID)\n"
           "                      FILE:LINE: \"ID\": missing translation\n"
           "                    and per outdated entry (its English text changed\n"
           "                    since it was translated), old against new\n"
           "                      FILE:LINE: \"ID\": English changed: [-old-]{+new+}\n"
           "                    then a summary; exit status 1 when a language has\n"
           "                    unmatched or missing entries (with --strict, also\n"
           "                    failed checks and outdated entries)\n"
           "  check --spelling  also a line per word of a translation that the\n"
           "                    language's spelling dictionary does not know, with\n"
           "                    its first suggestions; words of the entry's English\n"
           "                    text, placeholders, escapes and addresses are skipped\n"
           "                      FILE:LINE: \"ID\": unknown word \"Ouvir\" (Ouvrir)\n"
           "                    (with --strict they count as problems too)\n"
           "  check --json      the same findings as one JSON array of objects\n"
           "                    {\"file\", \"line\", \"identifier\", \"kind\",\n"
           "                    \"message\"}, without the summaries\n"
           "  normalize         rewrite each language file as the window saves it,\n"
           "                    keeping the first backup as LANGUAGE.~txt; the dropped\n"
           "                    lines are listed on standard error\n"
           "  encoding          the encoding each file is read in, and why, a line\n"
           "                    per file, English.txt first:\n"
           "                      French.txt: windows-1252 (from its language name)\n"
           "  convert --to ENC  write each language file in encoding ENC, through\n"
           "                    the same save as normalize; a file holding a text ENC\n"
           "                    cannot hold is left as it is, with exit status 1\n"
           "  fill              give every empty translation the translation of an\n"
           "                    entry with the same English text (the most frequent\n"
           "                    one when they differ) and save the file as normalize\n"
           "                    does, printing per language how many were filled\n"
           "  mark-current LANGUAGE [ID...]\n"
           "                    take today's English text as the one the\n"
           "                    translations of the entries ID (all of them when\n"
           "                    none is given) were made from, after a change of\n"
           "                    English that needs no new translation; writes the\n"
           "                    language's record (.LANGUAGE.record) alone and\n"
           "                    prints how many outdated entries it marked\n"
           "  blame LANGUAGE ID who last changed the entry's line in the language\n"
           "                    file as git's HEAD has it, when, and the commit's\n"
           "                    subject, and whether the working tree's text differs\n"
           "                    from HEAD's; exit status 1 when English.txt has no\n"
           "                    entry ID\n"
           "  merge-file BASE OURS THEIRS [PATH]\n"
           "                    git's merge driver (%O %A %B %P): merge a language\n"
           "                    file, or a record (.LANGUAGE.record), by identifier\n"
           "                    into OURS; an entry changed differently on both\n"
           "                    sides keeps OURS' text, and THEIRS' and BASE's go to\n"
           "                    the record beside PATH; exit status 0 when clean, 1\n"
           "                    with conflicts, 2 when a file is no language file\n"
           "                    (binary, or holding conflict markers): OURS untouched\n"
           "  textconv FILE     print a language file in UTF-8, a line each, control\n"
           "                    characters escaped (git's diff.textconv)\n"
           "  git-setup [FOLDER]\n"
           "                    make git merge and diff FOLDER's language files and\n"
           "                    records through torvel: .gitattributes lines and the\n"
           "                    repository's merge.torvel and diff.torvel settings;\n"
           "                    a second run changes nothing\n"
           "  export --to FORMAT [-o FILE|DIR]\n"
           "                    write languages for other translation tools, by\n"
           "                    identifier, in UTF-8, with their outdated and\n"
           "                    accepted states: po (gettext), xliff (1.2), xliff2,\n"
           "                    tmx or csv; one language to standard output or\n"
           "                    FILE, several to the folder DIR a file each (tmx:\n"
           "                    all in one file)\n"
           "  import FILE [--language NAME]\n"
           "                    merge such a file into its language (NAME, else\n"
           "                    the one the file names) by identifier and save it\n"
           "                    as normalize does; a changed English text imports\n"
           "                    outdated, an empty unit changes nothing; each unit\n"
           "                    refused is named, with exit status 1\n"
           "                      fr.po: MENU_GONE is not in English.txt; it was not imported.\n"
           "\n"
           "A translation fails a check when, against its English text, it differs\n"
           "in placeholders (%s, %1$s, %1, {0}), in an access key (&), in leading or\n"
           "trailing spaces, or in its final punctuation (. : ! ? ...).\n"
           "\n"
           "Each file is read in its own encoding, the first of: the one given with\n"
           "--encoding (language files only), else the one the last save wrote the\n"
           "file in, while it holds those bytes; UTF-8 for a byte order mark or bytes\n"
           "that are valid UTF-8 (plain ASCII included); the Windows code page of the\n"
           "language its name names (French: windows-1252, Russian: windows-1251,\n"
           "Japanese: Shift_JIS ...); what uchardet finds in the texts; the\n"
           "locale's character set. Names, identifiers and texts are printed in the\n"
           "terminal's character set, control characters and bytes that are no text\n"
           "as \\xNN.\n"
           "\n"
           "Options:\n"
           "  -C DIR            work in DIR instead of the current folder\n"
           "  --encoding ENC    read the language files in encoding ENC (UTF-8,\n"
           "                    windows-1251, ISO-8859-15, Shift_JIS, GBK ...); one\n"
           "                    whose line breaks, spaces or identifiers are not\n"
           "                    their ASCII bytes (UTF-16, EBCDIC, ISO-2022 ...) is\n"
           "                    refused, with --to too, with exit status 2\n"
           "  --to FORMAT       (export) po, xliff, xliff2, tmx or csv\n"
           "  -o, --output FILE|DIR\n"
           "                    (export) where it goes; a relative path is taken in\n"
           "                    the command's folder, as import's FILE is\n"
           "  --language NAME   (import) the language to import into\n"
           "  --json            (stats, check) print one JSON array\n"
           "  --strict          (check) exit status 1 on failed checks and outdated\n"
           "                    entries too\n"
           "  --spelling        (check) report unknown words, with the Hunspell\n"
           "                    dictionary of the language (French: fr_FR)\n"
           "  -h, --help        print this help and exit\n"
           "  --version         print the version and exit\n"
           "\n"
           "LANGUAGE is a name (French) or a file name (French.txt). Without one,\n"
           "every .txt file of the folder except English.txt is taken. ID is an\n"
           "identifier of English.txt, in any letter case.\n"
           "\n"
           "Exit status: 0 on success, 1 when check finds an unmatched or missing\n"
           "entry (or with --strict a failed check or an outdated entry), or import\n"
           "refuses a unit; 2 for a usage error, a folder, file or identifier that\n"
           "cannot be used.\n";
}

}  // namespace torvel::cli
