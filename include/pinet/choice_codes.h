/// \file
/// Codes both ways for every choice of a request: the code of a value and
/// the value of a code, from one list per choice, and the refusal of a code
/// that is none of them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pinet/coils.h"
#include "pinet/optimise.h"
#include "pinet/spurious.h"
#include "pinet/standard_values.h"

namespace pinet {

/// The codes of a choice, in the order of its enum's values.
template <typename E>
std::span<const std::string_view> choice_codes();

/// The series of --standard: "E6" ... "E192".
template <>
std::span<const std::string_view> choice_codes<e_series>();
/// How a capacitor is picked: "nearest", "pair".
template <>
std::span<const std::string_view> choice_codes<part_pick>();
/// The coils' kinds: "air", "toroid".
template <>
std::span<const std::string_view> choice_codes<coil_kind>();
/// The turns' rules: "any", "whole".
template <>
std::span<const std::string_view> choice_codes<turns_rule>();
/// The optimiser's objectives: "loss", "kf2", "band", "peak-v".
template <>
std::span<const std::string_view> choice_codes<optimise_objective>();
/// The rules on spurious emissions: "us", "itu".
template <>
std::span<const std::string_view> choice_codes<spurious_rule>();
/// The drives the suppression limits read: "Rin", "10Rin", "both".
template <>
std::span<const std::string_view> choice_codes<harmonic_drive>();

/// The code of a value: "peak-v".
template <typename E>
std::string_view code_of(E value) {
  return choice_codes<E>()[static_cast<std::size_t>(value)];
}

/// The value of a code; nothing for a text that is none of them.
template <typename E>
std::optional<E> value_of_code(std::string_view code) {
  const std::span<const std::string_view> codes = choice_codes<E>();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == code) return static_cast<E>(i);
  }
  return std::nullopt;
}

/// The refusal of a text that is none of the codes, as the front ends give
/// it: `--drive: sideways not in {Rin,10Rin,both}`, or in Russian
/// `--drive: «sideways» — нужно одно из: Rin, 10Rin, both`.
std::string unknown_code_refusal(std::string_view option, std::string_view text,
                                 std::span<const std::string_view> codes, bool ru);

}  // namespace pinet
