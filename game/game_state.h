#pragma once

// Every variable the window's handlers share.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/question_text.h"
#include "media/caption_file.h"
#include "media/picture_pool.h"

namespace zorvik {

inline constexpr int FinalStage = 9;
inline constexpr int QuestionsPerTable = 9;
inline constexpr int QuestionsInFinal = 25;

struct GameState {
  std::uint8_t Stage = 0;        // 1..8: the table of Stage + 1; 9: the final
  std::uint8_t QuestionPos = 0;  // position in QuestionOrder of the question on show
  std::array<QuestionText, QuestionsInFinal + 1> Questions{};   // by index 1..25
  std::array<std::uint8_t, QuestionsInFinal + 1> QuestionOrder{};  // by position 1..25
  QuestionText ShownQuestion;
  std::uint8_t FactorA = 0;
  std::uint8_t FactorB = 0;
  // Answers of the current attempt. Wide on purpose: a child who clicks wrong
  // 256 times must not end up with an attempt that counts as perfect.
  std::uint32_t RightCount = 0;
  std::uint32_t WrongCount = 0;
  // Each blink keeps its own count, so a right answer right after a wrong one
  // (or the other way round) cannot knock the other blink out of step.
  std::uint8_t RightBlinkTicks = 0;
  std::uint8_t WrongBlinkTicks = 0;
  std::uint8_t DealStep = 0;
  std::uint8_t SlideNo = 0;
  std::uint8_t LanguageClicks = 0;
  PicturePool Pictures;
  std::string SlideCaption;
  std::unique_ptr<CaptionFile> Captions;  // open while the slideshow runs
  std::string LinkTarget;
};

}  // namespace zorvik
