#include "progress.h"

#include <cmath>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace pinet::designer {

namespace {

constexpr int kBarWidth = 30;

std::string clock_text(double seconds) {
  const long total = std::lround(seconds);
  char text[32];
  if (total >= 3600) {
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  } else {
    std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
  }
  return text;
}

}  // namespace

std::string progress_line(std::size_t done, std::size_t total, double elapsed_seconds,
                          language lang) {
  const double part = total == 0 ? 1 : static_cast<double>(done) / static_cast<double>(total);
  const int filled = static_cast<int>(part * kBarWidth);
  std::string bar = "[";
  bar.append(filled, '#').append(kBarWidth - filled, '-').append("]");
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, " %3d%%  %zu/%zu  ", static_cast<int>(part * 100), done,
                total);
  constexpr label_pair kLeft{" осталось", " left"};
  const std::string left = words_in(kLeft, lang);
  const std::string estimate =
      done == 0 ? "--:--"
                : clock_text(elapsed_seconds * static_cast<double>(total - done) /
                             static_cast<double>(done));
  return bar + numbers + estimate + left;
}

bool stderr_is_terminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

}  // namespace pinet::designer
