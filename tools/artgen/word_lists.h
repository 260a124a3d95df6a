// Every word the generated pictures show, in one place (word_lists.cpp), so a
// translator works on the words without reading drawing code.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace art {

struct Words {
  const char* id;
  const char* japanese;
  const char* english;
};

// The tutorial, hints, menu, dialogs, notices, title and ending, by id.
std::span<const Words> WordList();
// What the words call the marks drawn in the shared pictures (drawer plates,
// panel symbols, card tokens), by the name a text writes in braces: "{UR2}".
std::span<const Words> MarkList();

// (Say and HasWords live with the drawing of the words, words.cpp, so that
// word_lists.cpp holds words only.)
// The words of id in one language, every {MARK} replaced by its words;
// phrase marks stay for the line breaker. Throws on an unknown id or mark,
// so a misspelt id stops the build instead of drawing an empty page.
std::string Say(std::string_view id, bool japanese);
// Whether id has words.
bool HasWords(std::string_view id);

}  // namespace art
