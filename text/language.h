#pragma once

// The languages the game speaks.

namespace zorvik {

enum class Language { Ukrainian, Russian, English };

}  // namespace zorvik
