#pragma once
// Text as a player perceives it: control characters (which no typed name
// should hold) and user-perceived characters (a letter with its marks, a
// flag, an emoji sequence joined by zero-width joiners), which a length
// limit counts so it never cuts one in half.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// C0 and C1 controls and DEL; tabs and line breaks too.
bool isControlCharacter(char32_t cp);
// The text with every control character taken out.
std::string withoutControlCharacters(std::string_view utf8);
// User-perceived characters in a UTF-8 text (extended grapheme clusters).
std::size_t perceivedLength(std::string_view utf8);
// Where the user-perceived character that starts at `from` ends (a byte offset).
std::size_t perceivedCharacterEnd(std::string_view utf8, std::size_t from);

}  // namespace plat
