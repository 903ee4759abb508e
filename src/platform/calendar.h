/*
 * Holds a local date and time; LocalTime defaults to the moment of the call.
 */
#pragma once

#include <ctime>

namespace gorvan {

struct DateTime {
  int year, month, day;
  int hour, minute, second;
};

DateTime LocalTime(std::time_t time = std::time(nullptr));

}  // namespace gorvan
