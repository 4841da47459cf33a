#pragma once

// How the parent's grid shows each state of a fact: a fill from the Okabe–Ito
// set, which readers with red-green colour blindness tell apart, an ink for
// the text on it, and a mark drawn beside the count, so that the colour is
// never the only sign of a state.

#include <array>
#include <cstdint>
#include <string_view>

#include "learning/fact_review.h"

namespace zorvik {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

struct FactStateLook {
  Rgb fill;
  Rgb ink;                // the count and the mark
  std::string_view mark;  // UTF-8
};

inline constexpr std::array<FactState, FactStateCount> AllFactStates = {
    FactState::NotAsked,   FactState::Learning, FactState::Slow,
    FactState::RightSoFar, FactState::Known,    FactState::Mastered};

const FactStateLook& lookOf(FactState state);

}  // namespace zorvik
