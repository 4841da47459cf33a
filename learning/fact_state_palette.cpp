#include "learning/fact_state_palette.h"

namespace zorvik {
namespace {

constexpr Rgb Black{0x00, 0x00, 0x00};
constexpr Rgb White{0xFF, 0xFF, 0xFF};

// Warm for the facts still to learn, green for those right at every first try
// so far, blue for the ones learnt, darker as they settle; an empty grey for
// the facts never asked.
constexpr std::array<FactStateLook, FactStateCount> Looks = {{
    {{0xE4, 0xE4, 0xE4}, Black, "·"},  // not asked: light grey
    {{0xD5, 0x5E, 0x00}, Black, "!"},  // learning: vermillion
    {{0xF0, 0xE4, 0x42}, Black, "~"},  // slow: yellow
    {{0x00, 0x9E, 0x73}, Black, "+"},  // right so far: bluish green
    {{0x56, 0xB4, 0xE9}, Black, "✓"},  // known: sky blue
    {{0x00, 0x72, 0xB2}, White, "★"},  // mastered: blue
}};

}  // namespace

const FactStateLook& lookOf(FactState state) { return Looks[static_cast<std::size_t>(state)]; }

}  // namespace zorvik
