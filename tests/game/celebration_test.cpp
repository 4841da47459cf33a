// A won final: title, slideshow of every picture with its caption, victory banner.

#include <gtest/gtest.h>

#include "media/cp1251.h"
#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

// Plays a final without mistakes on the virtual clock and follows what comes after it: the title,
// one slide per timer interval, then the banner. The caption file is built here with one line per
// picture, in the Windows-1251 encoding, while the captions on the form are compared as UTF-8.
// Each test first changes the pack's files, then wins the final, and then steps Timer4 until it
// stops, since the slideshow ends where the next picture is missing.
std::string captionFileOf(int lines, const std::string& lineEnd = "\r\n") {
  std::string content;
  for (int n = 0; n < lines; ++n)
    content += cp1251FromUtf8("Малюнок " + std::to_string(n)) + lineEnd;
  return content;
}

class Celebration : public ::testing::Test {
 protected:
  void SetUp() override { game.files.addFullPack(); }

  // Leaves the form with the title just shown and the slideshow timer just started, which the
  // exact times in the tests rely on.
  void winTheFinal() {
    game.start();
    game.startStage(FinalStage);
    // The stage's opening has to run out before the first answer.
    game.clock.runUntilIdle();
    for (int i = 0; i < QuestionsInFinal; ++i) {
      game.answerRight();
      // The last wait is shorter because Timer4 starts 600 ms after the last answer. With 700 it
      // would already have run for 100 ms, and the title would be gone before the 2499 ms that a
      // test gives it.
      game.clock.advance(i + 1 < QuestionsInFinal ? 700 : 600);
    }
    ASSERT_TRUE(game.form.Timer4.enabled());
  }
  // Runs the slideshow to its end; the captions of the slides in order.
  std::vector<std::string> slideshow() {
    std::vector<std::string> captions;
    while (game.form.Timer4.enabled()) {
      const auto slide = game.form.State.SlideNo;
      game.clock.advance(2500);
      // The round that finds no further picture stops the timer without moving SlideNo, so the
      // banner's round adds no caption. Forty pictures give forty entries.
      if (game.form.State.SlideNo != slide) captions.push_back(game.form.Panel[1].caption);
    }
    return captions;
  }

  GameFixture game;
  // Bound to the fixture's form, so it has to be declared after game.
  TForm1& form = game.form;
};

TEST_F(Celebration, AllFortyPicturesWithTheirCaptionsThenTheBanner) {
  game.files.add("Bin/Image/umnua.tab", captionFileOf(40));
  winTheFinal();
  EXPECT_EQ(form.Panel[1].caption, "Мисливці на драконів");
  EXPECT_EQ(form.Panel[1].fontPoints, 12);
  EXPECT_TRUE(form.Panel[10].raised);
  game.clock.advance(2499);
  EXPECT_EQ(form.Panel[1].caption, "Мисливці на драконів");  // the title shows one interval
  // Counted after the title, so that pictures loaded during the final do not enter the forty.
  const auto loadsBefore = game.clock.picturesLoaded.size();
  const auto captions = slideshow();
  ASSERT_EQ(captions.size(), 40u);
  EXPECT_EQ(captions[0], "Малюнок 0");
  EXPECT_EQ(captions[39], "Малюнок 39");
  EXPECT_EQ(game.clock.picturesLoaded.size(), loadsBefore + 40);
  EXPECT_EQ(game.clock.picturesLoaded.back(), "Bin/Image/39.jpg");
  EXPECT_TRUE(form.Label[8].visible);
  EXPECT_EQ(form.Label[8].caption, "Перемога!");
  EXPECT_EQ(form.Panel[1].caption, "Малюнок 39");
  EXPECT_FALSE(game.clock.anyTimerRunning());
  // The caption file is let go when the slideshow ends.
  EXPECT_EQ(form.State.Captions, nullptr);
}

TEST_F(Celebration, EndsAtTheFirstMissingPicture) {
  // Pictures 11 to 39 are still there, but the show does not skip the gap: slides 0 to 9 make the
  // ten captions.
  game.files.files.erase("Bin/Image/10.jpg");
  winTheFinal();
  EXPECT_EQ(slideshow().size(), 10u);
  EXPECT_TRUE(form.Label[8].visible);
}

TEST_F(Celebration, ShortCaptionFileLeavesTheLaterSlidesWithoutCaptions) {
  // Lines that end in a bare line feed are read as well as those with a carriage return before it.
  game.files.add("Bin/Image/umnua.tab", captionFileOf(3, "\n"));
  winTheFinal();
  const auto captions = slideshow();
  ASSERT_EQ(captions.size(), 40u);
  EXPECT_EQ(captions[2], "Малюнок 2");
  // Slide 3 has no line left, and its caption is emptied instead of keeping the one of slide 2.
  EXPECT_EQ(captions[3], "");
  EXPECT_EQ(captions[39], "");
}

TEST_F(Celebration, WithoutACaptionFileTheSlidesGoWithoutCaptions) {
  winTheFinal();
  const auto captions = slideshow();
  // The empty captions also show that the title is cleared at the first slide.
  EXPECT_EQ(captions, std::vector<std::string>(40, ""));
  EXPECT_TRUE(form.Label[8].visible);
}

TEST_F(Celebration, UnreadableCaptionFileIsLikeNone) {
  game.files.add("Bin/Image/umnua.tab", captionFileOf(40));
  // The file is still in the pack, so this is a failed read and not a missing name.
  game.files.unreadable.insert("Bin/Image/umnua.tab");
  winTheFinal();
  EXPECT_EQ(slideshow(), std::vector<std::string>(40, ""));
  EXPECT_TRUE(form.Label[8].visible);
}

TEST_F(Celebration, MissingFirstPictureBringsTheBannerRightAfterTheTitle) {
  game.files.files.erase("Bin/Image/0.jpg");
  winTheFinal();
  game.clock.advance(2500);
  EXPECT_TRUE(form.Label[8].visible);
  // No slide came to replace the title, so it stays beside the banner.
  EXPECT_EQ(form.Panel[1].caption, "Мисливці на драконів");
  EXPECT_FALSE(form.Timer4.enabled());
}

// Captions keep the language of the start of the slideshow; the banner takes the
// language of its end.
TEST_F(Celebration, BannerFollowsALanguageChosenDuringTheSlideshow) {
  game.files.add("Bin/Image/umnua.tab", captionFileOf(40));
  game.files.add("Bin/Image/umnen.tab", "English caption\r\n");
  winTheFinal();
  // Brings slide 0 before the language changes, so the list collected below starts with slide 1.
  game.clock.advance(2500);
  game.clock.event([&] { form.EN1Click(); });
  const auto captions = slideshow();
  EXPECT_EQ(captions[0], "Малюнок 1");
  EXPECT_EQ(form.Label[8].caption, "Victory!");
}

}  // namespace
}  // namespace zorvik::testing
