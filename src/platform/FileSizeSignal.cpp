/*
 * Sets one signal's disposition to ignore, which programs started by exec inherit.
 */
#include "platform/FileSizeSignal.h"

#include <csignal>

namespace torvel::platform {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace torvel::platform
