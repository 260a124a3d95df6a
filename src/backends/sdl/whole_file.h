// Writing a file as a whole (a shot, the recording): into a new file beside
// it, every write and the close checked, then renamed over the path. A full
// disk, a crash or a reader never meets half a file, and a failure leaves
// what was there before. Only a regular file (or nothing) is replaced: a
// FIFO or a device at the path is refused, never opened, so nothing blocks.
#pragma once

#include <string>
#include <string_view>

namespace dome::sdl {

// False with the reason in `error` when the file could not be written.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace dome::sdl
