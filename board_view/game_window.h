#pragma once

// Form1: the game's one window. It owns the game's form data and handlers,
// builds the widgets once from them, hands every event to the handler of the
// same name through the event boundary, and afterwards shows what changed.

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "board_view/event_boundary.h"
#include "board_view/media_player_link.h"
#include "board_view/timer_link.h"
#include "game/form.h"
#include "game/ports.h"
#include "sound_player/sound_player.h"
#include "widgets/form_widgets.h"

namespace zorvik {

class GameWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The outside world of the game, and the player its cues play through.
  struct Services {
    MediaLibrary& media;
    SoundPlayer& sounds;
    WebBrowser& browser;
    RandomSource& random;
  };

  explicit GameWindow(Services services);

  TForm1& form() { return *form_; }

  // Runs FormCreate; once, before the window is first shown.
  void formCreate();
  // Runs a handler as every event does: inside the error boundary, then shows
  // what it changed.
  void runHandler(const std::function<void()>& handler);
  void setErrorBox(EventBoundary::ErrorBox errorBox);
  // Called after every handler, once the window shows what it changed.
  void setAfterEachHandler(std::function<void()> after);
  void showCentred();

 private:
  void connectEvents();
  void showChanges();

  FormWidgets widgets_;
  std::unique_ptr<TForm1> form_;
  std::array<QTimer*, 4> timers_{};
  std::vector<TimerLink> timerLinks_;
  MediaPlayerLink mediaPlayerLink_;
  EventBoundary boundary_;
  std::function<void()> afterEachHandler_;
};

}  // namespace zorvik
