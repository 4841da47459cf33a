// The main of the desktop's widget tests: Qt's offscreen platform with one
// screen of 1920 x 1080, as a classroom projector has.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include "tests/support/catalogues_in_use.h"
#include "tests/support/own_data_home.h"

int main(int argc, char* argv[]) {
  const zorvik::testing::OwnDataHome dataHome;
  const zorvik::testing::CataloguesInUse catalogues;
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ZORVIK_CLASSROOM_SCREEN);
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
