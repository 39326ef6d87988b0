// The limits of the inputs and the reasons for refusing them, in words, from
// the library's limits table (SI units: F in Hz, shown in MHz).
"use strict";

const pinetLimitsText = (() => {
  // The input field of each quantity of the table and the scale from its
  // typed unit, from the library's descriptions of the inputs (useInputs);
  // Qn2max follows from Rin and Rload and is refused at Rload, where the
  // dialogue refuses it.
  const fieldOf = {};
  const scaleOf = {};
  function useInputs(inputs) {
    for (const d of inputs) {
      fieldOf[d.quantity] = d.option || "rload";
      scaleOf[d.quantity] = d.scale;
    }
  }

  const symbols = { at_least: "≥", above: ">", at_most: "≤", below: "<" };
  // The same comparisons read from the bound's side: "0.1 ≤ F".
  const fromBound = { at_least: "≤", above: "<" };

  function quantityName(q, t) {
    if (q === "Rin") return t.rin.split(",")[0];
    if (q === "Rload") return t.rload.split(",")[0];
    if (q === "Pin") return t.pin.split(",")[0];
    return q;
  }

  function unitOf(q, t) {
    const unit = t["unit_" + q];
    return unit ? " " + unit : "";
  }

  // A value of quantity q in its display unit.
  function shown(q, v) {
    const scale = scaleOf[q] || 1;
    const x = scale === 1 ? v : v / scale;
    return String(Number(x.toPrecision(10)));
  }

  function subjectText(rule, t) {
    const name = quantityName(rule.subject, t);
    return rule.factor === 1 ? name : `${shown("", rule.factor)}·${name}`;
  }

  // The bound of a rule without its value: "60 MHz", "0.95·Rin".
  function boundText(rule, t) {
    if (!rule.relative) return shown(rule.subject, rule.value) + unitOf(rule.subject, t);
    const of = quantityName(rule.of, t);
    return rule.value === 1 ? of : `${shown("", rule.value)}·${of}`;
  }

  function isLower(rule) {
    return !rule.relative && rule.factor === 1 && rule.compare in fromBound;
  }

  function isUpper(rule) {
    return !rule.relative && rule.factor === 1 && !(rule.compare in fromBound);
  }

  // The rules of one field as one line: "0.1 ≤ F ≤ 60 MHz; ...".
  function fieldLimits(rules, field, t) {
    const own = rules.filter((r) => fieldOf[r.subject] === field);
    const parts = [];
    const lower = own.find((r) => r.subject !== "Qn2max" && isLower(r));
    const upper = own.find((r) => r.subject !== "Qn2max" && isUpper(r));
    if (lower && upper) {
      parts.push(
        `${shown(lower.subject, lower.value)} ${fromBound[lower.compare]} ` +
          `${quantityName(lower.subject, t)} ${symbols[upper.compare]} ${boundText(upper, t)}`,
      );
    }
    for (const r of own) {
      if (lower && upper && (r === lower || r === upper)) continue;
      parts.push(`${subjectText(r, t)} ${symbols[r.compare]} ${boundText(r, t)}`);
    }
    return parts.join("; ");
  }

  // Why a value is refused: "must be ≤ 60 MHz", "must be ≥ 1.1·Qn1 = 13.2".
  function reason(breach, t) {
    const rule = breach.rule;
    let bound = boundText(rule, t);
    if (rule.relative) bound += ` = ${shown(rule.subject, breach.bound)}${unitOf(rule.subject, t)}`;
    const subject = subjectText(rule, t);
    const valueText = `${subject} = ${shown(rule.subject, breach.value)}${unitOf(rule.subject, t)}`;
    const broken = `${valueText}: ${t.must_be} ${symbols[rule.compare]} ${bound}`;
    if (rule.action === "restart_ratio") return `${t.restart_ratio}: ${broken}`;
    if (rule.action === "restart_l_section") {
      return `${t.restart_l_section}: ${broken} (${t.qn2max_is})`;
    }
    if (rule.relative && rule.of === "Qn2max") return `${broken} (${t.qn2max_is})`;
    return broken;
  }

  return { fieldOf, useInputs, fieldLimits, reason };
})();
