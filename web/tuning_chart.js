// The tuning chart of the several-band view: for every band its elements,
// C1, L1, C2 and L2, each with its current. Each value's cell carries the
// band (data-band, MHz) and the figure's key in pinet-design's JSON
// (data-key) for whoever checks it.
"use strict";

const pinetTuningChart = (() => {
  const elements = [
    { name: "C1", value: "C1_pF" },
    { name: "L1", value: "L1_uH" },
    { name: "C2", value: "C2_pF" },
    { name: "L2", value: "L2_uH" },
  ];

  function el(tag, attributes, children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
    e.append(...children);
    return e;
  }

  // Two header rows: the elements over their value and current columns.
  function head(t) {
    const names = el("tr", {}, [
      el("th", { scope: "col", rowspan: "2" }, [t.axis_f]),
      ...elements.map((e) => el("th", { scope: "colgroup", colspan: "2" }, [e.name])),
    ]);
    const units = el(
      "tr",
      {},
      elements.flatMap((e) => [
        el("th", { scope: "col" }, [t[e.value].split(", ")[1]]),
        el("th", { scope: "col" }, [t.tuning_current]),
      ]),
    );
    return el("thead", {}, [names, units]);
  }

  function cell(band, key, v) {
    return el("td", { "data-band": String(band.MHz), "data-key": key }, [pinetFiguresView.numberText(v)]);
  }

  function row(band) {
    const f = band.figures;
    return el("tr", {}, [
      el("th", { scope: "row" }, [String(band.MHz)]),
      ...elements.flatMap((e) => [
        cell(band, e.value, f[e.value]),
        cell(band, `elements.${e.name}.current_A`, f.elements[e.name].current_A),
      ]),
    ]);
  }

  // The chart of the bands ([{MHz, figures}]) in the language t, or none.
  function show(container, bands, t) {
    if (!bands.length) {
      container.replaceChildren();
      return;
    }
    container.replaceChildren(el("table", {}, [head(t), el("tbody", {}, bands.map(row))]));
  }

  return { show };
})();
