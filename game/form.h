#pragma once

// TForm1: the main window as data, and every handler of the game. The Qt window
// builds its widgets from these controls, forwards each event to the handler of
// the same name and afterwards draws what changed.

#include <array>
#include <cstdint>
#include <string>

#include "game/controls.h"
#include "game/game_state.h"
#include "game/phase.h"
#include "game/ports.h"
#include "text/text_table.h"

namespace zorvik {

inline constexpr int CellCount = 25;        // xpButton1 .. xpButton25
inline constexpr int NextButton = 26;       // xpButton26
inline constexpr int FirstFrameCell = 10;   // xpButton10 .. xpButton25 ring the board
inline constexpr int StripPanelCount = 10;  // Panel1 (question) .. Panel10 (final box)
inline constexpr int LabelCount = 8;

// The controls that the rules name by their role.
inline constexpr int QuestionPanel = 1;  // Panel1: the question, the title, the captions
inline constexpr int FinalBox = 10;      // Panel10: the strip's box of the final
inline constexpr int DownloadLabel = 1;  // Label1 .. Label5: the footer
inline constexpr int PublisherLink = 2;
inline constexpr int DeveloperLabel = 3;
inline constexpr int DeveloperLink = 4;
inline constexpr int CreditLabel = 5;
inline constexpr int WrongCountLabel = 6;  // beside Gauge1
inline constexpr int RightCountLabel = 7;  // beside Gauge2
inline constexpr int VictoryBanner = 8;

// Site names, addresses and the author credit: chosen when the game is built.
struct FooterSettings {
  std::string publisherSiteName;
  std::string publisherAddress;
  std::string developerSiteName;
  std::string developerAddress;
};

FooterSettings builtInFooterSettings();

class TForm1 {
 public:
  TForm1(Platform platform, FooterSettings footer = builtInFooterSettings());

  // Controls, numbered as on the window; index 0 of each array is unused.
  std::string Caption;
  std::array<CellButton, NextButton + 1> xpButton;
  std::array<PanelControl, StripPanelCount + 1> Panel;
  std::array<LabelControl, LabelCount + 1> Label;
  PictureControl Image1;  // the picture under the board, and the slides
  PictureControl Image2;  // the window's background
  MediaPlayerControl MediaPlayer1;
  Memo Memo1;
  Gauge Gauge1{QuestionsPerTable};  // wrong answers
  Gauge Gauge2{QuestionsPerTable};  // right answers
  Timer Timer1{120};
  Timer Timer2{120};
  Timer Timer3{10};
  Timer Timer4{500};
  MenuItem UA1;
  MenuItem RU1;
  MenuItem EN1;

  GameState State;

  // Handlers, named after control and event.
  void FormCreate();
  void xpButton1Click(int cell);   // xpButton1 .. xpButton9
  void xpButton10Click(int cell);  // xpButton10 .. xpButton25
  void xpButton26Click();
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void Timer4Timer();
  void UA1Click();
  void RU1Click();
  void EN1Click();
  void Label2Click();
  void Label4Click();
  void Label1MouseMove();
  void Label2MouseMove();
  void Label3MouseMove();
  void Label4MouseMove();
  void Label5MouseMove();
  void Image2MouseMove();

  // A click on any of the 25 cells: handed to the handler its neighbours share,
  // unless the cell is hidden or shrunk to nothing, which takes no click.
  void cellClick(int cell);

  // Where the game stands, read off the controls and the state.
  Phase phase() const;

  // The language of the menu item that carries the Default mark.
  Language UiLanguage() const;

  // Turns the game prepared by FormCreate into practice rounds: each attempt
  // asks nine facts from `rounds` on the inner cells and ends with how it
  // went; no stage is passed or lit. Before the window is first shown.
  void startPractice(PracticeRounds& rounds);

  // Shows the window's texts in `language` before the window is first shown,
  // as the menu would, leaving the menu's first click to choose for the run.
  void startInLanguage(Language language);

  // From now on every judged answer goes to `log`, timed by `clock` from the
  // question's appearing. Nothing the child sees depends on it.
  void reportAnswersTo(AnswerLog& log, const GameClock& clock);

 private:
  // Preparing an attempt
  void FillStartTable();
  void FillStageTable(int stage);
  void ShuffleQuestionOrder(bool allBlocks);
  void ShowQuestionAt(int position);

  // Judging
  void judge(int cell);
  void reportAnswer(int factorA, int factorB, int answer);
  int attemptEndPosition() const;
  bool attemptAnswered() const;

  // Feedback and the end of an attempt
  void blink(Timer& timer, int& ticks, Rgb mark);
  void decideEndOfAttempt();
  void showRepeatMessage(const std::string& backTo);

  // Practice rounds
  void FillPracticeRound();
  void notePracticeAnswer(bool right);
  void showPracticeResult();

  // A new attempt
  void resetForNewAttempt();
  void dealInStep();

  // The final celebration
  void celebrateWonFinal();
  void slideshowStep();

  // Languages
  void languageClick(Language language);
  void showLanguage(Language language);

  // Media
  void LoadPicture(std::optional<std::string> found);
  void PlayCue(std::optional<std::string> found);
  void ChooseNewPicture();

  Platform platform_;
  FooterSettings footer_;
  AnswerLog* answerLog_ = nullptr;
  const GameClock* answerClock_ = nullptr;
  std::int64_t questionShownAtMs_ = 0;
  PracticeRounds* practice_ = nullptr;
  int practiceMissed_ = 0;          // questions of the round not right at the first try
  int practiceMissedPosition_ = 0;  // the position of the latest of them
};

}  // namespace zorvik
