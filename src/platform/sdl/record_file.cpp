/*
 * Rewrites the whole recording file when its line count differs from that of the last write.
 */
#include "platform/sdl/record_file.h"

#include <fstream>

namespace dome::sdl {

bool RecordFile::Save() {
  if (recorder_.Lines().size() == written_) return true;
  std::ofstream out(path_, std::ios::trunc);
  out << recorder_.Text();
  written_ = recorder_.Lines().size();
  return static_cast<bool>(out);
}

}  // namespace dome::sdl
