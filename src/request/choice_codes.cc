#include "pinet/choice_codes.h"

#include "pinet/inputs.h"

namespace pinet {

namespace {

// Each in the order of its enum.
constexpr std::string_view kSeries[] = {"E6", "E12", "E24", "E48", "E96", "E192"};
constexpr std::string_view kPicks[] = {"nearest", "pair"};
constexpr std::string_view kCoilKinds[] = {"air", "toroid"};
constexpr std::string_view kTurns[] = {"any", "whole"};
constexpr std::string_view kObjectives[] = {"loss", "kf2", "band", "peak-v"};
constexpr std::string_view kSpuriousRules[] = {"us", "itu"};
constexpr std::string_view kDrives[] = {"Rin", "10Rin", "both"};

}  // namespace

template <>
std::span<const std::string_view> choice_codes<e_series>() {
  return kSeries;
}
template <>
std::span<const std::string_view> choice_codes<part_pick>() {
  return kPicks;
}
template <>
std::span<const std::string_view> choice_codes<coil_kind>() {
  return kCoilKinds;
}
template <>
std::span<const std::string_view> choice_codes<turns_rule>() {
  return kTurns;
}
template <>
std::span<const std::string_view> choice_codes<optimise_objective>() {
  return kObjectives;
}
template <>
std::span<const std::string_view> choice_codes<spurious_rule>() {
  return kSpuriousRules;
}
template <>
std::span<const std::string_view> choice_codes<harmonic_drive>() {
  return kDrives;
}

std::string unknown_code_refusal(std::string_view option, std::string_view text,
                                 std::span<const std::string_view> codes, bool ru) {
  // As the parser put it in English; the codes in a sentence in Russian.
  const label_pair words{"«{text}» — нужно одно из: ", "{text} not in {"};
  const label_pair separator{", ", ","};
  const label_pair end{"", "}"};
  std::string line = std::string(option) + ": " + std::string(words.in(ru));
  line.replace(line.find("{text}"), 6, text);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    line.append(i ? separator.in(ru) : "").append(codes[i]);
  }
  return line.append(end.in(ru));
}

}  // namespace pinet
