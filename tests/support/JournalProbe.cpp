// journal_probe FILE: exits 0 when FILE is a whole recovery journal (and says
// how many edits it holds), 1 when it is not. For scripts that kill the
// window while it writes one (scripts/kill-campaign.sh).
#include "data/recovery/RecoveryJournal.h"
#include "platform/Files.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: journal_probe FILE\n");
        return 2;
    }
    torvel::platform::FileContents contents = torvel::platform::readWholeFile(argv[1]);
    if (contents.status != torvel::platform::ReadStatus::Ok) {
        std::fprintf(stderr, "journal_probe: cannot read %s\n", argv[1]);
        return 1;
    }
    const auto edits = torvel::data::RecoveryJournal::decode(std::move(contents.bytes));
    if (!edits) {
        std::printf("not a whole journal\n");
        return 1;
    }
    std::printf("a whole journal of %zu edits\n", edits->entries.size());
    return 0;
}
