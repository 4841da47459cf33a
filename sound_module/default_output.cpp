#include "sound_module/default_output.h"

#include <pulse/pulseaudio.h>

#include <QByteArray>
#include <QList>
#include <QMediaDevices>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zorvik {
namespace {

struct LoopFreer {
  void operator()(pa_mainloop* loop) const { pa_mainloop_free(loop); }
};

struct ContextCloser {
  void operator()(pa_context* context) const {
    pa_context_disconnect(context);
    pa_context_unref(context);
  }
};

// Ends the loop's wait at once, from any thread.
struct LoopWaker {
  pa_mainloop* loop;
  void operator()() const { pa_mainloop_wakeup(loop); }
};

// A connection of its own to the sound server, for one question, driven on
// the calling thread until the answer comes, the deadline passes or stop is
// asked for.
class ServerConnection {
 public:
  explicit ServerConnection(std::stop_token stop)
      : deadline_(std::chrono::steady_clock::now() + SoundServerDeadline),
        stop_(std::move(stop)),
        loop_(pa_mainloop_new()),
        context_(pa_context_new(pa_mainloop_get_api(loop_.get()), "zorvik")),
        wakeOnStop_(stop_, LoopWaker{loop_.get()}) {}

  // The default sink's name; none when the server does not answer in time,
  // whether it is not there, frozen, or too busy to take the connection.
  std::optional<std::string> defaultSinkName() {
    if (!connect()) return std::nullopt;
    std::optional<std::string> name;
    pa_operation* asking = pa_context_get_server_info(
        context_.get(),
        [](pa_context*, const pa_server_info* info, void* answer) {
          if (info == nullptr) return;
          *static_cast<std::optional<std::string>*>(answer) =
              info->default_sink_name != nullptr ? info->default_sink_name : "";
        },
        &name);
    if (asking == nullptr) return std::nullopt;
    while (pa_operation_get_state(asking) == PA_OPERATION_RUNNING && turn()) {
    }
    pa_operation_unref(asking);
    return name;
  }

 private:
  bool connect() {
    if (pa_context_connect(context_.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
      return false;
    for (;;) {
      const pa_context_state_t state = pa_context_get_state(context_.get());
      if (state == PA_CONTEXT_READY) return true;
      if (!PA_CONTEXT_IS_GOOD(state) || !turn()) return false;
    }
  }

  // One turn of the loop, waiting no later than the deadline; false when the
  // deadline has passed, stop was asked for or the loop failed.
  bool turn() {
    using std::chrono::microseconds;
    const auto left =
        std::chrono::duration_cast<microseconds>(deadline_ - std::chrono::steady_clock::now());
    if (left <= microseconds::zero() || stop_.stop_requested()) return false;
    return pa_mainloop_prepare(loop_.get(), static_cast<int>(left.count())) >= 0 &&
           pa_mainloop_poll(loop_.get()) >= 0 && pa_mainloop_dispatch(loop_.get()) >= 0;
  }

  const std::chrono::steady_clock::time_point deadline_;
  const std::stop_token stop_;
  std::unique_ptr<pa_mainloop, LoopFreer> loop_;
  std::unique_ptr<pa_context, ContextCloser> context_;
  // Last, so it is gone before the loop it wakes.
  std::stop_callback<LoopWaker> wakeOnStop_;
};

}  // namespace

std::optional<std::string> askDefaultOutputName(std::stop_token stop) {
  return ServerConnection(std::move(stop)).defaultSinkName();
}

QAudioDevice outputNamed(const std::string& name) {
  const QByteArray id = QByteArray::fromStdString(name);
  for (const QAudioDevice& output : QMediaDevices::audioOutputs()) {
    if (output.id() == id) return output;
  }
  return QMediaDevices::defaultAudioOutput();
}

}  // namespace zorvik
