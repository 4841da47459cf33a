/*
 * Feeds small generated JPEGs to the picture loader, as files through loadPicture and as memory
 * through decodeJpegBytes, and checks the size, colours and messages that come back. Most pictures
 * are red over blue, so a few sampled pixels reveal a wrong turn or a lost half. Success means a
 * non-null image of exactly the target size; failure means a null image, with the reason in the
 * optional error string. A picture that shows despite something odd reports that through a
 * separate warning string.
 */
#include "pictures/picture_loader.h"

#include <gtest/gtest.h>

#include <QColor>
#include <stop_token>

#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

using testing::encodeJpeg;
using testing::JpegKind;

// 640x480, red on top and blue below.
std::vector<std::uint8_t> redOverBlue() {
  return encodeJpeg({640, 480, JpegKind::Baseline, {220, 20, 20}, {20, 20, 220}});
}

// QByteArray copies the data here, so the result stays valid after a temporary vector passed in is
// gone.
QByteArray asBytes(const std::vector<std::uint8_t>& jpeg) {
  return QByteArray(reinterpret_cast<const char*>(jpeg.data()),
                    static_cast<qsizetype>(jpeg.size()));
}

// Samples the middle of each half, rows 120 and 360 of a 480-row picture, far from the edge where
// scaling blends the colours. The limits 180 and 60 leave room for JPEG loss around the encoded
// 220 and 20.
void expectRedOverBlue(const QImage& picture) {
  const QColor top = picture.pixelColor(picture.width() / 2, picture.height() / 4);
  const QColor bottom = picture.pixelColor(picture.width() / 2, picture.height() * 3 / 4);
  EXPECT_GT(top.red(), 180);
  EXPECT_LT(top.blue(), 60);
  EXPECT_GT(bottom.blue(), 180);
  EXPECT_LT(bottom.red(), 60);
}

// From a 640x480 source these cover a changed aspect ratio, the unchanged size, odd numbers,
// enlargement and a single pixel.
const QSize targets[] = {{320, 320}, {640, 480}, {101, 37}, {1000, 1000}, {1, 1}};

TEST(PictureLoader, StretchesAFileToExactlyTheTarget) {
  const testing::TempFolder folder;
  const std::string path = folder.write("5.jpg", redOverBlue()).string();
  for (const QSize target : targets) {
    SCOPED_TRACE(std::to_string(target.width()) + "x" + std::to_string(target.height()));
    std::string error;
    const QImage picture = loadPicture(path, target, &error);
    ASSERT_FALSE(picture.isNull()) << error;
    EXPECT_EQ(picture.size(), target);
    // At height 1 both sample rows come out as 0, and one pixel cannot be red and blue at once, so
    // 1x1 is checked for size only.
    if (target.height() >= 4) expectRedOverBlue(picture);
  }
}

TEST(PictureLoader, StretchesBytesToExactlyTheTarget) {
  const QByteArray bytes = asBytes(redOverBlue());
  for (const QSize target : targets) {
    SCOPED_TRACE(std::to_string(target.width()) + "x" + std::to_string(target.height()));
    std::string error;
    const QImage picture = decodeJpegBytes(bytes, target, &error);
    ASSERT_FALSE(picture.isNull()) << error;
    EXPECT_EQ(picture.size(), target);
    if (target.height() >= 4) expectRedOverBlue(picture);
  }
}

// A phone held upright stores its photo on its side and says so in EXIF:
// stored red over blue and turned a quarter clockwise, it stands blue beside
// red, and so it fills the square.
TEST(PictureLoader, TurnsAPhonePhotoUprightBeforeStretchingIt) {
  const testing::TempFolder folder;
  const std::vector<std::uint8_t> photo =
      encodeJpeg({4000, 3000, JpegKind::Baseline, {220, 20, 20}, {20, 20, 220}});
  const std::string path =
      folder.write("5.jpg", testing::withSegment(photo, 0xE1, testing::exifBlock(6))).string();
  std::string error;
  // Starts filled, so the last check passes only if a load with nothing to warn about empties the
  // string.
  std::string warning = "stale";
  const QImage picture = loadPicture(path, {320, 320}, &error, &warning);
  ASSERT_FALSE(picture.isNull()) << error;
  EXPECT_EQ(picture.size(), QSize(320, 320));
  // After the turn each colour fills 160 of the 320 columns; x = 80 and x = 240 are the middles of
  // the two halves.
  EXPECT_GT(picture.pixelColor(80, 160).blue(), 180) << "blue on the left";
  EXPECT_GT(picture.pixelColor(240, 160).red(), 180) << "red on the right";
  EXPECT_EQ(warning, "") << "nothing odd about it";
}

TEST(PictureLoader, PassesOnTheWarningOfAPictureThatShows) {
  std::vector<std::uint8_t> jpeg = redOverBlue();
  // Appends ten zero bytes behind the complete picture, the count the warning must name.
  jpeg.insert(jpeg.end(), 10, 0);
  std::string warning;
  const QImage picture = decodeJpegBytes(asBytes(jpeg), {320, 320}, nullptr, &warning);
  ASSERT_FALSE(picture.isNull());
  expectRedOverBlue(picture);
  EXPECT_EQ(warning, "10 bytes of extra data after the end of the picture");
}

TEST(PictureLoader, GivesANullPictureAndTheReasonOnFailure) {
  const testing::TempFolder folder;
  const std::string garbage =
      folder.write("garbage.jpg", {'n', 'o', 't', ' ', 'j', 'p', 'g'}).string();
  const std::string good = folder.write("good.jpg", redOverBlue()).string();
  const struct {
    const char* name;
    std::string path;
    QSize target;
  } cases[] = {
      {"missing file", (folder.path() / "missing.jpg").string(), {320, 320}},
      {"not a picture", garbage, {320, 320}},
      {"empty target", good, {0, 320}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_TRUE(loadPicture(c.path, c.target, &error).isNull());
    EXPECT_NE(error, "");
    EXPECT_TRUE(loadPicture(c.path, c.target, nullptr).isNull()) << "the reason is optional";
  }
  std::string error;
  EXPECT_TRUE(decodeJpegBytes(QByteArray("not jpg"), {320, 320}, &error).isNull());
  EXPECT_NE(error, "");
  EXPECT_TRUE(decodeJpegBytes(QByteArray(), {320, 320}, nullptr).isNull());
}

// A window that closes tells the decode of its photo to stop: it ends at
// once, from a file and from memory alike.
TEST(PictureLoader, ADecodeToldToStopGivesNoPicture) {
  const testing::TempFolder folder;
  const std::vector<std::uint8_t> photo =
      testing::encodeSampleJpeg({2000, 2000, JpegKind::Progressive, 90});
  const std::string path = folder.write("photo.jpg", photo).string();
  std::stop_source closing;
  // Stopping before either decode begins keeps the outcome independent of timing.
  closing.request_stop();
  std::string error;
  EXPECT_TRUE(loadPicture(path, {320, 320}, &error, nullptr, closing.get_token()).isNull());
  EXPECT_EQ(error, "decoding stopped");
  // Without this, the message left by the file decode could satisfy the check on the memory
  // decode.
  error.clear();
  EXPECT_TRUE(
      decodeJpegBytes(asBytes(photo), {320, 320}, &error, nullptr, closing.get_token()).isNull());
  EXPECT_EQ(error, "decoding stopped");
}

}  // namespace
}  // namespace zorvik
