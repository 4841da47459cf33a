// A damaged picture in a parent's own folder is skipped as any damaged picture
// is: it still wins over the pack's by name, and the picture on show stays.

#include <gtest/gtest.h>

#include "media_folder/disk_media.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_folder.h"
#include "widgets/picture_view.h"

namespace zorvik {
namespace {

TEST(OwnPictureTest, ADamagedPictureOfTheParentsLeavesThePictureOnShow) {
  testing::TempFolder pack;
  testing::TempFolder own;
  pack.write("Bin/Image/12.jpg", testing::encodeJpeg({}));
  pack.write("Bin/Image/13.jpg", testing::encodeJpeg({}));
  own.write("zorvik/Bin/Image/13.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'J', 'P', 'E', 'G'});
  MediaPlaces places;
  places.pack = pack.path();
  places.ownFolder = own.path() / "zorvik";
  DiskMedia media(places);

  PictureView board;
  board.setGeometry(29, 68, 320, 320);
  PictureControl picture;
  picture.load(media.library().findPicture(12).value());
  board.showPicture(picture);
  board.finishDecoding();
  ASSERT_FALSE(board.image().isNull());
  const qint64 onShow = board.image().cacheKey();

  const std::string damaged = media.library().findPicture(13).value();
  EXPECT_EQ(damaged.rfind(own.path().string(), 0), 0u) << damaged;
  picture.load(damaged);
  board.showPicture(picture);
  board.finishDecoding();
  EXPECT_EQ(board.image().cacheKey(), onShow);
}

}  // namespace
}  // namespace zorvik
