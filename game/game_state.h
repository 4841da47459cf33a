#pragma once

// Every variable the window's handlers share.

#include <array>
#include <cstdint>
#include <memory>

#include "game/picture_pool.h"
#include "game/question_order.h"
#include "game/question_text.h"
#include "media/caption_file.h"

namespace zorvik {

inline constexpr int FinalStage = 9;
inline constexpr int QuestionsPerTable = 9;
inline constexpr int QuestionsInFinal = 25;

struct GameState {
  int Stage = 0;        // 1..8: the table of Stage + 1; 9: the final
  int QuestionPos = 0;  // position in QuestionOrder of the question on show
  std::array<QuestionText, QuestionsInFinal + 1> Questions{};  // by index 1..25
  QuestionOrderArray QuestionOrder{};                          // by position 1..25
  // Answers of the current attempt. Wide on purpose: a child who clicks wrong
  // 256 times must not end up with an attempt that counts as perfect.
  std::uint32_t RightCount = 0;
  std::uint32_t WrongCount = 0;
  // Each blink keeps its own count, so a right answer right after a wrong one
  // (or the other way round) cannot knock the other blink out of step.
  int RightBlinkTicks = 0;
  int WrongBlinkTicks = 0;
  int DealStep = 0;
  int SlideNo = 0;
  // Eight bits on purpose: the language menu answers the first click of a run
  // and again once the count wraps, at click 257.
  std::uint8_t LanguageClicks = 0;
  PicturePool Pictures;
  std::unique_ptr<CaptionFile> Captions;  // open while the slideshow runs
};

}  // namespace zorvik
