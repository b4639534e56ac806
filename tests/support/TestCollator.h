// The identifier comparison most tests work under: the en_US locale's, over
// UTF-8 bytes. One object for the whole program, as a front end has.
#pragma once

#include "platform/IdentifierCollator.h"

namespace torvel::test {

const platform::IdentifierCollator& testCollator();

}  // namespace torvel::test
