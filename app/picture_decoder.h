#pragma once

// Decodes the pictures of one picture box on a thread of its own, one after
// another in the order they were asked for, and hands each over on the
// window's thread. When the decoder goes, the pictures still waiting are
// dropped and the one being decoded finishes on its own, unwaited for: closing
// the window never waits for a parent's 12-megapixel photo.

#include <QImage>
#include <QObject>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/controls.h"

namespace zorvik {

struct DecodedPicture {
  // The load of the control this picture came from.
  std::uint64_t loads = 0;
  std::string file;
  // Null when the picture cannot be decoded, and error says why.
  QImage image;
  std::string error;
  std::string warning;
};

class PictureDecoder {
 public:
  using Handover = std::function<void(const DecodedPicture&)>;

  // Each decoded picture goes to handover, on the thread of receiver and only
  // while both the receiver and the decoder are there.
  PictureDecoder(QObject& receiver, Handover handover);
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // Decodes the control's picture at target, in device pixels.
  void decode(const PictureControl& picture, QSize target);
  // Waits until every picture asked for is decoded and on its way to the
  // receiver's thread.
  void waitUntilDone();

 private:
  struct Queue;
  std::shared_ptr<Queue> queue_;
};

}  // namespace zorvik
