#pragma once

#include <string>

#include "game/ports.h"

namespace zorvik {

// Opens the footer's web addresses in the desktop's own browser.
class DesktopBrowser : public WebBrowser {
 public:
  void open(const std::string& address) override;
};

}  // namespace zorvik
