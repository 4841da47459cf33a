# Headers that most of our files read and that take longer to parse than the
# files themselves: each is parsed once for a target instead of once a file.
# The release builds without them (CMAKE_DISABLE_PRECOMPILE_HEADERS), which
# also shows that every file includes what it uses.

# The window's toolkit, for the library of the window's widgets.
set(ZORVIK_QT_PRECOMPILED <QApplication> <QImage> <QObject> <QPainter> <QString> <QTimer> <QWidget>)
# The test framework and the standard containers, for every test program.
set(ZORVIK_TEST_PRECOMPILED <gtest/gtest.h> <string> <vector>)
# Both, and Qt's test library, for the tests of the window.
set(ZORVIK_QT_TEST_PRECOMPILED ${ZORVIK_TEST_PRECOMPILED} ${ZORVIK_QT_PRECOMPILED} <QTest>)
