#include "output.h"

#include <cerrno>

#include "blocks.h"
#include "csv_format.h"
#include "design_json.h"
#include "table_format.h"

namespace pinet::designer {

namespace {

void write_block(output_writer& w) {
  if (w.block_cells.empty()) return;
  *w.out << chart_block(w.block_numbers, w.block_cells, w.lang, w.block_columns);
  w.block_numbers.clear();
  w.block_cells.clear();
}

}  // namespace

void begin_output(output_writer& w) {
  errno = 0;
  if (w.format == output_format::csv) *w.out << csv_header(w.block_columns);
  if (w.format == output_format::json) *w.out << "[";
  w.out->flush();
}

void write_design(output_writer& w, std::size_t number, const design_record& record) {
  const nlohmann::ordered_json design = design_json(record);
  // So that a failure of the output reads its own reason.
  errno = 0;
  switch (w.format) {
    case output_format::table:
      if (w.total == 1) {
        *w.out << table_single(design, w.lang) << block_tables(record, w.lang);
      } else {
        w.block_numbers.push_back(number);
        w.block_cells.push_back(chart_column(design, w.lang, w.block_columns));
        if (w.block_cells.size() == kChartBlock) write_block(w);
      }
      break;
    case output_format::csv:
      *w.out << csv_row(design, w.block_columns);
      break;
    case output_format::json:
      *w.out << (w.written == 0 ? "\n" : ",\n") << design.dump();
      break;
    case output_format::jsonl:
      *w.out << design.dump() << "\n";
      break;
  }
  ++w.written;
  w.out->flush();
}

void end_output(output_writer& w) {
  errno = 0;
  if (w.format == output_format::table) write_block(w);
  if (w.format == output_format::json) *w.out << (w.written == 0 ? "]\n" : "\n]\n");
  w.out->flush();
}

}  // namespace pinet::designer
