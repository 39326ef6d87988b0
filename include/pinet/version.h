// The version of the library and its programs.
#pragma once

namespace pinet {

inline constexpr const char* kVersion = "1.79";

}  // namespace pinet
