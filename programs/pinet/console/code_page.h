// The code pages of the console texts. Texts are kept in UTF-8 and turned
// into the console's code page as they are written.
#pragma once

#include <string>
#include <string_view>

namespace pinet {

enum class code_page { utf8, cp866, cp1251 };

// ASCII passes unchanged; Cyrillic letters map to their code-page bytes;
// any other character becomes '?'.
std::string encode(std::string_view utf8, code_page page);

}  // namespace pinet
