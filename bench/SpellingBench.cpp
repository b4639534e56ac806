// `torvel check --spelling` over a generated French catalog of about 35,000
// entries: sentences drawn from a few hundred French words, as real
// catalogs repeat theirs, with one entry in twenty misspelling a word and a
// few words made up once. `checkAll` is the command's own path (each
// distinct word asked once on two threads, suggestions only for the words
// reported, half of them in a child process); `checkAllInOneProcess` the
// same with every suggestion made in this process; `oneByOne` asks the
// dictionary at every occurrence, as the command once did, on a tenth of
// the entries.
#include "cli/SpellingCheck.h"

#include "data/spelling/SpellingWords.h"
#include "data/table/TranslationTable.h"
#include "data/Workspace.h"
#include "platform/IdentifierCollator.h"
#include "platform/Speller.h"
#include "platform/TextCodec.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace torvel;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> words = {
    "ouvrir", "fichier", "enregistrer", "dossier", "fermer", "fenêtre", "annuler", "modifier", "supprimer",
    "nouveau", "document", "impossible", "erreur", "lecture", "écriture", "paramètres", "options", "aide",
    "afficher", "masquer", "rechercher", "remplacer", "suivant", "précédent", "copier", "coller", "couper",
    "sélectionner", "tout", "le", "la", "les", "un", "une", "des", "du", "de", "à", "pour", "avec", "sans",
    "dans", "sur", "votre", "vos", "ce", "cette", "ces", "est", "sont", "a", "été", "peut", "doit", "être",
    "fait", "démarrer", "arrêter", "connexion", "serveur", "utilisateur", "mot", "passe", "nom", "adresse",
    "réseau", "imprimer", "page", "taille", "couleur", "police", "texte", "image", "format", "version",
    "mise", "jour", "disponible", "installée", "télécharger", "terminé", "échec", "avertissement",
    "voulez-vous", "vraiment", "quitter", "modifications", "perdues", "l'application", "l'opération",
    "d'origine", "aujourd'hui", "peut-être", "caractères", "langue", "traduction", "clavier", "souris",
    "écran", "outils", "affichage", "édition", "sauvegarde", "restaurer", "système", "mémoire", "disque",
};

// The words a hurried typist leaves: a letter doubled or lost.
const std::vector<std::string> misspelled = {
    "ouvir", "fichierr", "enregistrr", "dosier", "fenètre", "anuler", "suprimer", "documant", "erreurr",
    "paramêtres", "recherhcer", "selectioner", "connexxion", "utilisateurr", "imprimmer", "télécharher",
    "avertisement", "traducion", "claiver", "sauvegrade",
};

std::string sentence(std::size_t i) {
    std::string text;
    std::size_t seed = i * 2654435761u;
    const std::size_t length = 3 + seed % 7;
    for (std::size_t k = 0; k < length; ++k) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        if (!text.empty()) text += ' ';
        text += words[(seed >> 33) % words.size()];
    }
    if (i % 20 == 7) text += " " + misspelled[(i / 20) % misspelled.size()];
    if (i % 500 == 3) text += " motinventé" + std::string(1, static_cast<char>('a' + i / 500 % 26));
    return text + ".";
}

fs::path folderFor(std::size_t entries) {
    static std::map<std::size_t, fs::path> folders;
    if (auto it = folders.find(entries); it != folders.end()) return it->second;
    const fs::path folder = fs::temp_directory_path() / ("torvel-spelling-bench-" + std::to_string(entries));
    fs::create_directories(folder);
    std::ofstream english(folder / "English.txt", std::ios::binary);
    std::ofstream french(folder / "French.txt", std::ios::binary);
    english << "English\r\n\r\n";
    french << "French\r\n\r\n";
    for (std::size_t i = 0; i < entries; ++i) {
        const std::string id = "MSG_" + std::to_string(i);
        english << id << " English text number " << i << "\r\n";
        french << id << ' ' << sentence(i) << "\r\n";
    }
    return folders[entries] = folder;
}

const platform::IdentifierCollator& collator() {
    static platform::IdentifierCollator c("en_US", platform::TextCodec::forUserLocale());
    return c;
}

// Loads English.txt and French.txt; a load that failed would leave nothing
// worth timing, so the benchmark says why and stops.
bool loadFrench(benchmark::State& state, data::Workspace& session) {
    const data::ReloadResult reload = session.reload();
    std::optional<data::FileError> error = reload.referenceError;
    if (!error) error = session.chooseLanguage("French").error;
    if (error) state.SkipWithError(data::describe(*error).c_str());
    return !error;
}

// The dictionary is opened anew each time, as each run of torvel does.
void checkAllWith(benchmark::State& state, platform::SuggestionWork where) {
    data::Workspace session(folderFor(static_cast<std::size_t>(state.range(0))), collator());
    if (!loadFrench(state, session)) return;
    if (!platform::Speller().hasDictionary("fr_FR")) {
        state.SkipWithError("no fr_FR dictionary (install hunspell-fr)");
        return;
    }
    std::size_t reported = 0;
    for (auto _ : state) {
        platform::Speller speller;
        speller.use("fr_FR");
        reported = cli::unknownWords(session, speller, where).size();
    }
    state.counters["unknown"] = static_cast<double>(reported);
}

void checkAll(benchmark::State& state) { checkAllWith(state, platform::SuggestionWork::SharedWithChild); }

void checkAllInOneProcess(benchmark::State& state) { checkAllWith(state, platform::SuggestionWork::ThisProcess); }

void oneByOne(benchmark::State& state) {
    data::Workspace session(folderFor(static_cast<std::size_t>(state.range(0))), collator());
    if (!loadFrench(state, session)) return;
    if (!platform::Speller().hasDictionary("fr_FR")) {
        state.SkipWithError("no fr_FR dictionary (install hunspell-fr)");
        return;
    }
    const platform::TextCodec& utf8 = platform::TextCodec::forEncoding("UTF-8");
    std::size_t reported = 0;
    for (auto _ : state) {
        platform::Speller speller;
        speller.use("fr_FR");
        reported = 0;
        const data::TranslationTable& table = session.table();
        for (std::size_t row = 1; row < table.rowCount(); ++row) {
            const std::u16string text = utf8.decode(table.cell(data::TranslationColumn, row));
            const std::u16string english = utf8.decode(table.cell(data::EnglishColumn, row));
            for (const data::SpellingWord& word : data::spellingWords(text, english))
                if (!speller.check(word.word)) {
                    benchmark::DoNotOptimize(speller.suggest(word.word));
                    ++reported;
                }
        }
    }
    state.counters["unknown"] = static_cast<double>(reported);
}

}  // namespace

BENCHMARK(checkAll)->Arg(35736)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(checkAllInOneProcess)->Arg(35736)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(oneByOne)->Arg(3574)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
