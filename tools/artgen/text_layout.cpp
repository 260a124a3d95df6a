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
    case U'」': case U'』': case U'）': case U'】':
      return true;
    default:
      return false;
  }
}

// Never at the start of a line: closing punctuation, and the signs of a
// sequence or formula, which end the line before them instead.
bool StaysBefore(char32_t c) {
  switch (c) {
    case U'→': case U'▶': case U'=': case U'+': case U'−': case U'÷': case U'×':
    case U')': case U',': case U'.': case U':': case U';': case U'!': case U'?':
      return true;
    default:
      return ClosesPhrase(c);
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

// Fills lines greedily with the pieces of one paragraph.
std::vector<std::string> Fill(const std::vector<Piece>& pieces, double width,
                              const std::function<double(const std::string&)>& measure) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::string longer = line + pieces[i].gap + pieces[i].text;
    if (i > 0 && measure(longer) > width) {
      lines.push_back(line);
      line = pieces[i].text;
    } else {
      line = i > 0 ? std::move(longer) : pieces[i].text;
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> BreakLines(const std::string& text, double width,
                                    const std::function<double(const std::string&)>& measure, bool balanced) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (true) {
    size_t nl = rest.find('\n');
    std::vector<Piece> pieces = Pieces(rest.substr(0, nl));
    std::vector<std::string> filled = Fill(pieces, width, measure);
    if (balanced && filled.size() > 1) {
      // The narrowest width that still takes no more lines.
      double lo = 0, hi = width;
      for (int step = 0; step < 14; ++step) {
        double mid = (lo + hi) / 2;
        (Fill(pieces, mid, measure).size() <= filled.size() ? hi : lo) = mid;
      }
      filled = Fill(pieces, hi, measure);
    }
    lines.insert(lines.end(), filled.begin(), filled.end());
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  return lines;
}

}  // namespace art
