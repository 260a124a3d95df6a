// The smaller desktop services: pictures by file, the system browser and the
// debug log.
#pragma once

#include <set>
#include <string>

#include "platform/browser.h"
#include "host/trace.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "backends/sdl/picture_cache.h"

namespace dome::sdl {

// Every well-formed path is a picture (a missing file draws as a labelled
// placeholder); asking for one starts its decode.
class DesktopPictures : public Pictures {
 public:
  PictureCache* cache = nullptr;
  bool Has(std::string_view path) const override;
};

// Opens addresses with the system's opener, started without a shell.
class SystemBrowser : public Browser {
 public:
  void Open(std::string_view url) override;
  std::string opener = "xdg-open";
};

// Debug lines as "log" trace lines (printed with --trace). Unlike the headless
// log it keeps no copy of them: a window session can run for hours.
class TraceLog : public DebugLog {
 public:
  explicit TraceLog(host::Trace& trace) : trace_(trace) {}
  void Write(std::string_view line) override;

 private:
  host::Trace& trace_;
};

// Reports each damaged picture file once on standard error, with why and
// what is drawn instead. Called by a decoder, one call at a time.
class ReportDamage {
 public:
  void operator()(const std::string& file, const std::string& why, bool replaced);

 private:
  std::set<std::string> seen_;
};

// Reports each name once on standard error.
class ReportOnce {
 public:
  explicit ReportOnce(std::string what) : what_(std::move(what)) {}
  void operator()(const std::string& name);

 private:
  std::string what_;
  std::set<std::string> seen_;
};

}  // namespace dome::sdl
