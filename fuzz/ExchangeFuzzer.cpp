// Arbitrary bytes read as XLIFF and as TMX. Whatever a reader accepts, a
// writer writes, and the reader reads that back unit for unit (but for the
// units the writer names as left out), and a second round writes the same
// bytes: what an export writes, an import gets back, without loss.
//
// Input: the bytes of a file.
#include "data/exchange/Tmx.h"
#include "data/exchange/Xliff.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace torvel::data::exchange;

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    std::abort();
}

bool sameUnit(const Unit& a, const Unit& b) {
    return a.identifier == b.identifier && a.english == b.english && a.translation == b.translation &&
           a.madeFrom == b.madeFrom && a.accepted == b.accepted && a.note == b.note;
}

// The units writeXliff keeps, in order.
std::vector<Unit> kept(const Document& document, XliffVersion version) {
    std::vector<Unit> result;
    for (const Unit& unit : document.units)
        if (unitsLeftOut(Document{{}, {}, {unit}}, version).empty())
            result.push_back(unit);
    if (document.units.size() - result.size() != unitsLeftOut(document, version).size())
        fail("the units left out are not those the writer leaves out");
    return result;
}

void roundTripXliff(Document document, XliffVersion version) {
    // A language's name never holds "/", which would make its file's name a
    // path: a reader takes the name after the last one.
    if (document.language.find('/') != std::string::npos)
        document.language.clear();
    const std::string bytes = writeXliff(document, version);
    const ReadResult read = readXliff(bytes);
    if (read.error || read.documents.size() != 1)
        fail("a written XLIFF file does not read back");
    const std::vector<Unit> expected = kept(document, version);
    const std::vector<Unit>& actual = read.documents[0].units;
    if (!std::equal(expected.begin(), expected.end(), actual.begin(), actual.end(), sameUnit))
        fail("an XLIFF unit reads back otherwise than it was written");
    if (read.documents[0].language != document.language)
        fail("the XLIFF file's language reads back otherwise");
    if (writeXliff(read.documents[0], version) != bytes)
        fail("a second round writes another XLIFF file");
}

void roundTripTmx(const std::vector<Document>& documents) {
    if (documents.empty())
        return;
    const ReadResult read = readTmx(writeTmx(documents));
    if (read.error)
        fail("a written TMX file does not read back");
    const std::size_t expected = documents.front().units.size() - tmxUnitsLeftOut(documents).size();
    for (const Document& document : read.documents)
        if (document.units.size() != expected)
            fail("a TMX file reads back with another number of units");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ReadResult xliff = readXliff(bytes);
    if (!xliff.error == xliff.documents.empty())
        fail("an XLIFF read has both or neither of an error and a document");
    for (const Document& document : xliff.documents) {
        roundTripXliff(document, XliffVersion::V1_2);
        roundTripXliff(document, XliffVersion::V2_0);
        roundTripTmx({document});
    }
    const ReadResult tmx = readTmx(bytes);
    if (tmx.error && !tmx.documents.empty())
        fail("a TMX read has an error and documents");
    for (const Document& document : tmx.documents) {
        roundTripXliff(document, XliffVersion::V1_2);
        roundTripXliff(document, XliffVersion::V2_0);
    }
    roundTripTmx(tmx.documents);
    return 0;
}
