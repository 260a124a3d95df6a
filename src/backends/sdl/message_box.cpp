#include "backends/sdl/message_box.h"

#include <algorithm>
#include <csignal>
#include <vector>

namespace dome::sdl {
namespace {

// One unbreakable piece of a paragraph.
struct Piece {
  std::string text;
  int width = 0;
  bool spaceBefore = false;
};

// The UTF-8 sequence's length at the start of s, and its code point.
std::size_t Decode(std::string_view s, char32_t& cp) {
  auto b = static_cast<unsigned char>(s[0]);
  std::size_t n = b < 0x80 ? 1 : b >> 5 == 6 ? 2 : b >> 4 == 14 ? 3 : b >> 3 == 30 ? 4 : 1;
  if (n > s.size()) n = 1;
  cp = n == 1 ? b : b & (0x7f >> n);
  for (std::size_t i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3f);
  return n;
}

// Japanese scripts and full-width forms take two columns.
bool Wide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115f) || (cp >= 0x2e80 && cp <= 0xa4cf) || (cp >= 0xac00 && cp <= 0xd7a3) ||
         (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0xfe30 && cp <= 0xfe4f) || (cp >= 0xff00 && cp <= 0xff60) ||
         (cp >= 0xffe0 && cp <= 0xffe6);
}

// Marks that never begin a line.
bool Closing(char32_t cp) {
  constexpr char32_t kMarks[] = {U'。', U'、', U'」', U'』', U'）', U'！', U'？', U'ー', U'・', U'：',
                                 U'，', U'．', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ',
                                 U'ょ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ'};
  return std::find(std::begin(kMarks), std::end(kMarks), cp) != std::end(kMarks);
}

// A word too long for a line: broken after its slashes (a path), and where
// a part is still too long, every `columns` characters.
void AddLongWord(std::vector<Piece>& out, std::string_view word, bool spaceBefore, int columns) {
  std::string part;
  auto flush = [&] {
    if (part.empty()) return;
    out.push_back({part, static_cast<int>(part.size()), spaceBefore});
    spaceBefore = false;
    part.clear();
  };
  for (char c : word) {
    if (static_cast<int>(part.size()) == columns) flush();
    part += c;
    if (c == '/') flush();
  }
  flush();
}

std::vector<Piece> Pieces(std::string_view paragraph, int columns) {
  std::vector<Piece> out;
  std::string word;
  bool spaceBefore = false;
  auto endWord = [&] {
    if (word.empty()) return;
    if (static_cast<int>(word.size()) > columns)
      AddLongWord(out, word, spaceBefore, columns);
    else
      out.push_back({word, static_cast<int>(word.size()), spaceBefore});
    word.clear();
    spaceBefore = false;
  };
  for (std::size_t i = 0; i < paragraph.size();) {
    char32_t cp = 0;
    std::size_t n = Decode(paragraph.substr(i), cp);
    std::string_view bytes = paragraph.substr(i, n);
    i += n;
    if (cp == ' ' || cp == '\t') {
      endWord();
      spaceBefore = true;
    } else if (Wide(cp) || cp == U'。' || cp == U'、') {
      endWord();
      if (Closing(cp) && !out.empty() && !spaceBefore) {
        out.back().text += bytes;
        out.back().width += 2;
      } else {
        out.push_back({std::string(bytes), 2, spaceBefore});
      }
      spaceBefore = false;
    } else {
      word += bytes;
    }
  }
  endWord();
  return out;
}

}  // namespace

int BoxColumns(int screenWidth) {
  // SDL's X11 box draws a 12-point font, about 8 pixels a column; two fifths
  // of the screen leave room for its margins and keep lines readable.
  constexpr int kPixelsPerColumn = 8, kLeast = 30, kMost = 72;
  if (screenWidth <= 0) return kMost;
  return std::clamp(screenWidth * 2 / 5 / kPixelsPerColumn, kLeast, kMost);
}

std::string WrapForBox(std::string_view text, int columns) {
  columns = std::max(columns, 8);
  std::string out;
  while (true) {
    std::size_t nl = text.find('\n');
    std::string_view paragraph = text.substr(0, nl);
    int width = 0;
    for (const Piece& p : Pieces(paragraph, columns)) {
      int gap = p.spaceBefore && width > 0 ? 1 : 0;
      if (width > 0 && width + gap + p.width > columns) {
        out += '\n';
        width = 0;
        gap = 0;
      }
      if (gap) out += ' ';
      out += p.text;
      width += gap + p.width;
    }
    if (nl == std::string_view::npos) break;
    out += '\n';
    text.remove_prefix(nl + 1);
  }
  return out;
}

void ShowBox(Uint32 kind, std::string_view text) {
  int screenWidth = 0;
  SDL_Rect usable;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayUsableBounds(0, &usable) == 0) screenWidth = usable.w;
  std::string wrapped = WrapForBox(text, BoxColumns(screenWidth));
  auto term = std::signal(SIGTERM, SIG_DFL);
  auto intr = std::signal(SIGINT, SIG_DFL);
  SDL_ShowSimpleMessageBox(kind, "Dome Escape", wrapped.c_str(), nullptr);
  std::signal(SIGTERM, term);
  std::signal(SIGINT, intr);
}

}  // namespace dome::sdl
