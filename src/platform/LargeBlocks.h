// A process-wide setting of the memory allocator, made once at the start of
// a program that loads whole files.
#pragma once

namespace torvel::platform {

// Gives every block of a megabyte or more its own mapping, returned to the
// system when it is freed. By default the allocator keeps freed blocks of up
// to 32 MiB for reuse, and loading a large folder frees many (a file's
// lines, the hashes of an index): the process would then hold up to twice
// the memory it uses. Call it at the start of main, before any thread starts.
void returnLargeBlocksToTheSystem();

}  // namespace torvel::platform
