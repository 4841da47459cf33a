#include "board_view/desktop_browser.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace zorvik {

// openUrl hands the address over and returns; a desktop without a browser
// simply opens nothing, and the game says nothing about it.
void DesktopBrowser::open(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace zorvik
