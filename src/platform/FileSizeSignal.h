// A process-wide setting every program that saves makes once at its start.
#pragma once

namespace torvel::platform {

// Ignores SIGXFSZ, so that a write past the process's file-size limit
// (RLIMIT_FSIZE) fails with EFBIG and a save reports it as a write error,
// instead of the signal ending the program with its edits unsaved. Call it
// at the start of main, before any thread starts; it changes the handling
// of that signal for the whole process, which is why no save does it itself.
void ignoreFileSizeSignal();

}  // namespace torvel::platform
