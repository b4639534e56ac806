/*
 * Builds the shared collator on the first call; later calls return the same object.
 */
#include "TestCollator.h"

#include "platform/TextCodec.h"

namespace torvel::test {

const platform::IdentifierCollator& testCollator() {
    static const platform::IdentifierCollator collator("en_US", platform::TextCodec::forEncoding("UTF-8"));
    return collator;
}

}  // namespace torvel::test
