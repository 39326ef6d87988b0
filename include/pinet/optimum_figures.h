/// \file
/// The figures of the opt-in `optimum` block of the outputs: one table for
/// the optimum and one for each of its limits, read by every front end.
#pragma once

#include <span>
#include <string_view>

#include "pinet/figures.h"
#include "pinet/optimise.h"

namespace pinet {

/// The optimum's own figures, in the order of the outputs: feasible,
/// objective, value and its unit, Qn1, Qn2, notes, evaluations, seconds.
/// The limits are a list of their own (constraint_figures), under the key
/// "constraints".
std::span<const block_figure<optimum>> optimum_figures();

/// The figures of one limit of the optimum: name, unit, limit, value, slack,
/// binding and the worst band's F.
std::span<const block_figure<constraint_report>> constraint_figures();

/// The display unit of an objective's value: "W", "dB", "%" (of F) or "V".
std::string_view objective_unit(optimise_objective objective);

/// The objective's value in its display unit.
double objective_display_value(const optimum& o);

/// The display unit of a limit: "dB", "kHz", "" (S11), "pF", "V", "%".
std::string_view constraint_unit(constraint_kind kind);

/// A limit's figure (a limit, value or slack in SI) in its display unit.
double constraint_display_value(constraint_kind kind, double si);

/// The objective in words: "loss" / "потери", ...
label_pair objective_words(optimise_objective objective);

/// A limit in words, with the figure it limits: "KF-U 2F", "C1", ...
/// For the limits at 2F and 3F the words name the drive.
label_pair constraint_words(constraint_kind kind, harmonic_drive drive);

/// A note in a sentence.
label_pair note_text(optimum_note note);

}  // namespace pinet
