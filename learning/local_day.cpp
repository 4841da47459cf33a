/*
 * Breaks a moment into local calendar fields, then turns them back into a midnight or a day count.
 */
#include "learning/local_day.h"

#include <chrono>
#include <ctime>

namespace zorvik {
namespace {

std::tm localTime(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace

std::int64_t localDayStart(std::int64_t ms) {
  std::tm local = localTime(ms);
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  // Lets mktime work out whether summer time holds at midnight; it may differ from the hour of
  // `ms`.
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

std::int64_t nextDayStart(std::int64_t dayStartMs) {
  // 26 hours reach into the next day even when this one lasts 25.
  return localDayStart(dayStartMs + 26LL * 60 * 60 * 1000);
}

std::int64_t localDayNumber(std::int64_t ms) {
  using namespace std::chrono;
  const std::tm local = localTime(ms);
  const year_month_day date{year{local.tm_year + 1900},
                            month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  return sys_days{date}.time_since_epoch().count();
}

}  // namespace zorvik
