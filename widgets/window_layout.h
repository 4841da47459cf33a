#pragma once

// Where everything stands that the game never moves, and the look it was drawn
// with: positions and sizes in pixels of the 378 x 462 client area, font sizes
// as character heights in pixels. The cells and the Next/Return button are not
// here: the game holds their geometry and moves them itself.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

#include "game/controls.h"

namespace zorvik::layout {

inline constexpr QSize ClientArea{378, 462};
inline constexpr Rgb WindowColor = 0x158AFF;

// A font of the window, by character height. "Arial" and "MS Sans Serif"
// both come out as one sans-serif face that has Cyrillic.
struct FontLook {
  int pixelSize;
  bool bold = false;
  bool underline = false;
};

inline constexpr FontLook SmallFont{11};  // MS Sans Serif 8 pt, and Arial 8 pt of the footer
inline constexpr FontLook CellFont{29, true};
inline constexpr FontLook NextButtonFont{13, true};
// The language menu in the window's small face: its plain and its bold item
// share the faces the window has loaded anyway.
inline constexpr FontLook MenuBarFont = SmallFont;

inline constexpr QRect Image2{0, 0, 378, 462};
inline constexpr QRect Image1{29, 68, 320, 320};
inline constexpr QRect Bevel1{29, 68, 321, 321};

inline constexpr QRect QuestionPanel{49, 25, 282, 41};
inline constexpr FontLook QuestionFont{32, true};
inline constexpr Rgb QuestionTextColor = colors::White;

inline constexpr QRect Memo1{64, 28, 263, 37};
inline constexpr FontLook MemoFont{15, true};
inline constexpr Rgb MemoColor = 0x004A95;
inline constexpr Rgb MemoTextColor = colors::White;

// Panel2 .. Panel10 along the top edge, index 0 and 1 unused.
inline constexpr std::array<QRect, 11> StripPanels = {QRect{},
                                                      QRect{},
                                                      QRect{82, 3, 21, 20},
                                                      QRect{102, 3, 22, 20},
                                                      QRect{123, 3, 22, 20},
                                                      QRect{144, 3, 22, 20},
                                                      QRect{165, 3, 22, 20},
                                                      QRect{185, 3, 22, 20},
                                                      QRect{206, 3, 22, 20},
                                                      QRect{227, 3, 22, 20},
                                                      QRect{248, 3, 52, 20}};
inline constexpr Rgb TableBoxTextColor = colors::Black;
inline constexpr FontLook FinalBoxFont{11, true};
inline constexpr Rgb FinalBoxTextColor = colors::White;

inline constexpr QRect Gauge1{4, 68, 22, 322};
inline constexpr QRect Gauge2{353, 68, 22, 322};
inline constexpr Rgb WrongGaugeFill = 0xFF80C0;
inline constexpr Rgb RightGaugeFill = 0x00FF80;

// Labels sized to their caption keep only their top-left corner; Label8 keeps its box.
inline constexpr std::array<QPoint, 8> AutoSizedLabelCorners = {
    QPoint{},         QPoint{42, 423},  QPoint{242, 423}, QPoint{111, 435},
    QPoint{207, 435}, QPoint{136, 447}, QPoint{10, 221},  QPoint{360, 221}};
inline constexpr FontLook FooterLinkFont{11, false, true};
inline constexpr QRect Label8{32, 200, 313, 41};
inline constexpr FontLook BannerFont{37, true};

}  // namespace zorvik::layout
