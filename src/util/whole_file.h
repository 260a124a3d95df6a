// Writing a file as a whole (a shot, the recording, a save's last good copy):
// into a new file beside it, every write checked, synced to the disk and
// closed, then renamed over the path and the folder synced. A full disk, a
// crash or a reader never meets half a file, and a failure leaves what was
// there before. Only a regular file (or nothing) is replaced: a FIFO or a
// device at the path is refused, never opened, so nothing blocks.
#pragma once

#include <string>
#include <string_view>

namespace dome {

// False with the reason in `error` when the file could not be written. The
// new file is `temp` (default: the path with ".part-PID"), replaced if there.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error, const std::string& temp = {});

}  // namespace dome
