// A picture box of the window shows what its control names, once per load,
// and keeps the picture on show when a new one cannot be decoded.

#include "app/picture_view.h"

#include <gtest/gtest.h>

#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

TEST(PictureView, ShowsEachLoadAndKeepsThePictureWhenTheNextCannotBeDecoded) {
  const testing::TempFolder folder;
  const std::string green = folder.write("green.jpg", testing::encodeJpeg({.top = {0, 200, 0}, .bottom = {0, 200, 0}})).string();
  const std::string broken = folder.write("broken.jpg", {0xFF, 0xD8, 0xFF, 0x00, 0x12}).string();
  PictureView view;
  view.resize(320, 320);
  PictureControl control;

  control.load(green);
  view.showPicture(control);
  ASSERT_FALSE(view.image().isNull());
  EXPECT_EQ(view.image().size(), QSize(320, 320));
  const QImage shown = view.image();

  control.load(broken);
  view.showPicture(control);
  EXPECT_EQ(view.image(), shown) << "an undecodable picture leaves the one on show";

  view.showPicture(control);
  EXPECT_EQ(view.image(), shown) << "nothing new to show";
}

TEST(PictureView, ShowsThePictureBuiltIntoTheProgram) {
  PictureView view;
  view.resize(378, 462);
  PictureControl background;
  background.builtIn = true;
  background.load("background.jpg");
  view.showPicture(background);
  EXPECT_EQ(view.image().size(), QSize(378, 462));
}

}  // namespace
}  // namespace zorvik
