// The Parts section: the design's elements beside the network as built from
// standard or given values and its retuning, the ratings to buy for a load
// of a chosen SWR, and a schematic with the values on it. Each number is an
// element whose data-part is its key in pinet-design's JSON ("as_built.S11",
// "ratings.source_Rin.C1.peak_V").
"use strict";

const pinetPartsView = (() => {
  const SVG = "http://www.w3.org/2000/svg";
  const elements = ["C1", "L1", "C2", "L2"];
  const valueKey = { C1: "C1_pF", L1: "L1_uH", C2: "C2_pF", L2: "L2_uH" };
  const unitOf = { C1: "pF", L1: "uH", C2: "pF", L2: "uH" };
  const text = (v) => pinetFiguresView.numberText(v);

  function el(tag, attributes = {}, children = []) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
    for (const c of children) e.append(c);
    return e;
  }

  // A cell with a figure of a block: its key and its text.
  function part(key, v) {
    return el("span", { "data-part": key, class: "figure" }, [text(v)]);
  }

  function table(head, rows) {
    const t = el("table", { class: "parts" });
    t.append(el("thead", {}, [el("tr", {}, head.map((h) => el("th", {}, [h])))]));
    t.append(el("tbody", {}, rows.map((r) => el("tr", {}, r.map((c) => el("td", {}, [c]))))));
    return el("div", { class: "scroll" }, [t]);
  }

  const get = (o, path) => path.split(".").reduce((v, k) => (v == null ? v : v[k]), o);

  // The larger of the two sources' worst cases.
  function rated(ratings, element, figure) {
    return Math.max(ratings.source_Rin[element][figure], ratings.source_10Rin[element][figure]);
  }

  function partsList(t, design, parts) {
    const head = [t.element, t.parts_design];
    if (parts.as_built) head.push(t.parts_as_built, t.parts_retuned);
    if (parts.ratings) head.push(t.parts_rated_V, t.parts_rated_A);
    const rows = elements.map((e) => {
      const row = [e, el("span", {}, [part(valueKey[e], design[valueKey[e]]), ` ${unitOf[e]}`])];
      if (parts.as_built) {
        const built = el("span", {}, [part(`as_built.${valueKey[e]}`, parts.as_built[valueKey[e]]), ` ${unitOf[e]}`]);
        const pieces = parts.as_built.parts[e];
        if (pieces && pieces.length > 1) built.append(` (${pieces.map(text).join(" + ")})`);
        row.push(built);
        const retuned = parts.retune && (e === "C1" || e === "C2")
          ? part(`retune.${valueKey[e]}`, parts.retune[valueKey[e]])
          : parts.retune ? text(parts.as_built[valueKey[e]]) : "—";
        row.push(el("span", {}, [retuned, parts.retune ? ` ${unitOf[e]}` : ""]));
      }
      if (parts.ratings) {
        row.push(text(rated(parts.ratings, e, "peak_V")), text(rated(parts.ratings, e, "current_A")));
      }
      return row;
    });
    return table(head, rows);
  }

  function comparison(t, design, parts) {
    const head = ["", t.parts_design, t.parts_as_built];
    if (parts.retune) head.push(t.parts_retuned);
    const line = (label, key, retuneKey) => {
      const row = [label, part(key, get(design, key)), part(`as_built.${key}`, get(parts.as_built, key))];
      if (parts.retune) row.push(retuneKey ? part(`retune.${retuneKey}`, parts.retune[retuneKey]) : "");
      return row;
    };
    const rows = [
      line("S11", "S11", "S11"),
      line(t.efficiency_pct, "efficiency_pct", "efficiency_pct"),
      ...["KF_U_dB", "KF_I_dB", "KF3_U_dB", "KF3_I_dB"].map((key) => line(t[key], key, key)),
      line(t.Pout_W, "Pout_W"),
      line(t.loss_W, "loss_W"),
      line(`${t.band_U}, ${t.width_kHz}`, "bandwidth_exact.U.width_kHz"),
      line(`${t.band_I}, ${t.width_kHz}`, "bandwidth_exact.I.width_kHz"),
      line(`${t.band_S11}, ${t.width_kHz}`, "bandwidth_exact.S11.width_kHz"),
    ];
    rows.splice(6, 0, [t["as_built.Pin_W"], text(design.inputs.Pin_W), part("as_built.Pin_W", parts.as_built.Pin_W)]);
    const box = el("div", {}, [table(head, rows)]);
    if (parts.retune && parts.retune.trim) {
      const trim = parts.retune.trim;
      box.append(el("p", { class: "note" }, [
        `${t.parts_trim}: C1 `, part("retune.trim.C1_pF", trim.C1_pF[0]), "…", text(trim.C1_pF[1]),
        " pF, C2 ", part("retune.trim.C2_pF", trim.C2_pF[0]), "…", text(trim.C2_pF[1]), " pF",
      ]));
    }
    const other = parts.retune && parts.retune.other;
    if (other) {
      box.append(el("p", { class: "note" }, [
        `${t.parts_other}: C1 `, part("retune.other.C1_pF", other.C1_pF),
        " pF, C2 ", part("retune.other.C2_pF", other.C2_pF),
        ` pF; ${t.KF_U_dB}: `, part("retune.other.KF_U_dB", other.KF_U_dB),
        `; ${t.efficiency_pct}: `, part("retune.other.efficiency_pct", other.efficiency_pct),
      ]));
    }
    return box;
  }

  function ratingsTables(t, ratings) {
    const box = el("div");
    for (const source of ["source_Rin", "source_10Rin"]) {
      const s = ratings[source];
      const head = [t.element, t.peak_V, t.current_A, t.reactive_VAr, t.parts_loss_W];
      const worst = (key, v, phase) => el("span", {}, [part(key, v), ` @ ${text(phase)}°`]);
      const rows = elements.map((e) => [
        e,
        ...["peak_V", "current_A", "reactive_VAr", "loss_W"].map((f) =>
          worst(`ratings.${source}.${e}.${f}`, s[e][f], s[e][`${f}_phase_deg`])),
      ]);
      rows.push([t.loss_W, "", "", "", worst(`ratings.${source}.loss_W`, s.loss_W, s.loss_W_phase_deg)]);
      rows.push([t.parts_lowest_efficiency, "", "", "",
        worst(`ratings.${source}.efficiency_pct`, s.efficiency_pct, s.efficiency_pct_phase_deg)]);
      box.append(el("h4", {}, [t[`parts_${source}`]]), table(head, rows));
    }
    box.append(el("p", { class: "note" }, [t.parts_ratings_note.replace("%SWR%", text(ratings.load_SWR))]));
    return box;
  }

  // The network drawn with the values it is built with.
  function schematic(t, values) {
    const svg = document.createElementNS(SVG, "svg");
    svg.setAttribute("viewBox", "0 0 640 190");
    svg.setAttribute("class", "schematic");
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", t.parts_schematic);
    const add = (tag, attributes, content) => {
      const e = document.createElementNS(SVG, tag);
      for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
      if (content !== undefined) e.textContent = content;
      svg.append(e);
      return e;
    };
    const wire = (d) => add("path", { d, class: "wire" });
    const top = 50, bottom = 160;
    // The rails: the top one broken by the coils, the ground whole.
    wire(`M30 ${top} H170 M270 ${top} H370 M470 ${top} H580`);
    wire(`M30 ${bottom} H580`);
    add("circle", { cx: 30, cy: top, r: 4, class: "port" });
    add("circle", { cx: 30, cy: bottom, r: 4, class: "port" });
    add("text", { x: 30, y: top - 14, class: "port-label" }, "Rin");
    const capacitor = (x, name) => {
      wire(`M${x} ${top} V${(top + bottom) / 2 - 6} M${x - 16} ${(top + bottom) / 2 - 6} H${x + 16}`);
      wire(`M${x - 16} ${(top + bottom) / 2 + 6} H${x + 16} M${x} ${(top + bottom) / 2 + 6} V${bottom}`);
      add("text", { x: x + 22, y: (top + bottom) / 2 - 4, "data-schematic": name }, name);
      add("text", { x: x + 22, y: (top + bottom) / 2 + 14, "data-schematic-value": name }, values[name]);
    };
    const coil = (x1, name) => {
      let d = `M${x1 - 10} ${top}`;
      for (let k = 0; k < 5; ++k) d += ` a10 10 0 0 1 20 0`;
      wire(`${d}`);
      add("text", { x: x1 + 40, y: top - 18, "data-schematic": name }, name);
      add("text", { x: x1 + 40, y: top + 26, "data-schematic-value": name }, values[name]);
    };
    capacitor(110, "C1");
    coil(180, "L1");
    capacitor(320, "C2");
    coil(380, "L2");
    // The load.
    wire(`M580 ${top} V${top + 30} M580 ${bottom - 30} V${bottom}`);
    add("rect", { x: 572, y: top + 30, width: 16, height: bottom - top - 60, class: "resistor" });
    add("text", { x: 596, y: (top + bottom) / 2 + 4 }, "Rload");
    return svg;
  }

  function valuesText(design, parts) {
    const source = parts && parts.as_built ? parts.as_built : design;
    const out = {};
    for (const e of elements) out[e] = `${text(source[valueKey[e]])} ${unitOf[e]}`;
    return out;
  }

  // The section for a design's figures and its parts object (module.parts);
  // empty while the design is refused.
  function show(box, design, parts, t) {
    box.replaceChildren();
    if (!design || !parts) return;
    box.append(schematic(t, valuesText(design, parts)));
    if (!parts.as_built && !parts.ratings && parts.warnings.length === 0) {
      box.append(el("p", { class: "note" }, [t.parts_none]));
      return;
    }
    box.append(partsList(t, design, parts));
    if (parts.as_built) box.append(comparison(t, design, parts));
    for (const code of parts.warnings) box.append(el("p", { class: "warning", "data-parts-warning": code }, [t[code]]));
    if (parts.ratings) box.append(ratingsTables(t, parts.ratings));
  }

  return { show };
})();
