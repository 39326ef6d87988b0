// A console for tests: the typed lines come from a script, the output is
// kept, and clears and pauses are written into the output as the markers
// "<clear>" and "<pause N>" instead of being done, so that their place among
// the texts can be checked and no test sleeps.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"

namespace pinet_test {

// The output; only what has been flushed counts as being on the screen.
class screen_buffer : public std::stringbuf {
 public:
  std::size_t shown() const { return shown_; }

 protected:
  int sync() override {
    shown_ = view().size();
    return 0;
  }

 private:
  std::size_t shown_ = 0;
};

// The typed lines, handed over one at a time; notes how much of the output
// was on the screen each time the reader asked for a line.
class keyboard_buffer : public std::streambuf {
 public:
  keyboard_buffer(std::string typed, const screen_buffer& screen)
      : typed_(std::move(typed)), screen_(screen) {}

  const std::vector<std::size_t>& reads() const { return reads_; }

 protected:
  int_type underflow() override {
    reads_.push_back(screen_.shown());
    if (next_ == typed_.size()) return traits_type::eof();
    std::size_t end = typed_.find('\n', next_);
    end = end == std::string::npos ? typed_.size() : end + 1;
    char* text = typed_.data();
    setg(text + next_, text + next_, text + end);
    next_ = end;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string typed_;
  std::size_t next_ = 0;
  const screen_buffer& screen_;
  std::vector<std::size_t> reads_;
};

// Records clears and pauses in the output. A real terminal shows only flushed
// text, so a clear or pause that finds text not yet flushed is counted: that
// text would appear after the pause, or on the cleared screen.
class fake_platform : public pinet::platform {
 public:
  fake_platform(std::ostream& out, const screen_buffer& screen) : out_(out), screen_(screen) {}

  void clear_screen(std::ostream& out) override {
    if (&out != &out_) ++foreign_clears_;
    mark("<clear>");
  }
  void pause(int seconds) override { mark("<pause " + std::to_string(seconds) + ">"); }
  std::optional<std::string> today() override { return "20240315"; }

  int unflushed_waits() const { return unflushed_waits_; }
  // Clears asked for another stream than the console's own output.
  int foreign_clears() const { return foreign_clears_; }

 private:
  void mark(const std::string& marker) {
    if (screen_.shown() != screen_.view().size()) ++unflushed_waits_;
    out_ << marker << std::flush;
  }

  std::ostream& out_;
  const screen_buffer& screen_;
  int unflushed_waits_ = 0;
  int foreign_clears_ = 0;
};

class scripted_console {
 public:
  explicit scripted_console(std::string typed, pinet::code_page page = pinet::code_page::utf8)
      : keyboard_(std::move(typed), screen_), console_{in_, out_, page, sys_} {}

  pinet::console& get() { return console_; }
  const fake_platform& sys() const { return sys_; }

  std::string output() const { return std::string(screen_.view()); }

  // screens()[i] is the output between reading i - 1 and reading i: what the
  // user saw before typing line i (the prompt, or a message after a failure).
  // A reading that met the end of the input counts too.
  std::vector<std::string> screens() const {
    std::vector<std::string> result;
    std::size_t from = 0;
    for (const std::size_t to : keyboard_.reads()) {
      result.push_back(output().substr(from, to - from));
      from = to;
    }
    return result;
  }

  // The output after the last reading.
  std::string tail() const {
    const std::vector<std::size_t>& reads = keyboard_.reads();
    return output().substr(reads.empty() ? 0 : reads.back());
  }

 private:
  screen_buffer screen_;
  std::ostream out_{&screen_};
  keyboard_buffer keyboard_;
  std::istream in_{&keyboard_};
  fake_platform sys_{out_, screen_};
  pinet::console console_;
};

}  // namespace pinet_test
