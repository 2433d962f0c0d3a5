/*
 * Turns the samples of a balance run into text: a progress line for each, and an HTML page with an
 * SVG plot, the same lines and the time records. The page first fixes the time span and one axis
 * per curve, then appends the SVG piece by piece, so that later elements are drawn over earlier
 * ones. Samples must be in time order, since the last one sets the span and supplies the records.
 */
#include "app/BalancePlot.h"

#include <algorithm>
#include <cstdio>

#include "frontend/DecimalFormat.h"

static std::string Clock(double seconds) {
  // Adding a half before the cut rounds a non-negative time to the nearest second: 3661.6 becomes
  // 3662 and reads 1:01:02.
  const long long s = static_cast<long long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

std::string BalanceLine(const BalanceSample& s) {
  return "balance " + Clock(s.seconds) + " money " + std::to_string(s.money) + " reputation " +
         std::to_string(s.reputation) + " contracts " + std::to_string(s.contracts) + "/" +
         std::to_string(s.organizations) + " stock " + std::to_string(s.stock) + " games " +
         std::to_string(s.games);
}

namespace {
constexpr double kWidth = 900, kHeight = 420, kLeft = 70, kRight = 70, kTop = 30, kBottom = 50;

struct Axis {
  double low = 0, high = 1;
  double Y(double v) const {
    // SVG's y grows downwards, hence the 1 minus the share: on an axis from 0 to 100, the value 0
    // lands at y 370, 50 at 200 and 100 at 30.
    return kTop + (kHeight - kTop - kBottom) * (1 - (v - low) / (high - low));
  }
};

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

template <class Get>
Axis AxisOf(const std::vector<BalanceSample>& samples, Get get) {
  // Zero stays on the axis whatever the values: 40 to 900 gives 0 to 900, -50 to 20 stays as it
  // is, and no samples give 0 to 1.
  Axis a{0, 1};
  for (const BalanceSample& s : samples) {
    a.low = std::min(a.low, static_cast<double>(get(s)));
    a.high = std::max(a.high, static_cast<double>(get(s)));
  }
  if (a.high <= a.low) a.high = a.low + 1;
  return a;
}

template <class Get>
std::string Line(const std::vector<BalanceSample>& samples, double end, const Axis& axis,
                 const char* colour, Get get) {
  std::string points;
  for (const BalanceSample& s : samples) {
    // Second 0 falls on x 70 and the end of the run on 830, so the halfway point is at 450.
    const double x = kLeft + (kWidth - kLeft - kRight) * s.seconds / end;
    points += Number(x) + "," + Number(axis.Y(static_cast<double>(get(s)))) + " ";
  }
  return std::string("<polyline fill=\"none\" stroke-width=\"2\" stroke=\"") + colour +
         "\" points=\"" + points + "\"/>\n";
}
}  // namespace

std::string BalancePlotHtml(const std::vector<BalanceSample>& samples, std::string_view separator) {
  // At least one second, so that the divisions by end below hold for an empty list and for a
  // single sample at time 0.
  const double end = samples.empty() ? 1 : std::max(1.0, samples.back().seconds);
  const auto money = [](const BalanceSample& s) { return s.money; };
  const auto reputation = [](const BalanceSample& s) { return s.reputation; };
  const Axis moneyAxis = AxisOf(samples, money);
  const Axis reputationAxis = AxisOf(samples, reputation);
  const double plotRight = kWidth - kRight;

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(kWidth) +
                    "\" height=\"" + Number(kHeight) + "\" font-family=\"sans-serif\" " +
                    "font-size=\"12\">\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  // The hours along the bottom.
  for (int hour = 0; hour * 3600.0 <= end; ++hour) {
    // A run of 7200 seconds gets its lines at x 70, 450 and 830; an hour the run did not reach
    // gets none.
    const double x = kLeft + (plotRight - kLeft) * hour * 3600.0 / end;
    svg += "<line stroke=\"#ddd\" x1=\"" + Number(x) + "\" x2=\"" + Number(x) + "\" y1=\"" +
           Number(kTop) + "\" y2=\"" + Number(kHeight - kBottom) + "\"/>\n";
    svg += "<text text-anchor=\"middle\" x=\"" + Number(x) + "\" y=\"" +
           Number(kHeight - kBottom + 18) + "\">" + std::to_string(hour) + " h</text>\n";
  }
  // A dashed mark where each contract was signed.
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Compares neighbouring samples, so two contracts signed between them share one mark, and the
    // mark stands at the later sample, not at the exact moment of signing.
    if (samples[i].contracts <= samples[i - 1].contracts) continue;
    const double x = kLeft + (plotRight - kLeft) * samples[i].seconds / end;
    svg += "<line stroke=\"#6a6\" stroke-dasharray=\"4 3\" x1=\"" + Number(x) + "\" x2=\"" +
           Number(x) + "\" y1=\"" + Number(kTop) + "\" y2=\"" + Number(kHeight - kBottom) +
           "\"/>\n";
  }
  struct Scale {
    const Axis& axis;
    double x;
    const char* anchor;
    const char* colour;
  };
  // Only the two ends of each axis are labelled, money left of the plot and reputation right of
  // it, in the colour of their curve. The 4 added to y lowers the text's baseline to bring it
  // about level with the value.
  for (const Scale& scale : {Scale{moneyAxis, kLeft - 6, "end", "#c60"},
                             Scale{reputationAxis, plotRight + 6, "start", "#36c"}}) {
    for (double v : {scale.axis.low, scale.axis.high}) {
      svg += std::string("<text text-anchor=\"") + scale.anchor + "\" fill=\"" + scale.colour +
             "\" x=\"" + Number(scale.x) + "\" y=\"" + Number(scale.axis.Y(v) + 4) + "\">" +
             std::to_string(static_cast<long long>(v)) + "</text>\n";
    }
  }
  svg += Line(samples, end, moneyAxis, "#c60", money);
  svg += Line(samples, end, reputationAxis, "#36c", reputation);
  svg += "<text x=\"" + Number(kLeft) + "\" y=\"18\" fill=\"#c60\">money</text>\n";
  svg += "<text x=\"" + Number(kLeft + 60) + "\" y=\"18\" fill=\"#36c\">reputation</text>\n";
  svg += "<text x=\"" + Number(kLeft + 150) + "\" y=\"18\" fill=\"#6a6\">contract signed</text>\n";
  svg += "</svg>\n";

  std::string lines;
  for (const BalanceSample& s : samples) lines += BalanceLine(s) + "\n";
  std::string records;
  if (!samples.empty()) {
    const auto seconds = [separator](float value) {
      const std::string text = FormatDecimal(value, "#.##", separator);
      // A time that the pattern turns into empty text is shown as "none", without the unit.
      return text.empty() ? std::string("none") : text + " s";
    };
    records = "<p>fastest jar: " + seconds(samples.back().clickerBest) +
              "; longest dodge: " + seconds(samples.back().dodgeBest) + "</p>\n";
  }
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Mistmarket balance run"
         "</title></head>\n<body>\n" +
         svg + "<pre>\n" + lines + "</pre>\n" + records + "</body></html>\n";
}
