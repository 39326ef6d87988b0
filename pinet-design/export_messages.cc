#include "export_messages.h"

#include "pinet/exports.h"

namespace pinet::designer {

std::string exports_need_one_line(std::size_t designs, language lang) {
  const std::string count = std::to_string(designs);
  if (lang == language::ru) {
    return "--spice, --touchstone, --sweep-csv и --sheet выгружают ровно один расчет (--sheet "
           "также пару Qs оптимизатора на всех ее диапазонах), а их здесь " +
           count + "; файлы не записаны";
  }
  return "--spice, --touchstone, --sweep-csv and --sheet export exactly one design (--sheet also "
         "the optimiser's pair on all its bands), and this run has " +
         count + "; no file written";
}

std::string sweep_error_line(std::string_view text, language lang) {
  const std::string most = std::to_string(kMaxSweepPoints);
  if (lang == language::ru) {
    return "--sweep " + std::string(text) +
           ": нужно НАЧАЛО:КОНЕЦ:ТОЧЕК, 0 < НАЧАЛО < КОНЕЦ (МГц), ТОЧЕК целое от 2 до " + most;
  }
  return "--sweep " + std::string(text) +
         ": expected START:STOP:POINTS, 0 < START < STOP (MHz), POINTS a whole number from 2 to " +
         most;
}

std::string z0_error_line(std::string_view text, language lang) {
  if (lang == language::ru) {
    return "--z0 " + std::string(text) + ": нужно положительное число (Ом)";
  }
  return "--z0 " + std::string(text) + ": must be a positive number (ohm)";
}

std::string same_file_line(std::string_view option_a, std::string_view file_a,
                           std::string_view option_b, std::string_view file_b, bool to_stdout,
                           language lang) {
  const std::string both = std::string(option_a) + " " + std::string(file_a) + ", " +
                           std::string(option_b) + " " + std::string(file_b);
  if (lang == language::ru) {
    return both + (to_stdout ? ": в стандартный вывод (-) можно выгрузить только одно"
                             : ": это один и тот же файл; каждой выгрузке нужен свой");
  }
  return both + (to_stdout ? ": only one export may go to standard output (-)"
                           : ": the same file; each export needs a file of its own");
}

std::string file_error_line(const file_error& error, language lang) {
  if (lang == language::ru) return "не удалось записать " + error.path + ": " + error.reason;
  return "cannot write " + error.path + ": " + error.reason;
}

std::string output_error_line(std::string_view reason, language lang) {
  std::string line = lang == language::ru ? "не удалось записать стандартный вывод"
                                          : "cannot write standard output";
  if (!reason.empty()) line.append(": ").append(reason);
  return line;
}

}  // namespace pinet::designer
