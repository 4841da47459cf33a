/*
 * Runs a worker thread that takes jobs off a queue, decodes them and posts the results to the
 * receiver's event loop. mutex_ guards the queue and decoding_, while changed_ signals both ways:
 * a new job to the worker, a finished one to waitUntilDone. The lock is released during a decode,
 * so further jobs can be queued meanwhile.
 */
#include "pictures/picture_decoder.h"

#include <pthread.h>

#include <QFile>
#include <QMetaObject>
#include <memory>
#include <utility>

#include "pictures/picture_loader.h"

namespace zorvik {
namespace {

// Pictures that come with the program are built into it as resources.
DecodedPicture decodePicture(const PictureControl& picture, QSize target, std::stop_token stop) {
  DecodedPicture decoded{picture.loads, picture.file, {}, {}, {}};
  if (!picture.builtIn) {
    decoded.image =
        loadPicture(picture.file, target, &decoded.error, &decoded.warning, std::move(stop));
    return decoded;
  }
  QFile resource(QStringLiteral(":/assets/") + QString::fromStdString(picture.file));
  if (!resource.open(QIODevice::ReadOnly)) {
    decoded.error = "not built into the program";
    return decoded;
  }
  decoded.image = decodeJpegBytes(resource.readAll(), target, &decoded.error, &decoded.warning,
                                  std::move(stop));
  return decoded;
}

}  // namespace

PictureDecoder::PictureDecoder(QObject& receiver, Handover handover)
    : receiver_(receiver),
      handover_(std::move(handover)),
      thread_([this](std::stop_token stop) { run(std::move(stop)); }) {
  // Linux takes names of at most 15 characters, which this one has exactly; a longer one would be
  // refused.
  pthread_setname_np(thread_.native_handle(), DecoderThreadName);
}

PictureDecoder::~PictureDecoder() {
  thread_.request_stop();
  // Stop is requested before this, so a running decode hears of it at once. The lock is released
  // when this body ends, before thread_ is joined, because the worker needs it to finish.
  const std::lock_guard lock(mutex_);
  jobs_.clear();
}

void PictureDecoder::decode(const PictureControl& picture, QSize target) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({picture, target});
  }
  // A single notification could wake a caller of waitUntilDone instead of the worker.
  changed_.notify_all();
}

void PictureDecoder::waitUntilDone() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !decoding_; });
}

void PictureDecoder::run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // After a stop the wait still returns true if jobs are queued, hence the second test.
  while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    decoding_ = true;
    lock.unlock();
    auto decoded = std::make_shared<DecodedPicture>(decodePicture(job.picture, job.target, stop));
    lock.lock();
    // The lock is held from here past the posting, so a caller of waitUntilDone cannot return
    // before the handover is queued.
    decoding_ = false;
    if (!stop.stop_requested()) {
      QMetaObject::invokeMethod(
          &receiver_, [deliver = handover_, decoded] { deliver(*decoded); }, Qt::QueuedConnection);
    }
    changed_.notify_all();
  }
}

}  // namespace zorvik
