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

std::string format_report(const design_state& s, const std::optional<std::string>& date) {
  const element_stresses& st = s.stresses;
  report r;
  r.empty();
  r.text.append(" Дата: ").append(date.value_or(std::string(8, ' '))).append(17, ' ').append(kEnd);
  r.empty();
  r.text_line("Исходные данные:");
  r.text_line(std::string(35, '-'));
  r.value("F, Мгц", " \t\t", s.F * 0.000001);
  r.value("Qn1", "\t\t\t", s.Qn1);
  r.value("Qn2", "\t\t\t", s.Qn2);
  r.value("Q01", "\t\t\t", s.Q01);
  r.value("Q02", "\t\t\t", s.Q02);
  r.value("R вх.,  Ом", "\t \t", s.Rin);
  r.value("R вых., Ом", "\t\t", s.Rload);
  r.value("P вх.,  Вт", "\t\t", s.Pin);
  r.empty();
  r.text_line("Результаты расчета:");
  r.text_line(std::string(75, '-'));
  r.pair("C1, пФ", " \t\t", s.C1, "P потерь в L1, Вт", " \t", st[kL1].loss);
  r.pair("C2, пФ", " \t\t", s.C2, "P потерь в L2, Вт", " \t", st[kL2].loss);
  r.pair("L1, мкГн", " \t\t", s.L1, "P выходная, Вт", " \t", s.Pout);
  r.pair("L2, мкГн", " \t\t", s.L2, "U входное,  В", " \t", s.U_abs);
  r.pair("КПД контура, %", "\t\t", s.efficiency, "U выходное, В", " \t", s.Uout_abs);
  r.pair("Q в С1, ВАр", " \t\t", std::abs(st[kC1].reactive), "KF-U 2-й гар.дБ", "\t", s.KF_U);
  r.pair("Q в С2, ВАр", " \t\t", std::abs(st[kC2].reactive), "KF-I 2-й гар.дБ", "\t", s.KF_I);
  r.pair("Q в L1, ВАр", " \t\t", st[kL1].reactive, "R сред. ступени, Ом", "\t", s.Rmid);
  r.pair("Q в L2, ВАр", " \t\t", st[kL2].reactive, "S11, вх. порт при F", "\t", s.S11);
  r.pair("I в С1, А (эфф.)", "\t", st[kC1].current, "S22, вых.порт при F", "\t", s.S22);
  r.pair("I в С2, А (эфф.)", "\t", st[kC2].current, "Полоса S11(0.1),кГц", "\t", s.band_S11);
  r.pair("I в L1, А (эфф.)", "\t", st[kL1].current, "АЧХ-U (-1 дБ), кГц", "\t", s.band_U);
  r.pair("I в L2, А (эфф.)", "\t", st[kL2].current, "АЧХ-I (-1 дБ), кГц", "\t", s.band_I);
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

std::optional<std::string> output_printer(const design_state& s,
                                          const std::optional<std::string>& date,
                                          const std::string& path) {
  return append_to_file(path, format_report(s, date));
}

}  // namespace pinet
