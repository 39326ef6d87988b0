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
  c.sys.pause(seconds);
}

std::string read_line(console& c) {
  c.out.flush();
  std::string text;
  if (!std::getline(c.in, text)) throw input_ended{};
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

}  // namespace pinet
