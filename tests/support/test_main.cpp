// The main of every test program. Programs that show widgets or play sounds
// get a QApplication on Qt's offscreen platform, so they need no display,
// with the screen scale they are built for; both must be set before the
// application exists, and listing the tests creates it too.

#include <gtest/gtest.h>

#include "tests/support/catalogues_in_use.h"
#include "tests/support/own_data_home.h"

#ifdef ZORVIK_TEST_QT_SCALE
#include <QApplication>
#endif

int main(int argc, char* argv[]) {
  const zorvik::testing::OwnDataHome dataHome;
  const zorvik::testing::CataloguesInUse catalogues;
#ifdef ZORVIK_TEST_QT_SCALE
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", ZORVIK_TEST_QT_SCALE);
  QApplication application(argc, argv);
#endif
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
