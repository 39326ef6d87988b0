#include "program.h"

#include <chrono>
#include <optional>
#include <sstream>

#include "command_line.h"
#include "export_files.h"
#include "export_messages.h"
#include "export_request.h"
#include "messages.h"
#include "progress.h"
#include "run_designs.h"
#include "screening.h"

namespace pinet::designer {

namespace {

constexpr std::size_t kBreachLinesShown = 10;

// The values of every option; none after a message when one cannot be read
// or there are too many designs.
std::optional<design_plan> read_plan(const command_line& cl, std::ostream& err) {
  design_plan plan;
  for (int i = 0; i < kOptionCount; ++i) {
    value_list list = read_value_list(cl.values[i], kMaxDesigns);
    if (list.error != list_error::none) {
      err << value_error_line(option_name(kOptionQuantities[i]), list, cl.lang) << "\n";
      return std::nullopt;
    }
    plan.values[i] = std::move(list.values);
  }
  const double count = combination_count(plan);
  if (count > static_cast<double>(kMaxDesigns)) {
    err << too_many_line(count, cl.lang) << "\n";
    return std::nullopt;
  }
  return plan;
}

void report_breaches(const design_plan& plan, const screening& s, language lang,
                     std::ostream& err) {
  for (const offending_design& d : s.shown) {
    err << breach_line(d.index + 1, design_at(plan, d.index), d.breaches, lang) << "\n";
  }
  if (s.offending > s.shown.size()) {
    err << more_breaches_line(s.offending - s.shown.size(), lang) << "\n";
  }
}

// The bar, redrawn in place a few times a second and at the end.
struct progress_bar {
  bool shown = false;
  std::size_t total = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point drawn{};
};

void draw(progress_bar& bar, std::size_t done, language lang, std::ostream& err) {
  if (!bar.shown) return;
  const auto now = std::chrono::steady_clock::now();
  if (done != 0 && done != bar.total && now - bar.drawn < std::chrono::milliseconds(200)) return;
  bar.drawn = now;
  const std::chrono::duration<double> elapsed = now - bar.start;
  err << "\r" << progress_line(done, bar.total, elapsed.count(), lang) << std::flush;
}

}  // namespace

int run_program(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                bool err_is_terminal) {
  const command_line_outcome outcome = read_command_line(argc, argv, out, err);
  if (!outcome.run) return outcome.status;
  const command_line& cl = *outcome.run;
  const std::optional<export_request> exports = read_export_request(cl, err);
  if (!exports) return 2;

  const std::optional<design_plan> plan = read_plan(cl, err);
  if (!plan) return 2;
  const screening s = screen_plan(*plan, kBreachLinesShown);
  if (s.offending > 0) {
    report_breaches(*plan, s, cl.lang, err);
    if (!cl.skip_invalid) return 2;
    err << skipped_line(s.offending, s.selected.size(), cl.lang) << "\n";
  }
  const std::size_t total = s.selected.size() - s.offending;
  if (total == 0) {
    err << nothing_left_line(cl.lang) << "\n";
    return 2;
  }
  if (wants_exports(*exports) && total != 1) {
    err << exports_need_one_line(total, cl.lang) << "\n";
    return 2;
  }

  // A design to export is held back until its files are written: a file that
  // cannot be written must leave standard output empty.
  std::ostringstream held;
  output_writer writer;
  writer.format = cl.format;
  writer.lang = cl.lang;
  writer.total = total;
  writer.out = wants_exports(*exports) ? &held : &out;
  progress_bar bar;
  bar.shown = err_is_terminal && total > kProgressFrom;
  bar.total = total;
  begin_output(writer);
  draw(bar, 0, cl.lang, err);
  std::optional<design_result> exported;
  run_designs(
      *plan, s.selected,
      [&](std::size_t index, const design_record& record) {
        if (wants_exports(*exports)) exported = record.result;
        write_design(writer, index + 1, record);
        draw(bar, writer.written, cl.lang, err);
      },
      cl.threads);
  end_output(writer);
  if (bar.shown) err << "\n";
  // Each file whole or not at all.
  if (exported) {
    const std::optional<file_error> error = write_whole_files(export_files(*exports, *exported));
    if (error) {
      err << file_error_line(*error, cl.lang) << "\n";
      return 2;
    }
    out << held.str() << std::flush;
  }
  return 0;
}

}  // namespace pinet::designer
