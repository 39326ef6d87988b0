#include "help_format.h"

#include <memory>
#include <string>

#include "text_width.h"

namespace pinet::designer {

namespace {

// CLI11 pads the option column with setw, counting bytes: a Cyrillic
// argument name then falls short of the column by half its letters.
class help_formatter : public CLI::Formatter {
 public:
  std::string make_option(const CLI::Option* opt, bool is_positional) const override {
    const std::string name = "  " + make_option_name(opt, is_positional) + make_option_opts(opt);
    const std::string description = make_option_desc(opt);
    const std::size_t column = get_column_width();
    const std::size_t width = display_width(name);
    std::string text = name;
    if (!description.empty()) {
      text += width >= column ? "\n" + std::string(column, ' ') : std::string(column - width, ' ');
      for (const char c : description) {
        text += c;
        if (c == '\n') text += std::string(column, ' ');
      }
    }
    return text + "\n";
  }
};

}  // namespace

void use_help_format(CLI::App& app, language lang) {
  auto formatter = std::make_shared<help_formatter>();
  if (lang == language::ru) {
    formatter->label("Usage", "Запуск");
    formatter->label("OPTIONS", "ПАРАМЕТРЫ");
    formatter->label("REQUIRED", "ОБЯЗАТЕЛЬНО");
    app.option_defaults()->group("Параметры");
  }
  app.formatter(formatter);
}

}  // namespace pinet::designer
