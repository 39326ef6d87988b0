#include "option_adder.h"

namespace pinet::designer {

namespace {

// The long name an argument could give as CLI11 reads it: "--name" or
// "--name=value", and on Windows also "/name" or "/name:value"; empty for
// any other argument.
std::string_view name_in(std::string_view arg) {
  if (arg.starts_with("--")) return arg.substr(2, arg.find('=') - 2);
  if (arg.starts_with("/")) return arg.substr(1, arg.find(':') - 1);
  return {};
}

}  // namespace

option_adder::option_adder(CLI::App& app, language lang, int argc, const char* const* argv)
    : app_(app), lang_(lang), all_(false), stand_in_(stand_ins_.add_option("--stand-in")) {
  for (int i = 1; i < argc; ++i) {
    if (const std::string_view name = name_in(argv[i]); !name.empty()) named_.push_back(name);
  }
}

option_adder::option_adder(CLI::App& app, language lang)
    : app_(app), lang_(lang), all_(true), stand_in_(nullptr) {}

CLI::Option* option_adder::add_flag(const std::string& name, bool& into, std::string_view help) {
  if (!wanted(name)) return stand_in_;
  return app_.add_flag(name, into, text(help));
}

std::size_t option_adder::count(const std::string& name) const {
  const CLI::Option* added = app_.get_option_no_throw(name);
  return added ? added->count() : 0;
}

bool option_adder::wanted(std::string_view name) const {
  if (all_) return true;
  name.remove_prefix(name.find_first_not_of('-'));
  for (const std::string_view given : named_) {
    if (given == name) return true;
  }
  return false;
}

}  // namespace pinet::designer
