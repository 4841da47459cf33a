// Qt's offscreen platform, set before the application exists: the sound
// player needs an application, and these tests need no display.

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
