#pragma once

// The colour science the palette test needs: how a colour looks with
// deuteranopia or protanopia (Machado, Oliveira and Fernandes 2009, severity
// 1.0, in linear RGB), how far apart two colours look (CIEDE2000 on CIELAB,
// D65), and the WCAG contrast of text on a colour.

#include "learning/fact_state_palette.h"

namespace zorvik::testing {

enum class Vision { Normal, Deuteranopia, Protanopia };

struct Lab {
  double l = 0;
  double a = 0;
  double b = 0;
};

// The colour as seen with `vision`, in CIELAB under D65.
Lab seenAs(Rgb color, Vision vision);
double ciede2000(const Lab& first, const Lab& second);
double contrastRatio(Rgb first, Rgb second);

}  // namespace zorvik::testing
