#include "artgen/text_layout.h"

#include <algorithm>
#include <string_view>

namespace art {

namespace {

struct Glyph {
  char32_t cp;
  std::string_view bytes;
};

std::vector<Glyph> Decode(std::string_view s) {
  std::vector<Glyph> out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
    n = std::min(n, s.size() - i);
    char32_t cp = n == 1 ? b : n == 2 ? b & 0x1f : n == 3 ? b & 0x0f : b & 0x07;
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.push_back({cp, s.substr(i, n)});
    i += n;
  }
  return out;
}

// Japanese punctuation that closes a phrase: a line may end after it.
bool ClosesPhrase(char32_t c) {
  switch (c) {
    case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'：': case U'；':
      return true;
    default:
      return false;
  }
}

// A closing bracket ends a phrase only where the text marks it: 「→」ボタン
// and （右の列）を stay whole.
bool ClosesBracket(char32_t c) { return c == U'」' || c == U'』' || c == U'）' || c == U'】'; }

// Never at the start of a line: closing punctuation, and the signs of a
// sequence or formula, which end the line before them instead.
bool StaysBefore(char32_t c) {
  switch (c) {
    case U'→': case U'▶': case U'=': case U'+': case U'−': case U'÷': case U'×':
    case U')': case U',': case U'.': case U':': case U';': case U'!': case U'?':
      return true;
    default:
      return ClosesPhrase(c) || ClosesBracket(c);
  }
}

// Never at the end of a line.
bool OpensPhrase(char32_t c) { return c == U'(' || c == U'（' || c == U'「' || c == U'『'; }

struct Piece {
  std::string text;
  std::string gap;  // the spaces before it, drawn only when it does not start a line
};

// The unbreakable pieces of one paragraph.
std::vector<Piece> Pieces(std::string_view paragraph) {
  std::vector<Glyph> g = Decode(paragraph);
  std::vector<Piece> out;
  Piece cur;
  auto end = [&](const char* space) {
    if (!cur.text.empty()) {
      out.push_back(std::move(cur));
      cur = {};
    }
    cur.gap += space;
  };
  for (size_t i = 0; i < g.size(); ++i) {
    char32_t c = g[i].cp;
    bool hasNext = i + 1 < g.size();
    if (c == static_cast<char32_t>(kPhraseMark)) {
      end("");
    } else if (c == U' ') {
      bool glued = (hasNext && StaysBefore(g[i + 1].cp)) || (i > 0 && OpensPhrase(g[i - 1].cp));
      if (glued)
        cur.text += ' ';
      else
        end(" ");
    } else {
      cur.text += g[i].bytes;
      bool closes = ClosesPhrase(c) && hasNext && !StaysBefore(g[i + 1].cp);
      bool opens = hasNext && !OpensPhrase(c) && OpensPhrase(g[i + 1].cp);
      if (closes || opens) end("");
    }
  }
  end("");
  return out;
}

// The pieces each line starts with, filled greedily.
using Starts = std::vector<size_t>;

std::string Join(const std::vector<Piece>& pieces, size_t from, size_t to) {
  std::string line = pieces[from].text;
  for (size_t i = from + 1; i < to; ++i) line += pieces[i].gap + pieces[i].text;
  return line;
}

Starts Fill(const std::vector<Piece>& pieces, double width, const std::function<double(const std::string&)>& measure) {
  Starts starts{0};
  std::string line;
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::string longer = line + pieces[i].gap + pieces[i].text;
    if (i > starts.back() && measure(longer) > width) {
      starts.push_back(i);
      line = pieces[i].text;
    } else {
      line = i > starts.back() ? std::move(longer) : pieces[i].text;
    }
  }
  return starts;
}

// A paragraph may not end in a lone word, nor in one short phrase: the last
// line then takes the last piece of the line before, if the two fit.
void AvoidOrphan(const std::vector<Piece>& pieces, Starts& starts, double width,
                 const std::function<double(const std::string&)>& measure) {
  if (starts.size() < 2) return;
  size_t last = starts.back(), before = starts[starts.size() - 2];
  if (last + 1 != pieces.size() || last - before < 2) return;
  bool word = !pieces[last].gap.empty();
  if (!word && measure(pieces[last].text) >= width / 3) return;
  if (measure(Join(pieces, last - 1, pieces.size())) > width) return;
  starts.back() = last - 1;
}

}  // namespace

std::vector<std::string> BreakLines(const std::string& text, double width,
                                    const std::function<double(const std::string&)>& measure, bool balanced) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (true) {
    size_t nl = rest.find('\n');
    std::vector<Piece> pieces = Pieces(rest.substr(0, nl));
    Starts starts = Fill(pieces, width, measure);
    if (balanced && starts.size() > 1) {
      // The narrowest width that still takes no more lines.
      double lo = 0, hi = width;
      for (int step = 0; step < 14; ++step) {
        double mid = (lo + hi) / 2;
        (Fill(pieces, mid, measure).size() <= starts.size() ? hi : lo) = mid;
      }
      starts = Fill(pieces, hi, measure);
    }
    AvoidOrphan(pieces, starts, width, measure);
    std::vector<std::string> filled;
    for (size_t k = 0; k < starts.size(); ++k)
      filled.push_back(pieces.empty() ? "" : Join(pieces, starts[k], k + 1 < starts.size() ? starts[k + 1] : pieces.size()));
    lines.insert(lines.end(), filled.begin(), filled.end());
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  return lines;
}

}  // namespace art
