/*
 * Turns colours into numbers that tests can compare. `seenAs` takes a colour from sRGB to linear
 * light, applies the matrix for the kind of vision there, and goes through XYZ to CIELAB.
 * `ciede2000` then measures the distance between two such results, so both should come from the
 * same vision. `contrastRatio` goes its own way, from linear light straight to luminance, and
 * takes no account of vision. Nothing here keeps state.
 */
#include "tests/progress/color_vision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorvik::testing {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

constexpr Matrix Identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row of the two vision matrices sums to 1 within rounding, so greys stay as they are and
// only hues shift.
constexpr Matrix DeuteranopiaMatrix = {{{0.367322, 0.860646, -0.227968},
                                        {0.280085, 0.672501, 0.047413},
                                        {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix ProtanopiaMatrix = {{{0.152286, 1.052583, -0.204868},
                                      {0.114503, 0.786281, 0.099216},
                                      {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix LinearRgbToXyz = {{{0.4124564, 0.3575761, 0.1804375},
                                    {0.2126729, 0.7151522, 0.0721750},
                                    {0.0193339, 0.1191920, 0.9503041}}};
// These are the row sums of `LinearRgbToXyz`, so white comes out as 1, 1, 1 after the division in
// `seenAs`, which gives L 100 with a and b about 0.
constexpr Vector D65White = {0.95047, 1.0, 1.08883};

Vector times(const Matrix& m, const Vector& v) {
  Vector out{};
  for (std::size_t row = 0; row < 3; ++row) {
    out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
  }
  return out;
}

// Undoes the sRGB curve. Channels 0 to 10 fall on its straight part, since 10 / 255 is 0.039, and
// 11 is the first on the power curve.
double linearChannel(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Vector linearRgb(Rgb color) {
  return {linearChannel(color.red), linearChannel(color.green), linearChannel(color.blue)};
}

double labCurve(double t) {
  constexpr double Epsilon = 216.0 / 24389.0;
  constexpr double Kappa = 24389.0 / 27.0;
  // The two pieces meet at `Epsilon`: the cube root is 6 / 29, and (8 + 16) / 116 is the same. The
  // straight piece avoids the cube root's endless steepness near black.
  return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16) / 116;
}

const Matrix& simulation(Vision vision) {
  switch (vision) {
    case Vision::Deuteranopia:
      return DeuteranopiaMatrix;
    case Vision::Protanopia:
      return ProtanopiaMatrix;
    case Vision::Normal:
      break;
  }
  return Identity;
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Takes b before a, as `atan2` does, and gives degrees from 0 up to 360: -90 becomes 270. A grey
// has no hue and gets 0, which the mean hue in `ciede2000` counts on.
double hueDegrees(double b, double a) {
  if (a == 0 && b == 0) return 0;
  const double h = degrees(std::atan2(b, a));
  return h < 0 ? h + 360 : h;
}

// WCAG's relative luminance, with its rounded weights.
double relativeLuminance(Rgb color) {
  const Vector rgb = linearRgb(color);
  return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

}  // namespace

Lab seenAs(Rgb color, Vision vision) {
  Vector rgb = times(simulation(vision), linearRgb(color));
  // The matrices can leave the range of a screen: full yellow with deuteranopia gives red 0.367 +
  // 0.861 = 1.228, which is cut to 1.
  for (double& channel : rgb) channel = std::clamp(channel, 0.0, 1.0);
  const Vector xyz = times(LinearRgbToXyz, rgb);
  const double fx = labCurve(xyz[0] / D65White[0]);
  const double fy = labCurve(xyz[1] / D65White[1]);
  const double fz = labCurve(xyz[2] / D65White[2]);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ciede2000(const Lab& first, const Lab& second) {
  const double c1 = std::hypot(first.a, first.b);
  const double c2 = std::hypot(second.a, second.b);
  const double meanC7 = std::pow((c1 + c2) / 2, 7);
  // Stretches a for dull colours, by half for greys, and hardly at all for vivid ones.
  const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * first.a;
  const double a2 = (1 + g) * second.a;
  const double cp1 = std::hypot(a1, first.b);
  const double cp2 = std::hypot(a2, second.b);
  const double hp1 = hueDegrees(first.b, a1);
  const double hp2 = hueDegrees(second.b, a2);

  const double deltaL = second.l - first.l;
  const double deltaC = cp2 - cp1;
  double deltaH = 0;
  if (cp1 * cp2 != 0) {
    // Goes the short way round the circle: from 350 to 10 the difference is -340, which becomes
    // 20. If either colour is grey the difference stays 0.
    deltaH = hp2 - hp1;
    if (deltaH > 180) deltaH -= 360;
    if (deltaH < -180) deltaH += 360;
  }
  const double deltaBigH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(deltaH / 2));

  const double meanL = (first.l + second.l) / 2;
  const double meanC = (cp1 + cp2) / 2;
  // If one colour is grey its hue is 0, so the sum is already the other's hue and must not be
  // halved.
  double meanH = hp1 + hp2;
  if (cp1 * cp2 != 0) {
    if (std::abs(hp1 - hp2) <= 180) {
      meanH /= 2;
    } else {
      // The mean has to lie on the short arc: 350 and 10 give 0, not 180, and 340 and 10 give 355.
      meanH = hp1 + hp2 < 360 ? (hp1 + hp2 + 360) / 2 : (hp1 + hp2 - 360) / 2;
    }
  }
  const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) + 0.24 * std::cos(radians(2 * meanH)) +
                   0.32 * std::cos(radians(3 * meanH + 6)) -
                   0.20 * std::cos(radians(4 * meanH - 63));
  // Peaks at hue 275, among the blues, and fades quickly to either side. There `rt` turns negative
  // and ties the chroma and hue differences together; elsewhere it is near 0.
  const double deltaTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
  const double meanC7p = std::pow(meanC, 7);
  const double rc = 2 * std::sqrt(meanC7p / (meanC7p + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
  const double sc = 1 + 0.045 * meanC;
  const double sh = 1 + 0.015 * meanC * t;
  const double rt = -std::sin(radians(2 * deltaTheta)) * rc;

  const double l = deltaL / sl;
  const double c = deltaC / sc;
  const double h = deltaBigH / sh;
  return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

// The order of the colours doesn't matter. Black and white give 1.05 / 0.05 = 21, and equal
// colours give 1. The added 0.05 also keeps black from dividing by zero.
double contrastRatio(Rgb first, Rgb second) {
  const double lighter = std::max(relativeLuminance(first), relativeLuminance(second));
  const double darker = std::min(relativeLuminance(first), relativeLuminance(second));
  return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace zorvik::testing
