// Line breaking for the words in the pictures. Japanese is broken between
// phrases and English between words, never inside either: a fixed width of
// characters would split 「丸い」 or "drawer" wherever the line happens to end.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace art {

// Marks a phrase boundary in Japanese source text; it is never drawn.
inline constexpr char kPhraseMark = '|';

// Breaks text into lines no wider than width, as measure gives the width of a
// line. Every "\n" starts a paragraph. Further breaks go only at phrase marks,
// at spaces (not before a sign such as "→" or "=", which stays at the end of
// its line), after Japanese closing punctuation (、。！ ...)
// unless more closing punctuation follows, and before an opening bracket; a
// closing bracket (」）) breaks only where a phrase mark follows it. A
// phrase wider than width gets a line of its own and stays too wide: the
// caller shrinks the type. A paragraph never ends in a lone word or a short
// lone phrase (under a third of the width): its last line takes the piece
// before along. Balanced, a paragraph keeps its number of lines but the lines
// are made as even as they can be, so centred words look centred.
std::vector<std::string> BreakLines(const std::string& text, double width,
                                    const std::function<double(const std::string&)>& measure, bool balanced = false);

}  // namespace art
