#include "program/display_start.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "text/reader_language.h"

namespace zorvik {
namespace {

// What Qt says while the application starts is held back: on success it goes
// out as usual; on failure with no display to connect to, the game's one line
// replaces it, and on any other failure it goes out with Qt's own reason.
struct HeldMessage {
  QtMsgType type;
  const char* category;
  QString text;
};

std::vector<HeldMessage> heldMessages;
QtMessageHandler usualHandler = nullptr;

std::string environmentShown(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0'
             ? std::string(name) + "=" + value
             : readerText(inCatalogue("Display", "%1 not set"), {name});
}

// What Qt's plugins for X11 and Wayland say when they find no display.
bool saysNoDisplay(const HeldMessage& message) {
  return message.text.startsWith(QStringLiteral("could not connect to display")) ||
         message.text.startsWith(QStringLiteral("Failed to create wl_display"));
}

void giveUpWithoutDisplay() {
  std::cerr << "zorvik: "
            << readerText(inCatalogue("Display",
                                      "no graphical display to open the window on (%1, "
                                      "%2); start the game from the desktop"),
                          {environmentShown("DISPLAY"), environmentShown("WAYLAND_DISPLAY")})
            << std::endl;
}

void sendHeldMessages() {
  qInstallMessageHandler(usualHandler);
  for (const HeldMessage& message : heldMessages) {
    qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                      message.text);
  }
  heldMessages.clear();
}

// A wrong QT_QPA_PLATFORM, a platform plugin missing or one that cannot load:
// what Qt said on the way, and its own reason for giving up.
void giveUpWithQtsReason(const QString& reason) {
  sendHeldMessages();
  std::cerr << "zorvik: "
            << readerText(inCatalogue("Display", "Qt could not start: %1"), {reason.toStdString()})
            << std::endl;
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    heldMessages.push_back({type, context.category, text});
    return;
  }
  if (std::any_of(heldMessages.begin(), heldMessages.end(), saysNoDisplay)) {
    giveUpWithoutDisplay();
  } else {
    giveUpWithQtsReason(text);
  }
  std::fflush(stdout);
  // Qt is half started and would abort on return: nothing of it may run any more.
  std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> startOnDisplay(int& argc, char** argv) {
  usualHandler = qInstallMessageHandler(holdOrGiveUp);
  auto application = std::make_unique<QApplication>(argc, argv);
  sendHeldMessages();
  return application;
}

}  // namespace zorvik
