// The session's recording as a file, written out whenever it grows, so a
// crash keeps what was played up to it. Each write replaces the file whole.
#pragma once

#include <optional>
#include <string>

#include "host/record_replay.h"

namespace dome::sdl {

// A recording to replay, read whole before the save is opened: a regular
// file of at most a script's size. A folder, a FIFO or a device is refused
// and never waited on. Empty with the reason in `error` when it cannot be.
std::optional<std::string> ReadRecording(const std::string& path, std::string& error);

class RecordFile {
 public:
  RecordFile(std::string path, host::Recorder recorder) : path_(std::move(path)), recorder_(std::move(recorder)) {}
  host::Recorder& recorder() { return recorder_; }
  // False when the file could not be written; Error() says why until a
  // later save succeeds.
  bool Save();
  const std::string& Error() const { return error_; }

 private:
  std::string path_;
  host::Recorder recorder_;
  std::size_t written_ = 0;
  std::string error_;
};

}  // namespace dome::sdl
