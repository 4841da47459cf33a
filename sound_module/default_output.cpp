#include "sound_module/default_output.h"

#include <pulse/pulseaudio.h>

#include <QByteArray>
#include <QList>
#include <QMediaDevices>
#include <optional>
#include <string>

namespace zorvik {
namespace {

// A connection of its own to the sound server, for one question, driven on
// the calling thread.
class ServerConnection {
 public:
  ServerConnection()
      : loop_(pa_mainloop_new()), context_(pa_context_new(pa_mainloop_get_api(loop_), "zorvik")) {}
  ~ServerConnection() {
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_mainloop_free(loop_);
  }
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

  // The default sink's name; none when the server is not there.
  std::optional<std::string> defaultSinkName() {
    if (!connect()) return std::nullopt;
    std::optional<std::string> name;
    pa_operation* asking = pa_context_get_server_info(
        context_,
        [](pa_context*, const pa_server_info* info, void* answer) {
          if (info != nullptr && info->default_sink_name != nullptr)
            *static_cast<std::optional<std::string>*>(answer) = info->default_sink_name;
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
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    for (;;) {
      const pa_context_state_t state = pa_context_get_state(context_);
      if (state == PA_CONTEXT_READY) return true;
      if (!PA_CONTEXT_IS_GOOD(state) || !turn()) return false;
    }
  }

  bool turn() { return pa_mainloop_iterate(loop_, 1, nullptr) >= 0; }

  pa_mainloop* loop_;
  pa_context* context_;
};

}  // namespace

QAudioDevice currentDefaultOutput() {
  const std::optional<std::string> name = ServerConnection().defaultSinkName();
  if (name) {
    const QByteArray id = QByteArray::fromStdString(*name);
    for (const QAudioDevice& output : QMediaDevices::audioOutputs()) {
      if (output.id() == id) return output;
    }
  }
  return QMediaDevices::defaultAudioOutput();
}

}  // namespace zorvik
