/*
 * Builds a QFont from a character height in pixels and turns point sizes into such heights.
 */
#include "widgets/game_fonts.h"

#include <QStringList>

namespace zorvik {

QFont gameFont(const layout::FontLook& look) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(look.pixelSize);
  font.setBold(look.bold);
  font.setUnderline(look.underline);
  return font;
}

// Adding 36, half of 72, rounds to the nearest pixel: 8 points give 804 / 72, which is 11.
int pixelsFromPoints(int points) { return (points * 96 + 36) / 72; }

}  // namespace zorvik
