/*
 * Converts a time to local calendar fields, with full years and months counted from 1.
 */
#include "platform/calendar.h"

#include <time.h>

namespace gorvan {

DateTime LocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace gorvan
