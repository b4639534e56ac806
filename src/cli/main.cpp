// torvel: figures, checks and the normalised form of the language files of a
// folder, from the data layer that the window uses.
#include "cli/Commands.h"
#include "platform/FileSizeSignal.h"
#include "platform/LargeBlocks.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    torvel::platform::ignoreFileSizeSignal();
    torvel::platform::returnLargeBlocksToTheSystem();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    int status = torvel::cli::run(arguments, std::cout, std::cerr);
    if (!std::cout.flush()) {
        std::cerr << "torvel: the output could not be written\n";
        status = torvel::cli::exitFailure;
    }
    return status;
}
