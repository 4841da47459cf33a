#pragma once

// The melody of every pool picture, in picture order: public-domain tunes
// written down by ear as note lists, each chosen to fit its picture.

#include <string_view>
#include <vector>

#include "tools/sound/synth.h"

namespace zorvik {

struct Tune {
  std::string_view title;
  std::string_view composer;  // or "traditional"
  Score score;
};

// Tune n plays when pool picture n.jpg lies open.
const std::vector<Tune>& pictureTunes();

}  // namespace zorvik
