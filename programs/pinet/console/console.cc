#include "console/console.h"

namespace pinet {

void message(console& c, std::string_view text) {
  c.out << ' ' << encode(text, c.page) << '\n';
}

void prompt(console& c, std::string_view text) {
  c.out << encode(text, c.page);
}

void line(console& c, std::string_view text) {
  c.out << encode(text, c.page) << '\n';
}

void empty_line(console& c) {
  c.out << '\n';
}

void clear_screen(console& c) {
  c.out.flush();
  c.sys.clear_screen(c.out);
}

void pause(console& c, int seconds) {
  c.out.flush();
  // A pause is for reading: none once nothing reaches the screen.
  if (c.out) c.sys.pause(seconds);
}

std::string read_line(console& c) {
  c.out.flush();
  // Answers to prompts that cannot be shown would be read blind, and a
  // script of them could run on for ever: the dialogue ends as at the end
  // of its input.
  if (!c.out) throw input_ended{};
  std::string text;
  if (!std::getline(c.in, text)) throw input_ended{};
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

}  // namespace pinet
