/// \file
/// Every option of a design request described once: its names in each front
/// end, its kind, units, bounds, default, labels and help in both languages,
/// its block, where its value goes in a design_request, and the rules between
/// options, as data. pinet-design builds its command line, its help and its
/// refusals from this table; the page and Python read the same table.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pinet/inputs.h"

namespace pinet {

/// What an option's value is.
enum class option_kind {
  values,        ///< a design input: one number, a list 1.85,3.6 or a range START:STOP:STEP
  number,        ///< one decimal number
  whole_number,  ///< one whole number
  choice,        ///< one of its codes
  band,          ///< F1:F2, 0 < F1 < F2
  sweep,         ///< START:STOP:POINTS
  name,          ///< a name of a list the library holds (a core); its rule refuses others
  file,          ///< a path; "-" is standard output
  flag,          ///< no value
};

/// The part of a request an option belongs to.
enum class option_block { design, output, exports, parts, ratings, coils, optimise };

/// The accepted range of a typed value; each end open or closed, or absent.
struct option_bounds {
  double low = -std::numeric_limits<double>::infinity();
  bool low_included = true;
  double high = std::numeric_limits<double>::infinity();
  bool high_included = true;
};

/// One option.
struct option_descriptor {
  std::string_view name{};    ///< in code: "former_diameter"
  std::string_view cli{};     ///< pinet-design's option: "--former-mm"
  std::string_view python{};  ///< Python's keyword, in SI units; "" where Python has none
  option_kind kind = option_kind::number;
  option_block block = option_block::design;
  std::string_view si_unit{};     ///< the unit the request holds: "m"; "" for none
  std::string_view typed_unit{};  ///< the unit it is typed in: "mm"; "" for none
  double scale = 1;               ///< the request's value is the typed one times this
  option_bounds bounds{};         ///< on the typed value
  /// What a value must be, for a refusal: "a positive number"; "" where the
  /// bounds say it.
  label_pair wanted{};
  std::string_view default_value{};           ///< typed; "" where none or computed
  std::span<const std::string_view> codes{};  ///< a choice's codes; empty otherwise
  label_pair value_name{};                    ///< the help's name of the value: "MM"
  /// Whether the help shows the accepted codes or bounds after the value's
  /// name ("MM:above 0, at most 10000").
  bool help_shows_accepted = false;
  label_pair help{};                ///< what it is and does; for a design input, what it is
  std::optional<quantity> input{};  ///< the design input it sets, if one
  bool required = false;            ///< unless a rule says otherwise
  /// Where the value goes: "blocks.coils.options.former_diameter" in a
  /// design_request, "problem.limits.min_KF2_dB" in an optimise_problem;
  /// "run." for what a front end keeps for the run (its format, its files).
  std::string_view goes{};
};

/// Every option, in the order of pinet-design's help.
std::span<const option_descriptor> option_descriptors();

/// The option named `cli` ("--former-mm"); nullptr where there is none.
const option_descriptor* find_option(std::string_view cli);

/// How options go together.
enum class rule_kind {
  needs,            ///< `option` (with `value`) needs one of `others`
  excludes,         ///< `option` (with `value`) excludes every one of `others`
  not_all,          ///< not every one of `others` at once
  required_unless,  ///< `option` is required unless one of `others` is given
  one_design,       ///< `option` needs exactly one design
  mode_default,     ///< `option` defaults to `value` while one of `others` is given
};

/// One rule between options. An option in `others` may name a value:
/// "--coil=toroid" is --coil given as toroid.
struct option_rule {
  rule_kind kind;
  std::string_view option;  ///< "--q0"; "" for a rule of `others` alone
  std::string_view value;   ///< the value of `option` the rule holds for; "" for any
  std::span<const std::string_view> others;
  label_pair refusal;  ///< what the front ends say when it is broken; "" for a default
};

/// The rules, in the order a front end checks them.
std::span<const option_rule> option_rules();

/// The accepted codes or bounds as the help shows them after a value's
/// name: "{loss,kf2}", "above 0, at most 10000", "1 to 256".
std::string accepted_text(const option_descriptor& option, bool ru);

/// Why `text` is not a value of `option`, in Russian or English; "" where
/// it is one. A number is read by read_decimal, finite in its SI unit too.
std::string value_refusal(const option_descriptor& option, std::string_view text, bool ru);

/// The typed value of a number option in its SI unit; call after
/// value_refusal() found nothing.
double value_in_si(const option_descriptor& option, std::string_view text);

}  // namespace pinet
