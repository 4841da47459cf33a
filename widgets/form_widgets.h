#pragma once

// The widgets of the main window, one for each control of the game. What they
// show comes from the game's control data.

#include <QAction>
#include <QMainWindow>
#include <array>

#include "game/form.h"
#include "widgets/background_picture.h"
#include "widgets/bar_gauge.h"
#include "widgets/caption_with_picture.h"
#include "widgets/game_label.h"
#include "widgets/message_memo.h"
#include "widgets/panel_box.h"
#include "widgets/picture_view.h"
#include "widgets/xp_button.h"

namespace zorvik {

// Owned by the window; index 0 of each array is unused, as in the game's data.
struct FormWidgets {
  QMainWindow* window = nullptr;
  BackgroundPicture* image2 = nullptr;
  PictureView* image1 = nullptr;
  std::array<XpButton*, NextButton + 1> xpButton{};
  std::array<PanelBox*, StripPanelCount + 1> panel{};
  // Panel1's caption, which waits for the picture that comes with it.
  CaptionWithPicture* questionCaption = nullptr;
  std::array<GameLabel*, LabelCount + 1> label{};
  MessageMemo* memo1 = nullptr;
  BarGauge* gauge1 = nullptr;
  BarGauge* gauge2 = nullptr;
  QAction* ua1 = nullptr;
  QAction* ru1 = nullptr;
  QAction* en1 = nullptr;
};

}  // namespace zorvik
