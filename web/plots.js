// The response plots (uPlot): one design's АЧХ-U and АЧХ-I levels and |S11|
// with F and the band edges marked, or one curve per band of several designs.
"use strict";

const pinetPlots = (() => {
  const colors = { U: "#1f5fbf", I: "#2a8a2a", S11: "#c8302c", F: "#555555", guides: "#888888" };
  // Twelve colours that stay apart on white, and past six a dash beside the
  // colour, so that the HF bands (nine or ten) never share a look.
  const bandColors = [
    "#1f5fbf", "#c8302c", "#2a8a2a", "#9a4fc0", "#d07a00", "#16928f",
    "#7a5230", "#c0408a", "#5a6e00", "#00a3d9", "#3a3a8c", "#8c1c1c",
  ];
  const bandDashes = [[], [8, 4], [2, 3]];
  function bandStyle(i) {
    return { color: bandColors[i % bandColors.length], dash: bandDashes[Math.floor(i / 6) % bandDashes.length] };
  }
  const height = 360;

  // Lowest level shown: the stop band is of no interest below it.
  const floorDb = -60;

  function dbRange(u, min, max) {
    const lo = Math.max(floorDb, Math.floor((min - 1) / 10) * 10);
    const hi = Math.max(2, Math.ceil(max + 1));
    return [lo, hi];
  }

  // Vertical lines at the marks (MHz), over the curves, each on a whole
  // canvas column; the columns drawn are recorded in the container's
  // data-marks for whoever checks the picture.
  function drawMarks(u, container, marks) {
    const ctx = u.ctx;
    const { left, top, width, height: h } = u.bbox;
    ctx.save();
    ctx.lineWidth = 1;
    // Guides: the -1 dB of the bands and S11 = 0.1.
    ctx.setLineDash([2, 4]);
    ctx.strokeStyle = colors.guides;
    for (const [value, scale] of [[-1, "dB"], [0.1, "s11"]]) {
      if (!u.series.some((series, i) => i > 0 && series.scale === scale)) continue;
      const y = Math.round(u.valToPos(value, scale, true)) + 0.5;
      if (y < top || y > top + h) continue;
      ctx.beginPath();
      ctx.moveTo(left, y);
      ctx.lineTo(left + width, y);
      ctx.stroke();
    }
    const drawn = [];
    for (const m of marks) {
      if (m.MHz < u.scales.x.min || m.MHz > u.scales.x.max) continue;
      const x = Math.round(u.valToPos(m.MHz, "x", true));
      ctx.setLineDash(m.dashed ? [6, 4] : []);
      ctx.strokeStyle = m.color;
      ctx.beginPath();
      ctx.moveTo(x + 0.5, top);
      ctx.lineTo(x + 0.5, top + h);
      ctx.stroke();
      drawn.push({ kind: m.kind, MHz: m.MHz, x, color: m.color });
    }
    ctx.restore();
    container.dataset.marks = JSON.stringify(drawn);
  }

  // F and the exact band edges of one design.
  function designMarks(figures) {
    const marks = [{ kind: "F", MHz: figures.inputs.F_MHz, color: colors.F, dashed: true }];
    for (const b of ["U", "I", "S11"]) {
      const band = figures.bandwidth_exact && figures.bandwidth_exact[b];
      if (!band) continue;
      marks.push({ kind: `${b}_low`, MHz: band.low_MHz, color: colors[b] });
      marks.push({ kind: `${b}_high`, MHz: band.high_MHz, color: colors[b] });
    }
    return marks;
  }

  function axes(t, withS11) {
    const stroke = "#333333";
    const grid = { stroke: "#e4e4e4", width: 1 };
    const list = [
      { label: t.axis_f, stroke, grid },
      { scale: "dB", label: t.axis_dB, stroke, grid },
    ];
    if (withS11) list.push({ scale: "s11", side: 1, label: "|S11|", stroke, grid: { show: false } });
    return list;
  }

  // One design over one of its sweeps ("full" or "detail"): {sweeps, figures}.
  function oneBand(t, result, which) {
    const s = result.sweeps[which];
    const line = (label, scale, color) => ({ label, scale, stroke: color, width: 2, points: { show: false } });
    return {
      shape: `one:${which}`,
      legend: which === "full",
      options: {
        scales: { x: { time: false }, dB: { range: dbRange }, s11: { range: [0, 1] } },
        series: [
          { label: t.axis_f },
          line(t.curve_U, "dB", colors.U),
          line(t.curve_I, "dB", colors.I),
          line(t.curve_S11, "s11", colors.S11),
        ],
        axes: axes(t, true),
      },
      data: [s.f_MHz, s.level_U_dB, s.level_I_dB, s.S11],
      marks: designMarks(result.figures),
    };
  }

  // Several designs, one curve each ("U", "I" or "S11") over a logarithmic
  // frequency axis: [{MHz, sweep}].
  function severalBands(t, bands, curve) {
    const key = { U: "level_U_dB", I: "level_I_dB", S11: "S11" }[curve];
    const scale = curve === "S11" ? "s11" : "dB";
    const joined = uPlot.join(bands.map((b) => [b.sweeps.full.f_MHz, b.sweeps.full[key]]));
    const series = [{ label: t.axis_f }];
    const marks = [];
    bands.forEach((b, i) => {
      const { color, dash } = bandStyle(i);
      series.push({ label: `${b.MHz} ${t.unit_F}`, scale, stroke: color, dash, width: 2, spanGaps: true, points: { show: false } });
      marks.push({ kind: `F${i}`, MHz: b.MHz, color, dashed: true });
    });
    const list = axes(t, false);
    if (curve === "S11") list[1] = { ...list[1], scale: "s11", label: "|S11|" };
    return {
      // The bands' labels are part of the plot's shape, so that the legend
      // follows every change of the list, not only of its length.
      shape: `bands:${curve}:${bands.map((b) => b.MHz).join(",")}`,
      legend: true,
      options: {
        scales: { x: { time: false, distr: 3 }, dB: { range: dbRange }, s11: { range: [0, 1] } },
        series,
        axes: list,
      },
      data: joined,
      marks,
    };
  }

  // What the lines of a plot of one design mean: F, the edges of each band
  // that is marked, and the dotted levels; one item each, with a sample of
  // its line. None without marks.
  function showMarksLegend(list, t, marks) {
    const entries = [];
    for (const m of marks) {
      const key = m.kind.split("_")[0];
      if (entries.some((e) => e.key === key)) continue;
      entries.push({ key, color: m.color, style: m.dashed ? "dashed" : "solid" });
    }
    if (entries.length) entries.push({ key: "guides", color: colors.guides, style: "dotted" });
    const shown = JSON.stringify([t.mark_F, entries]);
    if (list.dataset.shown === shown) return;
    list.dataset.shown = shown;
    list.replaceChildren(
      ...entries.map((e) => {
        const sample = document.createElement("span");
        sample.className = "sample";
        sample.style.borderTop = `2px ${e.style} ${e.color}`;
        const item = document.createElement("li");
        item.dataset.mark = e.key;
        item.append(sample, t[`mark_${e.key}`]);
        return item;
      }),
    );
  }

  // Draws a plot into the container, reusing the one there when only the
  // data changed (without asking the page's layout for a width, which would
  // lay out the whole page anew on every keystroke). Returns the state to
  // pass next time.
  function render(container, state, plot) {
    if (state && state.shape === plot.shape && state.lang === plot.lang) {
      state.marks = plot.marks;
      state.u.setData(plot.data);
      return state;
    }
    if (state) state.u.destroy();
    const next = { shape: plot.shape, lang: plot.lang, marks: plot.marks, u: null };
    const options = {
      ...plot.options,
      width: container.clientWidth,
      height,
      legend: { show: plot.legend },
      hooks: { draw: [(u) => drawMarks(u, container, next.marks)] },
    };
    next.u = new uPlot(options, plot.data, container);
    // The legend's sample of a dashed curve is dashed too.
    container.querySelectorAll(".u-legend .u-series").forEach((row, i) => {
      const dash = plot.options.series[i] && plot.options.series[i].dash;
      const marker = row.querySelector(".u-marker");
      if (marker && dash && dash.length) marker.style.borderStyle = "dashed";
    });
    return next;
  }

  function clear(container, state) {
    if (state) state.u.destroy();
    container.replaceChildren();
    delete container.dataset.marks;
    return null;
  }

  return { oneBand, severalBands, showMarksLegend, render, clear, height, bandStyle };
})();
