// The console as the dialogue sees it: typed lines in, texts out in the
// console's code page, clearing, pauses and the local date.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "console/code_page.h"

namespace pinet {

// What the operating system does for the console. Tests replace it with one
// that records clears and pauses instead of doing them.
class platform {
 public:
  virtual ~platform() = default;
  // Clears the console whose output is out (flushed first).
  virtual void clear_screen(std::ostream& out) = 0;
  virtual void pause(int seconds) = 0;
  // The local date as YYYYMMDD, or nothing when it cannot be had.
  virtual std::optional<std::string> today() = 0;
};

struct console {
  std::istream& in;
  std::ostream& out;
  code_page page;
  platform& sys;
};

// Thrown by read_line when standard input has ended, or the output has
// failed (full, closed): the dialogue cannot go on.
struct input_ended {};

// One blank, the text, a line end.
void message(console& c, std::string_view text);
// The text alone; the answer is typed after it on the same line.
void prompt(console& c, std::string_view text);
// The text (labels and number fields), a line end.
void line(console& c, std::string_view text);
void empty_line(console& c);

void clear_screen(console& c);
void pause(console& c, int seconds);

// One typed line without its line end (a trailing carriage return is dropped
// too). Flushes the output first, so that the prompt is on the screen; throws
// input_ended when it cannot be. A pause is skipped once the output has failed.
std::string read_line(console& c);

}  // namespace pinet
