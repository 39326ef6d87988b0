#include "drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "sheet_text.h"

namespace pinet::sheet {

namespace {

// A coordinate in mm, to a micrometre.
std::string n(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", x);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string line(double x1, double y1, double x2, double y2, std::string_view extra = "") {
  std::string s =
      "<line x1=\"" + n(x1) + "\" y1=\"" + n(y1) + "\" x2=\"" + n(x2) + "\" y2=\"" + n(y2) + "\"";
  if (!extra.empty()) s.append(" ").append(extra);
  return s + "/>";
}

std::string text(double x, double y, std::string_view body, std::string_view extra = "") {
  std::string s = "<text x=\"" + n(x) + "\" y=\"" + n(y) + "\"";
  if (!extra.empty()) s.append(" ").append(extra);
  return s.append(">").append(body).append("</text>");
}

// A capacitor standing between the top wire and ground at x.
std::string capacitor(double x, double top, double bottom) {
  const double mid = (top + bottom) / 2;
  return line(x, top, x, mid - 1.2) + line(x, mid + 1.2, x, bottom) +
         line(x - 4, mid - 1.2, x + 4, mid - 1.2, "stroke-width=\"0.8\"") +
         line(x - 4, mid + 1.2, x + 4, mid + 1.2, "stroke-width=\"0.8\"");
}

// A coil of four loops along the top wire from x1 to x2.
std::string inductor(double x1, double x2, double y) {
  const double lead = 3;
  const double r = (x2 - x1 - 2 * lead) / 8;
  std::string loop = " a";
  loop.append(n(r)).append(" ").append(n(r)).append(" 0 0 1 ").append(n(2 * r)).append(" 0");
  std::string d = "M";
  d.append(n(x1)).append(" ").append(n(y)).append(" h").append(n(lead));
  for (int i = 0; i < 4; ++i) d.append(loop);
  d.append(" h").append(n(lead));
  return "<path d=\"" + d + "\" fill=\"none\"/>";
}

std::string resistor_across(double x1, double x2, double y) {
  return line(x1, y, x1 + 2, y) + "<rect x=\"" + n(x1 + 2) + "\" y=\"" + n(y - 2) + "\" width=\"" +
         n(x2 - x1 - 4) + "\" height=\"4\" fill=\"#fff\"/>" + line(x2 - 2, y, x2, y);
}

std::string resistor_down(double x, double top, double bottom) {
  const double mid = (top + bottom) / 2;
  return line(x, top, x, mid - 5) + "<rect x=\"" + n(x - 2) + "\" y=\"" + n(mid - 5) +
         "\" width=\"4\" height=\"10\" fill=\"#fff\"/>" + line(x, mid + 5, x, bottom);
}

std::string dot(double x, double y) {
  return "<circle cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"0.8\" fill=\"#000\"/>";
}

std::string label(double x, double y, std::string_view name, const part_label& l,
                  std::string_view anchor = "start") {
  const std::string a = "text-anchor=\"" + std::string(anchor) + "\"";
  std::string s =
      text(x, y, "<tspan font-weight=\"bold\">" + std::string(name) + "</tspan> " + l.value, a);
  if (!l.detail.empty()) s += text(x, y + 3.6, l.detail, a + " font-size=\"2.8\"");
  return s;
}

std::string svg_open(double width, double height, std::string_view title) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n(width) + "mm\" height=\"" +
         n(height) + "mm\" viewBox=\"0 0 " + n(width) + " " + n(height) +
         "\" font-family=\"sans-serif\" font-size=\"3.4\" stroke=\"#000\" stroke-width=\"0.35\" "
         "role=\"img\" aria-label=\"" +
         std::string(title) + "\">";
}

}  // namespace

std::string schematic_svg(const schematic_labels& l, sheet_language lang) {
  const double top = 14, bottom = 40;
  const double xs = 8, xa = 40, xb = 98, xload = 158;
  std::string s = svg_open(186, 44, escaped(words({"Схема", "Schematic"}, lang)));
  s += "<g>";
  // The source: an EMF behind Rin.
  const double ys = (top + bottom) / 2;
  s += "<circle cx=\"" + n(xs) + "\" cy=\"" + n(ys) + "\" r=\"4\" fill=\"none\"/>";
  s += "<path d=\"M5.6 " + n(ys) + " q1.2 -2 2.4 0 t2.4 0\" fill=\"none\"/>";
  s += line(xs, top, xs, ys - 4) + line(xs, ys + 4, xs, bottom);
  s += resistor_across(xs, 28, top) + line(28, top, xa + 8, top);
  s += text(18, top - 4, "Rin " + l.Rin, "text-anchor=\"middle\" stroke=\"none\"");
  // C1, L1, C2, L2 and the load.
  s += capacitor(xa, top, bottom) + dot(xa, top) + dot(xa, bottom);
  s += inductor(xa + 8, xb - 8, top) + line(xb - 8, top, xb + 8, top);
  s += capacitor(xb, top, bottom) + dot(xb, top) + dot(xb, bottom);
  s += inductor(xb + 8, xload - 8, top) + line(xload - 8, top, xload, top);
  s += resistor_down(xload, top, bottom);
  s += line(xs, bottom, xload, bottom);
  s += "</g><g stroke=\"none\">";
  s += label(xa + 6, (top + bottom) / 2 + 1, "C1", l.C1);
  s += label((xa + xb) / 2, top - 10, "L1", l.L1, "middle");
  s += label(xb + 6, (top + bottom) / 2 + 1, "C2", l.C2);
  s += label((xb + xload) / 2, top - 10, "L2", l.L2, "middle");
  s += text(xload + 4, (top + bottom) / 2 + 1,
            "<tspan font-weight=\"bold\">Rload</tspan> " + l.Rload);
  s += "</g></svg>";
  return s;
}

double drawing_scale(double width, double height, double box_width, double box_height) {
  double scale = 1;
  for (int step = 0; width * scale > box_width || height * scale > box_height; ++step) {
    static constexpr double kSteps[3] = {2, 2.5, 2};  // 1:2, 1:5, 1:10, 1:20, ...
    scale /= kSteps[step % 3];
  }
  return scale;
}

namespace {

std::string scale_text(double scale) {
  return "1:" + rounded(1 / scale, 3);
}

constexpr double kBoxWidth = 120;  // mm of the page beside the figures
constexpr double kBoxHeight = 92;  // mm

std::string air_winding(const coil_winding& w, sheet_language lang) {
  const double d = w.wire_diameter * 1e3;
  const double Dm = w.mean_diameter.value_or(0) * 1e3;
  const double Df = w.former_diameter.value_or(Dm * 1e-3 - w.wire_diameter) * 1e3;
  const double p = w.pitch.value_or(w.wire_diameter) * 1e3;
  const double length = w.length.value_or(w.turns * p * 1e-3) * 1e3;
  const double overhang = std::max(4.0, 0.1 * length);
  const double body_w = length + 2 * overhang, body_h = Dm + d;
  const double s = drawing_scale(body_w, body_h, kBoxWidth - 18, kBoxHeight - 14);
  const double W = body_w * s + 18, H = body_h * s + 14;
  const double x0 = 16, cy = 2 + body_h * s / 2;
  std::string svg = svg_open(W, H, escaped(words({"Намотка", "Winding"}, lang)));
  // The former, then the front half of every turn: from the top of the
  // mean diameter to its bottom, half a pitch on.
  svg += "<rect x=\"" + n(x0) + "\" y=\"" + n(cy - Df * s / 2) + "\" width=\"" + n(body_w * s) +
         "\" height=\"" + n(Df * s) + "\" fill=\"#e8e8e8\" stroke=\"#888\"/>";
  svg += "<g stroke=\"#b36b00\" stroke-linecap=\"round\" stroke-width=\"" +
         n(std::max(d * s, 0.2)) + "\">";
  const double start = x0 + overhang * s;
  const int whole = static_cast<int>(std::floor(w.turns));
  for (int i = 0; i <= whole; ++i) {
    const double part = std::min(1.0, w.turns - i);
    if (part <= 0) break;
    const double x = start + i * p * s;
    svg += line(x, cy - Dm * s / 2, x + part * p * s / 2, cy - Dm * s / 2 + part * Dm * s);
  }
  svg += "</g><g stroke=\"none\" font-size=\"3\">";
  // The winding's length under it, the former's diameter at its left.
  const double yl = cy + body_h * s / 2 + 4;
  svg +=
      line(start, yl - 1.5, start + length * s, yl - 1.5, "stroke=\"#000\" stroke-width=\"0.2\"");
  svg +=
      text(start + length * s / 2, yl + 2.5, rounded(length, 3) + " mm", "text-anchor=\"middle\"");
  svg += line(x0 - 2, cy - Df * s / 2, x0 - 2, cy + Df * s / 2,
              "stroke=\"#000\" stroke-width=\"0.2\"");
  // Along its dimension line, read from below.
  svg += text(x0 - 3.2, cy, "Ø" + rounded(Df, 3) + " mm",
              "text-anchor=\"middle\" transform=\"rotate(-90 " + n(x0 - 3.2) + " " + n(cy) + ")\"");
  svg += text(W - 1, H - 1, scale_text(s), "text-anchor=\"end\" font-size=\"2.6\"");
  return svg + "</g></svg>";
}

std::string toroid_winding(const coil_winding& w, sheet_language lang) {
  const coil_core* core = find_coil_core(w.core);
  const double d = w.wire_diameter * 1e3;
  const double OD = core ? core->outer_diameter * 1e3 : 20;
  const double ID = core ? core->inner_diameter * 1e3 : 10;
  const double size = OD + 2 * d;
  const double s = drawing_scale(size, size, kBoxWidth - 8, kBoxHeight - 8);
  const double W = size * s + 8, H = size * s + 8;
  const double cx = W / 2, cy = H / 2 - 1;
  std::string svg = svg_open(W, H, escaped(words({"Намотка", "Winding"}, lang)));
  svg += "<circle cx=\"" + n(cx) + "\" cy=\"" + n(cy) + "\" r=\"" + n((OD + ID) / 4 * s) +
         "\" fill=\"none\" stroke=\"#777\" stroke-width=\"" + n((OD - ID) / 2 * s) + "\"/>";
  // The turns spread over 330 degrees, the leads in the gap.
  const int turns = std::max(1, static_cast<int>(std::ceil(w.turns - 1e-9)));
  svg += "<g stroke=\"#b36b00\" stroke-linecap=\"round\" stroke-width=\"" +
         n(std::max(d * s, 0.2)) + "\">";
  for (int i = 0; i < turns; ++i) {
    const double a =
        (15 + 330.0 * (turns == 1 ? 0.5 : i / double(turns - 1))) * std::numbers::pi / 180;
    const double r1 = (ID / 2 - d / 2) * s, r2 = (OD / 2 + d / 2) * s;
    svg += line(cx + r1 * std::sin(a), cy + r1 * std::cos(a), cx + r2 * std::sin(a),
                cy + r2 * std::cos(a));
  }
  svg += "</g><g stroke=\"none\" font-size=\"3\">";
  svg += text(cx, cy + 1, escaped(w.core), "text-anchor=\"middle\"");
  svg += text(1, H - 1, "Ø" + rounded(OD, 3) + " / " + rounded(ID, 3) + " mm", "font-size=\"2.6\"");
  svg += text(W - 1, H - 1, scale_text(s), "text-anchor=\"end\" font-size=\"2.6\"");
  return svg + "</g></svg>";
}

}  // namespace

std::string winding_svg(const coil_winding& w, sheet_language lang) {
  return w.kind == coil_kind::air ? air_winding(w, lang) : toroid_winding(w, lang);
}

}  // namespace pinet::sheet
