#include "app/picture_decoder.h"

#include <QFile>
#include <QMetaObject>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "app/picture_loader.h"

namespace zorvik {
namespace {

struct Job {
  PictureControl picture;
  QSize target;
};

// Pictures that come with the program are built into it as resources.
DecodedPicture decodePicture(const Job& job) {
  DecodedPicture decoded{job.picture.loads, job.picture.file, {}, {}, {}};
  if (!job.picture.builtIn) {
    decoded.image = loadPicture(job.picture.file, job.target, &decoded.error, &decoded.warning);
    return decoded;
  }
  QFile resource(QStringLiteral(":/assets/") + QString::fromStdString(job.picture.file));
  if (!resource.open(QIODevice::ReadOnly)) {
    decoded.error = "not built into the program";
    return decoded;
  }
  decoded.image = decodeJpegBytes(resource.readAll(), job.target, &decoded.error, &decoded.warning);
  return decoded;
}

}  // namespace

// What the decoder and its thread share; the thread keeps it for as long as
// it runs, which may be after the decoder has gone.
struct PictureDecoder::Queue {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;
  bool decoding = false;
  // Null once the decoder has gone: the thread then ends.
  QObject* receiver;
  Handover handover;

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return receiver == nullptr || !jobs.empty(); });
      if (receiver == nullptr) return;
      const Job job = std::move(jobs.front());
      jobs.pop_front();
      decoding = true;
      lock.unlock();
      auto decoded = std::make_shared<DecodedPicture>(decodePicture(job));
      lock.lock();
      decoding = false;
      if (receiver == nullptr) return;
      QMetaObject::invokeMethod(
          receiver, [deliver = handover, decoded] { deliver(*decoded); }, Qt::QueuedConnection);
      changed.notify_all();
    }
  }
};

PictureDecoder::PictureDecoder(QObject& receiver, Handover handover)
    : queue_(std::make_shared<Queue>()) {
  queue_->receiver = &receiver;
  queue_->handover = std::move(handover);
  std::thread([queue = queue_] { queue->run(); }).detach();
}

PictureDecoder::~PictureDecoder() {
  {
    const std::lock_guard lock(queue_->mutex);
    queue_->receiver = nullptr;
    queue_->jobs.clear();
  }
  queue_->changed.notify_all();
}

void PictureDecoder::decode(const PictureControl& picture, QSize target) {
  {
    const std::lock_guard lock(queue_->mutex);
    queue_->jobs.push_back({picture, target});
  }
  queue_->changed.notify_all();
}

void PictureDecoder::waitUntilDone() {
  std::unique_lock lock(queue_->mutex);
  queue_->changed.wait(lock, [this] { return queue_->jobs.empty() && !queue_->decoding; });
}

}  // namespace zorvik
