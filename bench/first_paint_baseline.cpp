// The least a Qt Widgets program can show, started the same way as the game:
// one window with one label, ending at its first painted frame.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "first_paint_reporter.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  zorvik::bench::FirstPaintReporter reporter;
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("2 x 3 = ?")));
  window.show();
  return application.exec();
}
