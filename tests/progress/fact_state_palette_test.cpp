// The five states' colours stay apart for readers with normal vision,
// deuteranopia and protanopia, and the text on each is legible.

#include "learning/fact_state_palette.h"

#include <gtest/gtest.h>

#include "tests/progress/color_vision.h"

namespace zorvik::testing {
namespace {

// Tests the colour arithmetic on known values, then judges the palette with it. A state's fill
// goes through seenAs, which gives the colour as one kind of vision sees it, and ciede2000
// measures how far two such colours lie apart; contrastRatio compares the ink with the fill under
// it. The palette tests mean something only while the ColorVision tests pass, so look at those
// first when both fail.
constexpr double LeastDifference = 10;     // CIEDE2000
constexpr double LeastTextContrast = 4.5;  // WCAG AA for normal text

TEST(ColorVision, Ciede2000MatchesSharmasReferencePairs) {
  struct Pair {
    Lab first;
    Lab second;
    double difference;
  };
  // From Sharma, Wu and Dalal's test data, chosen to cross the hue's 0/360
  // seam, the blue region's rotation term and a grey.
  const Pair pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
      {{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{90.8027, -2.0831, 1.441}, {91.1528, -1.6435, 0.0447}, 1.4441},
  };
  for (const Pair& pair : pairs) {
    EXPECT_NEAR(ciede2000(pair.first, pair.second), pair.difference, 1e-4);
    // The difference must not depend on the order of the colours, so each pair is also measured
    // backwards.
    EXPECT_NEAR(ciede2000(pair.second, pair.first), pair.difference, 1e-4);
  }
}

TEST(ColorVision, ContrastRunsFromOneToTwentyOne) {
  EXPECT_NEAR(contrastRatio({0, 0, 0}, {255, 255, 255}), 21, 1e-9);
  // This grey on white falls just short of the 4.5 that the palette's text must reach.
  EXPECT_NEAR(contrastRatio({0x77, 0x77, 0x77}, {255, 255, 255}), 4.48, 0.01);
  EXPECT_NEAR(contrastRatio({0x12, 0x34, 0x56}, {0x12, 0x34, 0x56}), 1, 1e-9);
}

TEST(ColorVision, SimulatedDichromatsConfuseRedWithGreen) {
  const Rgb red{0xD0, 0x40, 0x30};
  const Rgb green{0x60, 0x78, 0x30};
  // The same two colours go from over 20 apart to under 10 once a dichromat's vision is simulated.
  EXPECT_GT(ciede2000(seenAs(red, Vision::Normal), seenAs(green, Vision::Normal)), 20);
  for (const Vision vision : {Vision::Deuteranopia, Vision::Protanopia}) {
    EXPECT_LT(ciede2000(seenAs(red, vision), seenAs(green, vision)), 10);
  }
}

TEST(FactStatePalette, EveryTwoStatesLookApartInEveryVision) {
  for (const Vision vision : {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia}) {
    for (std::size_t i = 0; i < AllFactStates.size(); ++i) {
      // Starts after i, so each pair is measured once and no state against itself, which would
      // give 0.
      for (std::size_t j = i + 1; j < AllFactStates.size(); ++j) {
        const double difference = ciede2000(seenAs(lookOf(AllFactStates[i]).fill, vision),
                                            seenAs(lookOf(AllFactStates[j]).fill, vision));
        EXPECT_GE(difference, LeastDifference)
            << "states " << i << " and " << j << ", vision " << static_cast<int>(vision);
      }
    }
  }
}

TEST(FactStatePalette, EachStateHasLegibleInkAndAMarkOfItsOwn) {
  for (std::size_t i = 0; i < AllFactStates.size(); ++i) {
    const FactStateLook& look = lookOf(AllFactStates[i]);
    EXPECT_GE(contrastRatio(look.ink, look.fill), LeastTextContrast) << "state " << i;
    EXPECT_FALSE(look.mark.empty()) << "state " << i;
    for (std::size_t j = i + 1; j < AllFactStates.size(); ++j) {
      // The marks must differ too, so that a state can be told without its colour.
      EXPECT_NE(look.mark, lookOf(AllFactStates[j]).mark) << "states " << i << " and " << j;
    }
  }
}

}  // namespace
}  // namespace zorvik::testing
