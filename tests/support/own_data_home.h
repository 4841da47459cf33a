#pragma once

// Whatever the game writes for a player (the record of answers, a parent's own
// files) and the settings of the account go, for as long as this lives, into a
// fresh folder of the test program's own, however the tests were started:
// never into the home folder of whoever runs them.

#include <cstdlib>

#include "tests/support/temp_folder.h"

namespace zorvik::testing {

class OwnDataHome {
 public:
  OwnDataHome() {
    setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder_.path() / "config").c_str(), 1);
  }

 private:
  TempFolder folder_;
};

}  // namespace zorvik::testing
