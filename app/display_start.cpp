#include "app/display_start.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace zorvik {
namespace {

// What Qt says while the application starts is held back: on success it goes
// out as usual, on failure the game's one line replaces it.
struct HeldMessage {
  QtMsgType type;
  const char* category;
  QString text;
};

std::vector<HeldMessage> heldMessages;

std::string environmentShown(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(name) + "=" + value
                                            : std::string(name) + " not set";
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    heldMessages.push_back({type, context.category, text});
    return;
  }
  std::cerr << "zorvik: no graphical display to open the window on (" << environmentShown("DISPLAY")
            << ", " << environmentShown("WAYLAND_DISPLAY") << "); start the game from the desktop"
            << std::endl;
  std::fflush(stdout);
  // Qt is half started and would abort on return: nothing of it may run any more.
  std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> startOnDisplay(int& argc, char** argv) {
  const QtMessageHandler usual = qInstallMessageHandler(holdOrGiveUp);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(usual);
  for (const HeldMessage& message : heldMessages) {
    qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                      message.text);
  }
  heldMessages.clear();
  return application;
}

}  // namespace zorvik
