#pragma once
// The injectable clock: Unix time, monotonic ticks and calendar dates. Tests install a
// fake source so time-dependent rules (seasons, daily picks, expiries, rate limits) can be
// driven by hand. The client's animations never read this: they run on the frame loop.
#include <cstdint>
#include <functional>
#include <string>

class Clock {
 public:
  struct Date {
    int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 = Sunday
  };
  /// Seconds since 1970 (UTC).
  static int64_t unix_time();
  /// Milliseconds since 1970, for finer stamps.
  static int64_t unix_msec();
  /// Monotonic milliseconds since an arbitrary start.
  static int64_t ticks_msec();
  /// Monotonic microseconds since an arbitrary start.
  static int64_t ticks_usec();
  /// Calendar date of a Unix time in UTC.
  static Date utc_date(int64_t unix_seconds);
  /// Calendar date of a Unix time in the machine's local zone.
  static Date local_date(int64_t unix_seconds);
  /// Days since 1970-01-01 (UTC) of a Unix time.
  static int64_t day_number(int64_t unix_seconds);
  /// "YYYY-MM-DD" of a Unix time (UTC).
  static std::string date_key(int64_t unix_seconds);
  /// Unix time of a UTC calendar date at midnight.
  static int64_t unix_of(int year, int month, int day);

  /// Installs a fake source: unix_msec() returns it; ticks advance with it. nullptr restores.
  static void set_fake(std::function<int64_t()> unix_msec_source);
  /// Convenience fake clock that returns a settable time (ms since 1970).
  static void set_fake_fixed(int64_t unix_msec);
  /// Advances the fixed fake clock.
  static void advance_fake(int64_t msec);
};
