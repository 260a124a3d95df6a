/*
 * Examines the save's path and the files beside it without changing any of them. One function
 * follows a link to the real file, one checks that the folder allows the longer names kept there,
 * and one inspects each side file and reports a journal or log that SQLite could play back.
 * SaveLock uses the first two before it opens the save, and the store relies on the third before
 * SQLite opens the database. Whatever cannot be accepted is thrown as a StoreError.
 */
#include "store/side_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "util/echo.h"
#include "platform/store.h"
#include "store/save_bytes.h"

namespace dome {

namespace fs = std::filesystem;

namespace {

// The longest ending the game gives a name beside the save: the copy's
// ".previous-new" and the scratch folder's ".check-XXXXXX".
constexpr std::size_t kLongestEnding = 13;

constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// Expects a mode from lstat; stat would follow a link and never show it as one.
std::string KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

std::string FolderOf(const std::string& path) {
  std::string dir = fs::path(path).parent_path().string();
  return dir.empty() ? "." : dir;
}

}  // namespace

std::string ResolveSavePath(const std::string& path) {
  struct stat st {};
  // A path with nothing at it is returned unchanged, so that a new save can still be created
  // there.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  std::error_code ec;
  // canonical needs the target to exist, so a dangling link fails here instead of having a file
  // created at its far end.
  fs::path target = fs::canonical(path, ec);
  if (ec) {
    const std::string why = ec.value() == ELOOP ? "goes round in a loop" : "leads to no file (" + ec.message() + ")";
    throw StoreError("the saved game " + Quoted(path) + " is a symbolic link that " + why + "; it was left as it is");
  }
  return target.string();
}

void CheckNameRoom(const std::string& path) {
  const std::string base = fs::path(path).filename().string();
  // Gives -1 when there is no limit or the folder cannot be queried; the check is then skipped,
  // and a missing folder is left for the open to report. With a limit of 255, a name of 242 bytes
  // passes (242 + 13 = 255) and one of 243 is refused.
  const long most = ::pathconf(FolderOf(path).c_str(), _PC_NAME_MAX);
  if (most > 0 && base.size() + kLongestEnding > static_cast<std::size_t>(most))
    throw StoreError("the saved game's name " + Quoted(base, 40) + " is " + std::to_string(base.size()) +
                         " bytes long; the game keeps files beside it with names up to " +
                         std::to_string(kLongestEnding) + " bytes longer, and its folder allows " +
                         std::to_string(most) + ": give it a shorter name",
                     StoreProblem::CannotOpen);
}

SideFiles CheckSideFiles(const std::string& path) {
  SideFiles out;
  for (const char* ending : kSideFiles) {
    const std::string side = path + ending;
    struct stat st {};
    if (::lstat(side.c_str(), &st) != 0) continue;
    if (!S_ISREG(st.st_mode))
      throw StoreError("beside the saved game " + Quoted(path) + " lies " + Quoted(side) + ", which is " +
                           KindOf(st.st_mode) + " where SQLite keeps a file of its own; both were left as they are",
                       StoreProblem::NotOurs);
    if (std::string(ending) == "-wal" && st.st_size > 0) out.foreignLog = true;
    // An empty journal holds nothing to play back and counts as none.
    if (std::string(ending) != "-journal" || st.st_size == 0) continue;
    if (st.st_size > kMaxJournalBytes)
      throw StoreError("beside the saved game " + Quoted(path) + " lies the journal " + Quoted(side) +
                           ", larger than any save of Dome Escape makes; both were left as they are",
                       StoreProblem::NotOurs);
    // The file may have been swapped since lstat: these flags keep a FIFO from blocking and make a
    // link fail.
    int fd = ::open(side.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    unsigned char head[sizeof kJournalMagic] = {};
    // A failed open also gives -1, so both failures share the throw below.
    const ssize_t got = fd >= 0 ? ::pread(fd, head, sizeof head, 0) : -1;
    const int err = errno;
    if (fd >= 0) ::close(fd);
    if (got < 0)
      throw StoreError("the journal " + Quoted(side) + " beside the saved game cannot be read (" + std::strerror(err) +
                           "); both were left as they are",
                       StoreProblem::Unreadable);
    // A journal shorter than the eight bytes, or with a different start, is not an error; it just
    // does not count as hot.
    out.hotJournal = got == static_cast<ssize_t>(sizeof head) && std::memcmp(head, kJournalMagic, sizeof head) == 0;
  }
  return out;
}

}  // namespace dome
