#pragma once

// The widgets of the main window, one for each control of the game, built once
// where the window was designed to have them. What they show comes from the
// game's control data afterwards.

#include <QAction>
#include <QMainWindow>
#include <array>

#include "app/background_picture.h"
#include "app/bar_gauge.h"
#include "app/caption_with_picture.h"
#include "app/game_label.h"
#include "app/message_memo.h"
#include "app/panel_box.h"
#include "app/picture_view.h"
#include "app/xp_button.h"
#include "game/form.h"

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

// Lays out every control in the window's client area and menu bar, bottom to
// top, and chains the keyboard order. Each widget is named after its control.
FormWidgets buildFormWidgets(QMainWindow& window);

}  // namespace zorvik
