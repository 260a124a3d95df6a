#include "backends/sdl/record_file.h"

#include "util/whole_file.h"

namespace dome::sdl {

bool RecordFile::Save() {
  if (recorder_.Lines().size() == written_ && error_.empty()) return true;
  error_.clear();
  // The whole recording each time: a failed write leaves the last good one,
  // and the next save writes everything again.
  if (!WriteWholeFile(path_, recorder_.Text(), error_)) return false;
  written_ = recorder_.Lines().size();
  return true;
}

}  // namespace dome::sdl
