// dome_artgen --out DIR --stamp FILE [--self EXE] [--only PATH] [--scale S]
// dome_artgen --out DIR --sheet FILE.png --picture PATH ... (a contact sheet)
// dome_artgen --regions DIR (every view with its touch regions outlined, for review)
// dome_artgen --compose FILE.png --picture PATH ... (pictures drawn one over the
//   other, base first, as a view or screen shows them: for pictures the game
//   does not show yet)
// Draws every catalogue picture to DIR/<path>.png and every clip to
// DIR/Sound/<clip>.wav on all cores. The stamp records a fingerprint of the
// generator binary; with an equal fingerprint and every file present the run
// is skipped. --scale draws the game's pictures only, S pixels a unit (the
// browser's set for wider screens).
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "artgen/icon.h"
#include "artgen/pictures.h"
#include "artgen/synth.h"
#include "artgen/views.h"
#include "common/picture_catalogue.h"

namespace fs = std::filesystem;

namespace {

// Hashes the file in 64 KiB chunks, each byte xored in and then multiplied, with unsigned
// wrap-around keeping 64 bits. A file that cannot be opened contributes no bytes, so the result is
// the start value in hex, not an empty string.
std::string Fingerprint(const std::string& self) {
  std::ifstream in(self, std::ios::binary);
  unsigned long long h = 1469598103934665603ull;
  char buf[65536];
  // The last, short read sets the fail state but still leaves bytes in the buffer; the gcount test
  // lets that tail be hashed before the break below ends the loop.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) h = (h ^ static_cast<unsigned char>(buf[i])) * 1099511628211ull;
    if (!in) break;
  }
  std::ostringstream o;
  o << std::hex << h;
  return o.str();
}

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Job {
  std::string path;  // picture path, or "Sound/<clip>"
  bool sound;
};

bool Run(const Job& job, const fs::path& out, double scale, std::string& error) {
  fs::path file = out / (job.path + (job.sound ? ".wav" : ".png"));
  fs::create_directories(file.parent_path());
  if (job.sound) {
    std::string clip = job.path.substr(6);
    if (!art::WriteWav(file.string(), art::Synthesize(clip))) {
      error = "cannot write " + file.string();
      return false;
    }
    return true;
  }
  art::Size size = art::PictureSize(job.path);
  art::Canvas canvas(size.w, size.h, scale);
  if (!art::DrawPicture(job.path, canvas)) {
    error = "no drawing for " + job.path;
    return false;
  }
  if (!canvas.WritePng(file.string())) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

// A contact sheet of generated pictures: four to a row, each scaled to 270 wide.
int Sheet(const fs::path& out, const std::string& file, const std::vector<std::string>& paths) {
  const int cols = 4, cellW = 270, cellH = 340;
  // Rounds up so a part-filled row still gets its height: 5 pictures give (5 + 3) / 4 = 2 rows.
  int rows = int((paths.size() + cols - 1) / cols);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cellW, rows * cellH);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
  cairo_paint(cr);
  for (size_t i = 0; i < paths.size(); ++i) {
    // The sheet draws no pictures itself; they must already be in the output directory from an
    // earlier run.
    cairo_surface_t* pic = cairo_image_surface_create_from_png((out / (paths[i] + ".png")).c_str());
    if (cairo_surface_status(pic) != CAIRO_STATUS_SUCCESS) {
      std::cerr << "dome_artgen: no picture " << paths[i] << '\n';
      return 1;
    }
    double w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
    // The tighter of width and height wins, less a 10 pixel margin. A 720 x 880 picture gets
    // min(260/720, 330/880) = 0.361, so it is 260 wide; a 720 x 1280 one is limited by height to
    // 0.258, about 186 wide.
    double scale = std::min((cellW - 10) / w, (cellH - 10) / h);
    cairo_save(cr);
    // Column and row come from the index, and the leftover space is halved to centre the picture:
    // index 5 lands in the cell at (270, 340).
    cairo_translate(cr, (i % cols) * cellW + (cellW - w * scale) / 2, (i / cols) * cellH + (cellH - h * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, pic, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(pic);
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  return ok ? 0 : 1;
}

// Review pictures: each view composed from its layers, its regions outlined
// and named, at half size.
int Regions(const fs::path& dir) {
  fs::create_directories(dir);
  for (const art::View& v : art::Views()) {
    art::Canvas full(720, 880);
    art::DrawReview(v, full);
    art::Canvas half(360, 440);
    cairo_scale(half.cr(), 0.5, 0.5);
    // The source is set after the scale, so the 720 x 880 surface shrinks with it and fills the
    // half canvas exactly.
    cairo_set_source_surface(half.cr(), cairo_get_target(full.cr()), 0, 0);
    cairo_paint(half.cr());
    if (!half.WritePng((dir / (v.name + ".png")).string())) {
      std::cerr << "dome_artgen: cannot write " << (dir / v.name).string() << ".png\n";
      return 1;
    }
  }
  std::cout << "dome_artgen: " << art::Views().size() << " review pictures in " << dir.string() << '\n';
  return 0;
}

int Compose(const std::string& file, const std::vector<std::string>& paths) {
  if (paths.empty()) return 2;
  art::View v{"compose", paths, {}, ""};
  art::Size size = art::PictureSize(paths[0]);  // a view's 720 x 880, or a whole screen
  art::Canvas c(size.w, size.h);
  try {
    art::ComposeView(v, c);
  } catch (const std::exception& e) {
    std::cerr << "dome_artgen: " << e.what() << '\n';
    return 1;
  }
  return c.WritePng(file) ? 0 : 1;
}

// After a whole run of the build (with its stamp), the pictures and clips that nothing names any more (an
// older catalogue's) are taken out of the folder, so that it holds what the
// game can ask for and no more.
void RemoveStale(const std::string& out, const std::vector<Job>& jobs) {
  std::set<std::string> made;
  for (const Job& j : jobs) made.insert(j.path + (j.sound ? ".wav" : ".png"));
  std::vector<fs::path> stale;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path rel = it->path().lexically_relative(out);
    const std::string ext = rel.extension().string();
    if ((ext == ".png" || ext == ".wav") && !made.count(rel.generic_string())) stale.push_back(it->path());
  }
  for (const fs::path& p : stale) fs::remove(p, ec);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, stamp, self, only, sheet, regions, compose;
  double scale = 1;
  std::vector<std::string> sheetPaths;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--out") out = argv[i + 1];
    else if (a == "--stamp") stamp = argv[i + 1];
    else if (a == "--self") self = argv[i + 1];
    else if (a == "--only") only = argv[i + 1];
    else if (a == "--sheet") sheet = argv[i + 1];
    else if (a == "--picture") sheetPaths.push_back(argv[i + 1]);
    else if (a == "--regions") regions = argv[i + 1];
    else if (a == "--scale") scale = std::atof(argv[i + 1]);
    else if (a == "--compose") compose = argv[i + 1];
  }
  if (!regions.empty()) return Regions(regions);
  if (!compose.empty()) return Compose(compose, sheetPaths);
  if (out.empty()) {
    std::cerr << "usage: dome_artgen --out DIR [--stamp FILE] [--self EXE] [--only PATH]\n";
    return 2;
  }

  if (!sheet.empty()) return Sheet(out, sheet, sheetPaths);
  if (!(scale >= 0.25 && scale <= 4)) {
    std::cerr << "dome_artgen: --scale takes 0.25 to 4\n";
    return 2;
  }

  std::vector<Job> jobs;
  for (const std::string& p : dome::PictureCatalogue()) jobs.push_back({p, false});
  if (scale == 1) {
    for (const std::string& p : art::IconPaths()) jobs.push_back({p, false});  // the program's, not the game's
    for (const std::string& clip : art::ClipNames()) jobs.push_back({"Sound/" + clip, true});
  }
  if (!only.empty()) {
    std::erase_if(jobs, [&](const Job& j) { return j.path.find(only) == std::string::npos; });
  }

  std::string print = self.empty() ? "" : Fingerprint(self) + (scale == 1 ? "" : " scale " + std::to_string(scale));
  if (only.empty() && !stamp.empty() && !print.empty() && fs::exists(stamp) && ReadAll(stamp) == print) {
    bool complete = true;
    for (const Job& j : jobs) complete = complete && fs::exists(fs::path(out) / (j.path + (j.sound ? ".wav" : ".png")));
    if (complete) {
      fs::last_write_time(stamp, fs::file_time_type::clock::now());
      return 0;
    }
  }

  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex errorLock;
  auto worker = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      std::string error;
      bool ok = false;
      try {
        ok = Run(jobs[i], out, scale, error);
      } catch (const std::exception& e) {
        error = jobs[i].path + ": " + e.what();
      }
      if (!ok) {
        std::lock_guard<std::mutex> lock(errorLock);
        std::cerr << "dome_artgen: " << error << '\n';
        failed = true;
      }
    }
  };
  unsigned n = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  if (failed) return 1;
  if (only.empty() && !stamp.empty()) RemoveStale(out, jobs);
  if (only.empty() && !stamp.empty()) std::ofstream(stamp) << print;
  std::cout << "dome_artgen: " << jobs.size() << " files in " << out << '\n';
  return 0;
}
