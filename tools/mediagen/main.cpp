// zorvik-mediagen: paints, plays and writes the game's default media pack.
//
//   zorvik-mediagen DIR                  writes DIR/Bin/Image and DIR/Bin/Melody, keeping
//                                        every file that is already there
//   zorvik-mediagen --assets DIR         writes the window's background and icons into DIR,
//                                        and the desktop icons hicolor-N.png for installing
//   zorvik-mediagen --contact-sheet FILE paints all 40 pictures side by side into FILE (PNG)
//   zorvik-mediagen --credits            lists the tune behind every melody
//   zorvik-mediagen --list               lists every file of the pack, one media path a line

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "media/cp1251.h"
#include "media/loudness.h"
#include "media/wav_writer.h"
#include "media_folder/media_pack_format.h"
#include "media_folder/media_pack_layout.h"
#include "tools/art/background.h"
#include "tools/art/icons.h"
#include "tools/art/scenes.h"
#include "tools/captions/captions.h"
#include "tools/mediagen/pack_writer.h"
#include "tools/sound/cues.h"
#include "tools/sound/levels.h"
#include "tools/sound/tunes.h"

namespace zorvik {
namespace {

QByteArray encoded(const QImage& image, const char* format, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  if (!writer.write(image)) {
    throw std::runtime_error("cannot encode a picture as " + std::string(format) + ": " +
                             writer.errorString().toStdString());
  }
  return bytes;
}

QByteArray jpeg(const QImage& image) {
  QImage picture = image.convertToFormat(QImage::Format_RGB32);
  // The density goes into the file's header; left alone it would follow the screen.
  constexpr int DotsPerMeter = 3780;  // 96 dpi
  picture.setDotsPerMeterX(DotsPerMeter);
  picture.setDotsPerMeterY(DotsPerMeter);
  return encoded(picture, "jpg", PackJpegQuality);
}

QByteArray png(const QImage& image) { return encoded(image, "png", -1); }

// The pixels as they are, four bytes each in the order R, G, B, A with the
// colour premultiplied: the window builds its icon from them with nothing to decode.
QByteArray rawPixels(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  QByteArray bytes;
  for (int y = 0; y < pixels.height(); ++y) {
    bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
  }
  return bytes;
}

QByteArray wav(const Score& score, double loudness) {
  std::vector<float> samples = renderScore(score);
  samples.resize(samples.size() +
                 static_cast<std::size_t>(PackTrailingSilenceSeconds * SampleRate));
  // Levelled with its silence, as a loudness meter measures the file.
  setLoudness(samples, SampleRate, loudness, levels::TruePeakCeiling);
  const std::string bytes = monoWavFile(samples, SampleRate);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QByteArray captionFile(Language language) {
  QByteArray bytes;
  for (const PictureCaption& caption : pictureCaptions()) {
    switch (language) {
      case Language::Ukrainian:
        bytes += cp1251FromUtf8(caption.ukrainian);
        break;
      case Language::Russian:
        bytes += cp1251FromUtf8(caption.russian);
        break;
      case Language::English:
        bytes.append(caption.english.data(), caption.english.size());
        break;
    }
    bytes += "\r\n";
  }
  return bytes;
}

QString qPath(const std::string& mediaPath) { return QString::fromStdString(mediaPath); }

void writePack(const QString& root) {
  static_assert(PictureCount == PictureFileCount, "a picture for every picture file of the pack");
  PackWriter pack(root);
  for (int n = 0; n < PictureFileCount; ++n) {
    pack.writeIfMissing(qPath(picturePath(n)), [n] { return jpeg(paintPicture(n)); });
  }
  for (Language language : {Language::Ukrainian, Language::Russian, Language::English}) {
    pack.writeIfMissing(qPath(captionFilePath(language)),
                        [language] { return captionFile(language); });
  }
  pack.writeIfMissing(qPath(cuePath(Cue::CueNewAttempt)),
                      [] { return wav(newRoundJingle(), levels::NewRoundJingle); });
  pack.writeIfMissing(qPath(cuePath(Cue::CueWrong)), [] { return wav(oopsCue(), levels::Oops); });
  pack.writeIfMissing(qPath(cuePath(Cue::CueRight)),
                      [] { return wav(rightDing(), levels::RightDing); });
  const auto& tunes = pictureTunes();
  for (std::size_t n = 0; n < tunes.size(); ++n) {
    pack.writeIfMissing(qPath(melodyPath(static_cast<int>(n))),
                        [&tune = tunes[n]] { return wav(tune.score, levels::Melody); });
  }
  pack.writeIfMissing(qPath(cuePath(Cue::CueFinalWon)),
                      [] { return wav(finalFanfare(), levels::Fanfare); });
  std::printf("media pack: %d files written, %d already there and kept\n", pack.writtenCount(),
              pack.keptCount());
}

void printPackFiles() {
  for (const std::string& file : mediaPackFiles()) std::printf("%s\n", file.c_str());
}

void writeAssets(const QString& folder) {
  const QDir dir(folder);
  writeFile(dir.filePath("background.jpg"), jpeg(paintBackground()));
  for (int side : AppIconSides) {
    writeFile(dir.filePath(QString("app-icon-%1.rgba").arg(side)), rawPixels(paintAppIcon(side)));
  }
  for (int side : HicolorIconSides) {
    writeFile(dir.filePath(QString("hicolor-%1.png").arg(side)), png(paintAppIcon(side)));
  }
}

void writeContactSheet(const QString& file) {
  constexpr int Columns = 8;
  constexpr int Cell = 200;
  constexpr int Label = 22;
  const int rows = (PictureCount + Columns - 1) / Columns;
  QImage sheet(Columns * Cell, rows * (Cell + Label), QImage::Format_RGB32);
  sheet.fill(QColor(0x30, 0x30, 0x40));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setPen(Qt::white);
  for (int n = 0; n < PictureCount; ++n) {
    const QPoint corner((n % Columns) * Cell, (n / Columns) * (Cell + Label));
    painter.drawImage(QRect(corner + QPoint(4, 4), QSize(Cell - 8, Cell - 8)), paintPicture(n));
    painter.drawText(QRect(corner + QPoint(0, Cell - 2), QSize(Cell, Label)), Qt::AlignCenter,
                     QString("%1.jpg").arg(n));
  }
  painter.end();
  writeFile(file, png(sheet));
}

void printCredits() {
  const auto& tunes = pictureTunes();
  for (std::size_t n = 0; n < tunes.size(); ++n) {
    std::printf("%zu.wav\t%.*s\t%.*s\n", n, static_cast<int>(tunes[n].title.size()),
                tunes[n].title.data(), static_cast<int>(tunes[n].composer.size()),
                tunes[n].composer.data());
  }
}

void run(const QStringList& args) {
  if (args.size() == 2 && !args[1].startsWith("--")) {
    writePack(args[1]);
  } else if (args.size() == 3 && args[1] == "--assets") {
    writeAssets(args[2]);
  } else if (args.size() == 3 && args[1] == "--contact-sheet") {
    writeContactSheet(args[2]);
  } else if (args.size() == 2 && args[1] == "--credits") {
    printCredits();
  } else if (args.size() == 2 && args[1] == "--list") {
    printPackFiles();
  } else {
    throw std::runtime_error(
        "usage: zorvik-mediagen DIR | --assets DIR | --contact-sheet FILE.png | --credits | "
        "--list");
  }
}

}  // namespace
}  // namespace zorvik

int main(int argc, char* argv[]) {
  // Pictures are painted into images, which needs no window system. Only the
  // contact sheet writes numbers, and fonts need a GUI application; the
  // offscreen platform gives it one without a display.
  const bool writesText = argc > 1 && std::string_view(argv[1]) == "--contact-sheet";
  if (writesText && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  const std::unique_ptr<QCoreApplication> app =
      writesText ? std::make_unique<QGuiApplication>(argc, argv)
                 : std::make_unique<QCoreApplication>(argc, argv);
  try {
    zorvik::run(QCoreApplication::arguments());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zorvik-mediagen: %s\n", e.what());
    return 1;
  }
  return 0;
}
