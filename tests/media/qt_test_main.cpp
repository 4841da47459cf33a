#include <gtest/gtest.h>

#include <QGuiApplication>

// The Qt media tests run with no screen and no sound server, as on the build
// machines: a dead address for PulseAudio keeps a developer's own desktop
// sound out of the picture.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("PULSE_SERVER", "unix:/nonexistent/zorvik-no-sound-server");
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
