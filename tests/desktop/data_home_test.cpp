// The data home the record and a parent's own media share, by the XDG rules.

#include "user_folders/data_home.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(DataHome, FollowsTheXdgRules) {
  struct Case {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::optional<std::filesystem::path> dataHome;
  };
  const std::optional<std::string> unset;
  const std::optional<std::filesystem::path> none;
  const Case cases[] = {
      {"/data/ann", "/home/ann", "/data/ann"},
      {"/data/ann", unset, "/data/ann"},
      {"/data/ann", "relative/home", "/data/ann"},
      {unset, "/home/ann", "/home/ann/.local/share"},
      // An empty or relative XDG_DATA_HOME is not valid and counts as unset.
      {"", "/home/ann", "/home/ann/.local/share"},
      {"relative/data", "/home/ann", "/home/ann/.local/share"},
      // Without an absolute HOME nothing says where the user's files are: a
      // relative one would move with the folder the game starts in.
      {unset, unset, none},
      {"", "", none},
      {"relative/data", "relative/home", none},
      {unset, "relative/home", none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdgDataHome.value_or("(unset)") + " | " + c.home.value_or("(unset)"));
    EXPECT_EQ(
        dataHome([&](const std::string& name) {
          return name == "XDG_DATA_HOME" ? c.xdgDataHome : name == "HOME" ? c.home : std::nullopt;
        }),
        c.dataHome);
  }
}

}  // namespace
}  // namespace zorvik
