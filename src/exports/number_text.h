// Numbers as the exported files write them.
#pragma once

#include <string>

namespace pinet {

// The shortest text that reads back as the same double ("0.1", "1e-10"),
// whole numbers below 1e15 written out ("7000000").
std::string shortest_text(double x);

// 17 significant digits, as printf's %.17g: enough for any reader that
// parses decimals its own way to come back to the same double, or within
// an ulp of it.
std::string digits17_text(double x);

}  // namespace pinet
