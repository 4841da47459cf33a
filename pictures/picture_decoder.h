#pragma once

// Decodes the pictures of one picture box on a thread of its own, one after
// another in the order they were asked for, and hands each over on the
// window's thread. When the decoder goes, the pictures still waiting are
// dropped, the one being decoded is told to stop, and the thread is joined:
// closing the window never waits for a parent's 12-megapixel photo, and no Qt
// code runs on the thread after the window and its application are gone.

#include <QImage>
#include <QObject>
#include <QSize>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "game/controls.h"

namespace zorvik {

// What the decoder's thread is called in the system's lists of threads.
inline constexpr char DecoderThreadName[] = "picture decoder";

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
  struct Job {
    PictureControl picture;
    QSize target;
  };

  void run(std::stop_token stop);

  QObject& receiver_;
  Handover handover_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> jobs_;
  bool decoding_ = false;
  // Last: the thread starts once everything it uses is there, and is stopped
  // and joined before any of it goes.
  std::jthread thread_;
};

}  // namespace zorvik
