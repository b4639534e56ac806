#include "platform/LargeBlocks.h"

#include <malloc.h>

namespace torvel::platform {

void returnLargeBlocksToTheSystem() {
    // Setting the threshold also stops the allocator from raising it as
    // large blocks are freed.
    constexpr int largeBlock = 1 << 20;
    ::mallopt(M_MMAP_THRESHOLD, largeBlock);
}

}  // namespace torvel::platform
