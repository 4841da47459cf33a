// The two footer links: hover colours and the addresses they open.

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace zorvik::testing {
namespace {

// Calls the form's mouse handlers directly and compares the colours of the two links, Label[2] and
// Label[4], with a table of expected results. A second test clicks both links during a running
// blink and checks that just the browser is affected.
constexpr Rgb Rest = colors::LinkAtRest;
constexpr Rgb Lit = colors::LinkLit;

struct HoverCase {
  const char* what;
  void (TForm1::*move)();
  Rgb publisherAfter;  // starting from both links lit
  Rgb developerAfter;
};

TEST(FooterLinks, HoverLightsAndRestsExactlyTheRightLinks) {
  const HoverCase cases[] = {
      {"Label1", &TForm1::Label1MouseMove, Rest, Lit},
      {"Label2", &TForm1::Label2MouseMove, Lit, Lit},
      {"Label3", &TForm1::Label3MouseMove, Lit, Rest},
      {"Label4", &TForm1::Label4MouseMove, Lit, Lit},
      {"Label5", &TForm1::Label5MouseMove, Lit, Rest},
      {"Image2", &TForm1::Image2MouseMove, Rest, Rest},
  };
  for (const HoverCase& c : cases) {
    // A new game for each row keeps the colours left by one handler from reaching the next row.
    GameFixture game;
    game.start();
    // With both links lit beforehand, Rest in the table proves that the handler put a link out,
    // and Lit that it left the link lit.
    game.form.Label2MouseMove();
    game.form.Label4MouseMove();  // straight from one link onto the other: both lit
    (game.form.*c.move)();
    EXPECT_EQ(game.form.Label[2].fontColor, c.publisherAfter) << c.what;
    EXPECT_EQ(game.form.Label[4].fontColor, c.developerAfter) << c.what;
    EXPECT_EQ(game.form.Label[1].fontColor, colors::Silver) << c.what;
  }
}

TEST(FooterLinks, ClicksOpenTheirAddressesAndChangeNothingElse) {
  GameFixture game;
  game.files.addFullPack();
  game.start();
  // Starts a right-answer blink, so both clicks arrive while Timer1 is running and would show up
  // if they stopped it.
  game.answerRight();
  const std::string question = game.form.Panel[1].caption;
  game.clock.event([&] { game.form.Label2Click(); });
  game.clock.event([&] { game.form.Label4Click(); });
  // Compares the whole list, so an extra, missing or swapped opening fails.
  EXPECT_EQ(game.browser.opened,
            (std::vector<std::string>{builtInFooterSettings().publisherAddress,
                                      builtInFooterSettings().developerAddress}));
  EXPECT_EQ(game.browser.opened.back(), builtInFooterSettings().developerAddress);
  EXPECT_EQ(game.form.Panel[1].caption, question);
  EXPECT_TRUE(game.form.Timer1.enabled());
  game.clock.runUntilIdle();
  EXPECT_EQ(game.form.State.RightCount, 1u);
}

}  // namespace
}  // namespace zorvik::testing
