// The window on a screen of double density keeps its layout in logical pixels
// and decodes its pictures at the screen's own pixels.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "board_view/game_window.h"
#include "tests/support/test_window.h"
#include "widgets/picture_view.h"

namespace zorvik {
namespace {

TEST(DoubleDensityTest, TheWindowKeepsItsLayoutAndDrawsTheBackgroundAndIconAtFullResolution) {
  testing::TestWindow test;
  GameWindow& window = test.window;
  window.formCreate();
  window.showCentred();

  ASSERT_EQ(window.devicePixelRatio(), 2);
  EXPECT_EQ(window.centralWidget()->size(), QSize(378, 462));
  EXPECT_EQ(window.findChild<QWidget*>("Image1")->geometry(), QRect(29, 68, 320, 320));
  EXPECT_EQ(window.findChild<QWidget*>("xpButton26")->geometry(), QRect(133, 393, 113, 30));
  const QImage& background = window.findChild<BackgroundPicture*>("Image2")->image();
  EXPECT_EQ(background.size(), QSize(756, 924));
  EXPECT_EQ(background.devicePixelRatio(), 2);
  // The title bar's 16 pixels are 32 here.
  EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(32, 32)));
}

TEST(DoubleDensityTest, TheBoardPictureIsDecodedAtTheScreensPixels) {
  QTemporaryDir folder;
  const QString path = folder.filePath("picture.jpg");
  QImage drawn(800, 600, QImage::Format_RGB32);
  drawn.fill(Qt::darkGreen);
  ASSERT_TRUE(drawn.save(path, "JPG"));

  PictureView board;
  board.setGeometry(29, 68, 320, 320);
  PictureControl picture;
  picture.load(path.toStdString());
  board.showPicture(picture);
  board.finishDecoding();
  EXPECT_EQ(board.image().size(), QSize(640, 640));
  EXPECT_EQ(board.image().devicePixelRatio(), 2);
}

}  // namespace
}  // namespace zorvik
