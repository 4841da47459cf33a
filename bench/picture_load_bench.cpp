// How long a picture takes from its file to the square it fills: our loader
// (decode at the DCT scale, then a smooth stretch) against libjpeg decoding
// alone at the same scale, the floor no loader can beat, and against what a
// Qt program does by default (a full decode, then QImage::scaled). A parent's
// own phone photo is timed against the floor only: there our loader also turns
// the picture upright as its EXIF block says. The pictures are our own,
// written into a temporary folder first.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "bench_table.h"
#include "media/jpeg_decoder.h"
#include "phone_photo.h"
#include "pictures/picture_loader.h"
#include "tests/support/jpeg_writer.h"
#include "time_keeper.h"

namespace zorvik::bench {
namespace {

namespace fs = std::filesystem;
using testing::JpegKind;
using testing::SampleJpeg;

struct BenchPicture {
  std::string name;         // in the benchmarks' names
  std::string description;  // in the table
  std::vector<std::uint8_t> bytes;
  double floorGoal;  // the most loadPicture may take, in libjpeg floors
  bool againstQt;    // whether Qt's default way is timed too
};

BenchPicture samplePicture(const std::string& name, const SampleJpeg& sample) {
  return {name, name + " " + std::to_string(sample.width) + "x" + std::to_string(sample.height),
          zorvik::testing::encodeSampleJpeg(sample), 1.30, true};
}

BenchPicture phonePicture(const std::string& name, JpegKind kind) {
  return {name, phonePhotoDescription(kind), encodePhonePhoto(kind), 1.15, false};
}

std::vector<BenchPicture> benchPictures() {
  std::vector<BenchPicture> pictures;
  pictures.push_back(samplePicture("small", {640, 640, JpegKind::Baseline, 85}));
  pictures.push_back(samplePicture("large", {2000, 2000, JpegKind::Baseline, 85}));
  pictures.push_back(samplePicture("progressive", {2000, 2000, JpegKind::Progressive, 85}));
  pictures.push_back(phonePicture("phone-baseline", JpegKind::Baseline));
  pictures.push_back(phonePicture("phone-progressive", JpegKind::Progressive));
  return pictures;
}

// The square at a scale factor of 1 and of 2.
const std::vector<int> TargetSides = {320, 640};

// libjpeg straight from the file at the scale our loader picks, into the same
// four-byte pixels, with nothing after it.
void decodeAtFloor(const std::string& path, int side) {
  FILE* file = std::fopen(path.c_str(), "rb");
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.scale_num = static_cast<unsigned>(dctScaleFor(
      static_cast<int>(info.image_width), static_cast<int>(info.image_height), side, side));
  info.scale_denom = 8;
  info.out_color_space = JCS_EXT_RGBX;
  jpeg_start_decompress(&info);
  const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 4;
  std::vector<JSAMPLE> pixels(rowBytes * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels.data() + info.output_scanline * rowBytes;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  benchmark::DoNotOptimize(pixels.data());
}

QImage loadAsQtDoes(const std::string& path, int side) {
  QImageReader reader(QString::fromStdString(path));
  return reader.read().scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage loadOurWay(const std::string& path, int side) {
  std::string error;
  QImage image = loadPicture(path, QSize(side, side), &error);
  if (image.isNull()) throw std::runtime_error("our loader failed on " + path + ": " + error);
  return image;
}

void registerPicture(const BenchPicture& picture, const std::string& path, int side) {
  const std::string suffix = "/" + picture.name + "/" + std::to_string(side);
  benchmark::RegisterBenchmark(("loadPicture" + suffix).c_str(), [path,
                                                                  side](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadOurWay(path, side));
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("libjpegFloor" + suffix).c_str(), [path,
                                                                   side](benchmark::State& state) {
    for (auto _ : state) decodeAtFloor(path, side);
  })->Unit(benchmark::kMillisecond);
  if (!picture.againstQt) return;
  benchmark::RegisterBenchmark(("qtDefault" + suffix).c_str(), [path,
                                                                side](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadAsQtDoes(path, side));
  })->Unit(benchmark::kMillisecond);
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::string atMost(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "<= %.2f", ratio);
  return text;
}

// Rows whose benchmarks --benchmark_filter left out are left out too.
void printRows(const std::vector<BenchPicture>& pictures, const TimeKeeper& keeper) {
  const auto& ms = keeper.millisecondsByName;
  for (const BenchPicture& picture : pictures) {
    for (int side : TargetSides) {
      const std::string suffix = "/" + picture.name + "/" + std::to_string(side);
      if (!ms.contains("loadPicture" + suffix) || !ms.contains("libjpegFloor" + suffix)) continue;
      const double ours = ms.at("loadPicture" + suffix);
      const double floor = ms.at("libjpegFloor" + suffix);
      const std::string where = "picture " + picture.description + " to " + std::to_string(side);
      printRow(where + ": loadPicture / libjpeg floor", ratioText(ours, floor, "ms"),
               atMost(picture.floorGoal), ours / floor <= picture.floorGoal);
      if (!ms.contains("qtDefault" + suffix)) continue;
      const double qt = ms.at("qtDefault" + suffix);
      printRow(where + ": Qt default / loadPicture", ratioText(qt, ours, "ms"), "-", std::nullopt);
    }
  }
}

}  // namespace
}  // namespace zorvik::bench

int main(int argc, char* argv[]) {
  using namespace zorvik::bench;
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);

  const fs::path folder =
      fs::temp_directory_path() / ("zorvik-picture-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::vector<BenchPicture> pictures = benchPictures();
  for (const BenchPicture& picture : pictures) {
    const fs::path path = folder / (picture.name + ".jpg");
    writeFile(path, picture.bytes);
    for (int side : TargetSides) registerPicture(picture, path.string(), side);
  }

  TimeKeeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  benchmark::Shutdown();
  fs::remove_all(folder);
  printRows(pictures, keeper);
  return 0;
}
