// The session's recording as a file, written out whenever it grows, so a
// crash keeps what was played up to it.
#pragma once

#include <string>

#include "host/record_replay.h"

namespace dome::sdl {

class RecordFile {
 public:
  RecordFile(std::string path, host::Recorder recorder) : path_(std::move(path)), recorder_(std::move(recorder)) {}
  host::Recorder& recorder() { return recorder_; }
  // False when the file could not be written.
  bool Save();

 private:
  std::string path_;
  host::Recorder recorder_;
  std::size_t written_ = 0;
};

}  // namespace dome::sdl
