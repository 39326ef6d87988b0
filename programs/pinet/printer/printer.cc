#include "printer/printer.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "console/fixed_field.h"

namespace pinet {

namespace {

constexpr const char* kEnd = "\r\n";

std::string field(double value) {
  return fixed_field(value, 10, 3);
}

// A label is one blank, its text, its gap of blanks and tabs, "=" and a blank.
std::string label(std::string_view text, std::string_view gap) {
  std::string out(" ");
  out.append(text).append(gap).append("= ");
  return out;
}

struct report {
  std::string text;

  void empty() { text += kEnd; }
  void text_line(std::string_view words) { text.append(" ").append(words).append(kEnd); }
  void value(std::string_view name, std::string_view gap, double v) {
    text += label(name, gap) + field(v) + kEnd;
  }
  void pair(std::string_view name1, std::string_view gap1, double v1, std::string_view name2,
            std::string_view gap2, double v2) {
    text += label(name1, gap1) + field(v1) + "     " + label(name2, gap2) + field(v2) + kEnd;
  }
};

std::string reason(int error) {
  return error != 0 ? std::strerror(error) : "unknown error";
}

}  // namespace

std::string format_report(const figure_table& t, const std::optional<std::string>& date) {
  auto v = [&t](figure id) { return t.value(id); };
  report r;
  r.empty();
  r.text.append(" Дата: ").append(date.value_or(std::string(8, ' '))).append(17, ' ').append(kEnd);
  r.empty();
  r.text_line("Исходные данные:");
  r.text_line(std::string(35, '-'));
  r.value("F, Мгц", " \t\t", v(figure::F));
  r.value("Qn1", "\t\t\t", v(figure::Qn1));
  r.value("Qn2", "\t\t\t", v(figure::Qn2));
  r.value("Q01", "\t\t\t", v(figure::Q01));
  r.value("Q02", "\t\t\t", v(figure::Q02));
  r.value("R вх.,  Ом", "\t \t", v(figure::Rin));
  r.value("R вых., Ом", "\t\t", v(figure::Rload));
  r.value("P вх.,  Вт", "\t\t", v(figure::Pin));
  r.empty();
  r.text_line("Результаты расчета:");
  r.text_line(std::string(75, '-'));
  r.pair("C1, пФ", " \t\t", v(figure::C1), "P потерь в L1, Вт", " \t", v(figure::loss_L1));
  r.pair("C2, пФ", " \t\t", v(figure::C2), "P потерь в L2, Вт", " \t", v(figure::loss_L2));
  r.pair("L1, мкГн", " \t\t", v(figure::L1), "P выходная, Вт", " \t", v(figure::Pout));
  r.pair("L2, мкГн", " \t\t", v(figure::L2), "U входное,  В", " \t", v(figure::U_in));
  r.pair("КПД контура, %", "\t\t", v(figure::efficiency), "U выходное, В", " \t", v(figure::U_out));
  r.pair("Q в С1, ВАр", " \t\t", v(figure::reactive_C1), "KF-U 2-й гар.дБ", "\t", v(figure::KF_U));
  r.pair("Q в С2, ВАр", " \t\t", v(figure::reactive_C2), "KF-I 2-й гар.дБ", "\t", v(figure::KF_I));
  r.pair("Q в L1, ВАр", " \t\t", v(figure::reactive_L1), "R сред. ступени, Ом", "\t",
         v(figure::Rmid));
  r.pair("Q в L2, ВАр", " \t\t", v(figure::reactive_L2), "S11, вх. порт при F", "\t",
         v(figure::S11));
  r.pair("I в С1, А (эфф.)", "\t", v(figure::current_C1), "S22, вых.порт при F", "\t",
         v(figure::S22));
  r.pair("I в С2, А (эфф.)", "\t", v(figure::current_C2), "Полоса S11(0.1),кГц", "\t",
         v(figure::band_S11));
  r.pair("I в L1, А (эфф.)", "\t", v(figure::current_L1), "АЧХ-U (-1 дБ), кГц", "\t",
         v(figure::band_U));
  r.pair("I в L2, А (эфф.)", "\t", v(figure::current_L2), "АЧХ-I (-1 дБ), кГц", "\t",
         v(figure::band_I));
  r.text_line(std::string(75, '='));
  r.empty();
  return r.text;
}

std::optional<std::string> append_to_file(const std::string& path, const std::string& text) {
  // Binary mode: the line ends are already CR LF on every platform.
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) return reason(errno);
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const int write_error = errno;
  const bool flushed = written && std::fflush(file) == 0;
  const int flush_error = errno;
  const bool closed = std::fclose(file) == 0;
  const int close_error = errno;
  if (!written) return reason(write_error);
  if (!flushed) return reason(flush_error);
  if (!closed) return reason(close_error);
  return std::nullopt;
}

std::optional<std::string> output_printer(const figure_table& t,
                                          const std::optional<std::string>& date,
                                          const std::string& path) {
  return append_to_file(path, format_report(t, date));
}

}  // namespace pinet
