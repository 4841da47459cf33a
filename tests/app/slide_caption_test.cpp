// The final slideshow in the window: a slide's caption and its picture show in
// the same frame, even when the photos take longer to decode than a tick.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "board_view/desktop_browser.h"
#include "board_view/game_window.h"
#include "media/disk_file_system.h"
#include "media_folder/media_folder.h"
#include "media_folder/media_pack_layout.h"
#include "tests/support/fakes.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_folder.h"
#include "widgets/panel_box.h"
#include "widgets/picture_view.h"

namespace zorvik {
namespace {

using testing::Sample;

struct Slide {
  const char* caption;
  Sample colour;
};

const Slide Slides[] = {{"red", {220, 20, 20}},
                        {"green", {20, 200, 20}},
                        {"blue", {20, 20, 220}},
                        {"white", {235, 235, 235}}};

// The slide whose colour the picture on show has; none for any other picture.
std::string slideOnShow(const QImage& picture) {
  if (picture.isNull()) return "";
  const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
  for (const Slide& slide : Slides) {
    if (std::abs(centre.red() - slide.colour.c0) < 30 &&
        std::abs(centre.green() - slide.colour.c1) < 30 &&
        std::abs(centre.blue() - slide.colour.c2) < 30) {
      return slide.caption;
    }
  }
  return "";
}

// What each paint of the question panel or the picture put on the screen:
// the panel's caption, and the slide of the picture under it.
class PaintWatch : public QObject {
 public:
  PaintWatch(PanelBox& panel, PictureView& picture) : panel_(panel), picture_(picture) {
    panel.installEventFilter(this);
    picture.installEventFilter(this);
  }

  std::vector<std::pair<std::string, std::string>> painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted.emplace_back(panel_.caption().toStdString(), slideOnShow(picture_.image()));
    return false;
  }

 private:
  PanelBox& panel_;
  PictureView& picture_;
};

TEST(SlideCaption, EachSlidesCaptionShowsWithItsOwnPictureEvenWhenPhotosDecodeSlowly) {
  // Progressive photos of 2000 x 2000: each takes longer to decode than the
  // nothing the test waits between ticks.
  const testing::TempFolder folder;
  std::string captions;
  for (int number = 0; number < static_cast<int>(std::size(Slides)); ++number) {
    const Slide& slide = Slides[number];
    folder.write(picturePath(number),
                 testing::encodeJpeg(
                     {2000, 2000, testing::JpegKind::Progressive, slide.colour, slide.colour}));
    captions += std::string(slide.caption) + "\n";
  }
  const DiskFileSystem files(folder.path());
  MediaFolder media(files);
  testing::RecordingSounds sounds;
  DesktopBrowser browser;
  testing::SeededRandom random;
  GameWindow window({media, sounds, browser, random});
  TForm1& form = window.form();
  folder.write(captionFilePath(form.UiLanguage()), {captions.begin(), captions.end()});
  window.formCreate();
  window.showCentred();
  auto* panel = window.findChild<PanelBox*>(QStringLiteral("Panel1"));
  auto* picture = window.findChild<PictureView*>(QStringLiteral("Image1"));
  ASSERT_TRUE(panel != nullptr && picture != nullptr);
  PaintWatch watch(*panel, *picture);

  // The final won without a wrong answer, as the celebration leaves it.
  window.runHandler([&] {
    form.Gauge1.setProgress(0);
    form.Gauge2.setMaximum(QuestionsInFinal);
    form.Gauge2.setProgress(QuestionsInFinal);
    form.State.Captions = media.openCaptionFile(form.UiLanguage());
    form.Timer4.setInterval(2500);
    form.Timer4.setEnabled(true);
  });
  ASSERT_EQ(form.phase(), Phase::Slideshow);
  for (std::size_t slide = 0; slide < std::size(Slides); ++slide) {
    window.runHandler([&] { form.Timer4Timer(); });
  }

  ASSERT_TRUE(QTest::qWaitFor([&] {
    return panel->caption() == "white" && slideOnShow(picture->image()) == "white";
  })) << "the last slide did not show";
  QTest::qWait(50);
  int slidesPainted = 0;
  for (const auto& [caption, slide] : watch.painted) {
    if (caption == "white" || caption == "red" || caption == "green" || caption == "blue") {
      EXPECT_EQ(slide, caption) << "the caption stood over another picture";
      ++slidesPainted;
    }
  }
  EXPECT_GT(slidesPainted, 0);
}

}  // namespace
}  // namespace zorvik
