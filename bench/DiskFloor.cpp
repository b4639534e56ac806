// The floor program: both files read whole and, with WRITE, an output file
// of the given size written as a safe save does; nothing else. A merge's time
// is compared against it, the statistics' time against its reading part.
//
// Usage: disk_floor READ FILE...
//        disk_floor WRITE OUTPUT BYTES FILE...
#include "DiskFloor.h"

using namespace torvel::bench;

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const int firstFile = mode == "WRITE" ? 4 : 2;
    if ((mode != "READ" && mode != "WRITE") || argc <= firstFile) {
        std::fprintf(stderr, "usage: disk_floor READ FILE...\n       disk_floor WRITE OUTPUT BYTES FILE...\n");
        return 2;
    }
    std::vector<std::string> files;
    std::size_t total = 0;
    for (int i = firstFile; i < argc; ++i) total += files.emplace_back(readWhole(argv[i])).size();
    if (mode == "WRITE") writeSafely(argv[2], outputOf(files, std::strtoull(argv[3], nullptr, 10)));
    // The bytes are used, so no compiler may skip the reading.
    std::printf("%zu\n", total);
    return 0;
}
