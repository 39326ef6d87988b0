// The results of one design on the page. Each shown figure is an element
// whose data-figure is its key in pinet-design's JSON (dotted for nested
// keys) and whose text is the number.
"use strict";

const pinetFiguresView = (() => {
  const elementValue = { C1: "C1_pF", L1: "L1_uH", C2: "C2_pF", L2: "L2_uH" };
  const elementFigures = ["current_A", "reactive_VAr", "loss_W", "peak_V"];
  const networkFigures = [
    "Qn1_used",
    "Qn1_raised",
    "Rmid_ohm",
    "efficiency_pct",
    "Pout_W",
    "loss_W",
    "U_in_V",
    "U_out_V",
  ];
  const matchFigures = [
    "S11",
    "S22",
    "SWR",
    "return_loss_dB",
    "KF_U_dB",
    "KF_I_dB",
    "KF3_U_dB",
    "KF3_I_dB",
  ];
  const bands = ["U", "I", "S11"];
  const exactFigures = ["width_kHz", "low_MHz", "high_MHz"];

  // Six significant digits, trailing zeros dropped: what the page shows
  // of every number.
  function numberText(v) {
    if (v === null || v === undefined || Number.isNaN(v)) return "—";
    if (v === Infinity) return "∞";
    if (v === -Infinity) return "−∞";
    return String(Number(v.toPrecision(6)));
  }

  function el(tag, attributes = {}, children = []) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
    for (const c of children) e.append(c);
    return e;
  }

  function label(key) {
    return el("span", { "data-text": key });
  }

  function figure(key) {
    return el("span", { "data-figure": key, class: "figure" });
  }

  // Each table in a box of its own that scrolls sideways where the table is
  // wider than the screen: its numbers are never broken across lines.
  function scrolling(table) {
    return el("div", { class: "scroll" }, [table]);
  }

  function table(headers, rows) {
    const head = el("tr", {}, headers.map((h) => el("th", { scope: "col" }, [h ? label(h) : ""])));
    return scrolling(el("table", {}, [el("thead", {}, [head]), el("tbody", {}, rows)]));
  }

  function pairs(keys) {
    return scrolling(
      el(
        "table",
        { class: "pairs" },
        keys.map((k) =>
          el("tr", {}, [el("th", { scope: "row" }, [label(k)]), el("td", {}, [figure(k)])]),
        ),
      ),
    );
  }

  function section(titleKey, content) {
    return el("section", { class: "group" }, [el("h3", {}, [label(titleKey)]), ...content]);
  }

  // The figure elements of each built container with their keys split,
  // found once: show() runs on every keystroke.
  const builtFigures = new WeakMap();

  // The empty results, built once; show() fills them in.
  function build(container) {
    const elementRows = Object.entries(elementValue).map(([name, valueKey]) =>
      el("tr", {}, [
        el("th", { scope: "row" }, [name]),
        el("td", {}, [figure(valueKey), " ", el("span", { class: "unit", "data-unit-of": valueKey })]),
        ...elementFigures.map((f) => el("td", {}, [figure(`elements.${name}.${f}`)])),
      ]),
    );
    const bandRows = bands.map((b) =>
      el("tr", {}, [
        el("th", { scope: "row" }, [label(`band_${b}`)]),
        el("td", {}, [figure(`bandwidth_grid_kHz.${b}`)]),
        ...exactFigures.map((f) => el("td", {}, [figure(`bandwidth_exact.${b}.${f}`)])),
      ]),
    );
    container.replaceChildren(
      section("elements", [
        table(["element", "value", ...elementFigures], elementRows),
        el("p", { class: "note", "data-text": "reactive_note" }),
      ]),
      el("div", { class: "columns" }, [
        section("network", [pairs(networkFigures)]),
        section("match", [pairs(matchFigures)]),
      ]),
      section("bands", [table(["band", "grid_kHz", ...exactFigures], bandRows)]),
      section("warnings", [el("ul", { class: "warnings", "data-figure-list": "warnings" })]),
    );
    builtFigures.set(container, {
      figures: [...container.querySelectorAll("[data-figure]")].map((e) => ({ e, path: e.dataset.figure.split(".") })),
      units: [...container.querySelectorAll("[data-unit-of]")],
      warnings: container.querySelector("[data-figure-list=warnings]"),
    });
  }

  function setText(e, text) {
    if (e.textContent !== text) e.textContent = text;
  }

  // The figures of a design in the language t, or none (figures null).
  function show(container, figures, t) {
    const built = builtFigures.get(container);
    for (const { e, path } of built.figures) {
      const v = figures ? path.reduce((o, k) => (o === null || o === undefined ? o : o[k]), figures) : undefined;
      if (typeof v === "boolean") {
        e.dataset.value = String(v);
        setText(e, v ? t.yes : t.no);
      } else {
        if (e.dataset.value !== undefined) delete e.dataset.value;
        setText(e, figures ? numberText(v) : "");
      }
    }
    for (const e of built.units) {
      setText(e, figures ? (e.dataset.unitOf.endsWith("pF") ? t.C1_pF : t.L1_uH).split(", ")[1] : "");
    }
    const warnings = (figures && figures.warnings) || [];
    const items = warnings.length
      ? warnings.map((w) => el("li", { "data-warning": w, class: "warning" }, [t[w] || w]))
      : figures
        ? [el("li", { class: "none" }, [t.no_warnings])]
        : [];
    const list = built.warnings;
    const same =
      list.children.length === items.length &&
      items.every((item, i) => list.children[i].outerHTML === item.outerHTML);
    if (!same) list.replaceChildren(...items);
  }

  return { build, show, numberText };
})();
