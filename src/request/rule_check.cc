#include <algorithm>

#include "pinet/coils.h"
#include "pinet/options.h"

namespace pinet {

namespace {

// Whether `name` ("--coil", "--coil=toroid") is given: the option, with that
// value where one is named. An option of a list's names meets a need only
// with one of them (--coil toroid needs a core of the table), but is given
// whatever its value (--core is refused without --coil toroid).
bool given(std::string_view name, const typed_text& typed, bool as_needed = false) {
  const std::size_t equals = name.find('=');
  const std::string_view option = name.substr(0, equals);
  const std::optional<std::string_view> text = typed(option);
  if (!text) return false;
  if (equals != std::string_view::npos) return *text == name.substr(equals + 1);
  const option_descriptor* o = find_option(option);
  return !as_needed || !o || o->kind != option_kind::name || find_coil_core(*text);
}

bool any_given(std::span<const std::string_view> names, const typed_text& typed,
               bool as_needed = false) {
  return std::any_of(names.begin(), names.end(),
                     [&](std::string_view n) { return given(n, typed, as_needed); });
}

bool broken(const option_rule& r, const typed_text& typed) {
  switch (r.kind) {
    case rule_kind::needs:
      return any_given(r.options, typed) && !any_given(r.others, typed, true);
    case rule_kind::excludes:
      return any_given(r.options, typed) && any_given(r.others, typed);
    case rule_kind::not_all:
      return std::all_of(r.options.begin(), r.options.end(),
                         [&](std::string_view n) { return given(n, typed); });
    case rule_kind::required_unless:
      return !given(r.options.front(), typed) && !any_given(r.others, typed);
    case rule_kind::one_design:
    case rule_kind::mode_default:
      return false;
  }
  return false;
}

// The refusal's words, "{option}" made the rule's first option, and after a
// list's option needed, the names of its list.
std::string words_of(const option_rule& r, bool ru) {
  std::string text(r.refusal.in(ru));
  const std::size_t at = text.find("{option}");
  if (at != std::string::npos) text.replace(at, 8, r.options.front());
  for (const std::string_view other : r.others) {
    const option_descriptor* o = find_option(other);
    if (r.kind != rule_kind::needs || !o || o->kind != option_kind::name) continue;
    for (const coil_core& core : coil_cores()) text.append(" ").append(core.name);
  }
  return text;
}

bool names_a_value(std::span<const std::string_view> names) {
  return std::any_of(names.begin(), names.end(),
                     [](std::string_view n) { return n.find('=') != std::string_view::npos; });
}

// Whether a rule lifts the requirement of an option marked required, as the
// operating point lifts --rin's.
bool lifted(const option_descriptor& o, const typed_text& typed) {
  return std::any_of(option_rules().begin(), option_rules().end(), [&](const option_rule& r) {
    return r.kind == rule_kind::required_unless && r.options.front() == o.cli &&
           any_given(r.others, typed);
  });
}

}  // namespace

bool plainly_required(const option_descriptor& o, const typed_text& typed) {
  if (o.required) return !lifted(o, typed);
  for (const option_rule& r : option_rules()) {
    if (r.kind == rule_kind::required_unless && r.options.front() == o.cli &&
        !names_a_value(r.others) && !any_given(r.others, typed)) {
      return true;
    }
  }
  return false;
}

std::optional<rule_breach> check_rules(const typed_text& typed, bool ru) {
  for (const option_descriptor& o : option_descriptors()) {
    if (o.required && !typed(o.cli) && !lifted(o, typed)) {
      constexpr label_pair kRequired{": обязателен", " is required"};
      return rule_breach{std::string(o.cli).append(kRequired.in(ru)), true};
    }
  }
  for (const option_rule& r : option_rules()) {
    if (broken(r, typed)) {
      const bool missing = r.kind == rule_kind::required_unless && !names_a_value(r.others);
      return rule_breach{words_of(r, ru), missing};
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> mode_default(std::string_view cli, const typed_text& typed) {
  if (typed(cli)) return std::nullopt;
  for (const option_rule& r : option_rules()) {
    if (r.kind == rule_kind::mode_default && r.options.front() == cli &&
        any_given(r.others, typed)) {
      return r.value;
    }
  }
  return std::nullopt;
}

}  // namespace pinet
