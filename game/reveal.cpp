// The reveal after a perfect table: the ring of frame cells draws apart like
// curtains, one pixel a tick, each group towards its own edge of the board.

#include <array>

#include "game/board.h"
#include "game/form.h"

namespace zorvik {
namespace {

struct StageMark {
  int panel;
  Rgb color;
};

// The box of the table just passed, by the stage reached.
constexpr std::array<StageMark, 10> StageMarks = {{
    {},
    {},
    {2, 0xFFFF80},
    {3, 0x80FF80},
    {4, 0xFF80C0},
    {5, 0x77BBFF},
    {6, 0xFFA54A},
    {7, 0xA3A3D1},
    {8, 0x46FFA3},
    {9, 0xFFFF2F},
}};

}  // namespace

void TForm1::Timer3Timer() {
  for (int cell : LeftGroup) xpButton[cell].geometry.width -= 1;
  for (int cell : TopGroup) xpButton[cell].geometry.height -= 1;
  for (int cell : RightGroup) {
    xpButton[cell].geometry.width -= 1;
    xpButton[cell].geometry.left += 1;
  }
  for (int cell : BottomGroup) {
    xpButton[cell].geometry.height -= 1;
    xpButton[cell].geometry.top += 1;
  }
  if (xpButton[LeftGroup.back()].geometry.width != 0) return;

  ++State.Stage;
  Timer3.setEnabled(false);
  const Language language = UiLanguage();
  Memo1.lines[0] = text(TextKey::TextPerfect, language);
  Memo1.lines[1] = State.Stage == FinalStage
                       ? text(TextKey::TextOnToFinal, language)
                       : textWithNumber(TextKey::TextOnToTable, language, State.Stage + 1);
  xpButton[NextButton].caption = text(TextKey::TextNextButton, language);
  Memo1.visible = true;
  State.QuestionPos = 1;
  const StageMark& mark = StageMarks[static_cast<std::size_t>(State.Stage)];
  Panel[mark.panel].color = mark.color;
  Panel[mark.panel].raised = true;
}

}  // namespace zorvik
