#include "engine/base/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::function<int64_t()>& fake() {
  static std::function<int64_t()> f;
  return f;
}

int64_t& fixed_ms() {
  static int64_t v = 0;
  return v;
}

int64_t steady_usec() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

Clock::Date from_tm(const std::tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

}  // namespace

int64_t Clock::unix_msec() {
  if (fake()) return fake()();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::unix_time() {
  int64_t ms = unix_msec();
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

int64_t Clock::ticks_usec() {
  if (fake()) return fake()() * 1000;
  static const int64_t start = steady_usec();
  return steady_usec() - start;
}

int64_t Clock::ticks_msec() { return ticks_usec() / 1000; }

// A time whose year does not fit the C library's calendar gives no date; such a time (a
// damaged stamp) reads as the start of 1970 rather than as a day 0 of the year 1900.
Clock::Date Clock::utc_date(int64_t s) {
  std::time_t t = static_cast<std::time_t>(s);
  std::tm tm{};
  if (!gmtime_r(&t, &tm)) return Date{};
  return from_tm(tm);
}

Clock::Date Clock::local_date(int64_t s) {
  std::time_t t = static_cast<std::time_t>(s);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return Date{};
  return from_tm(tm);
}

int64_t Clock::day_number(int64_t s) { return s >= 0 ? s / 86400 : -((-s + 86399) / 86400); }

std::string Clock::date_key(int64_t s) {
  Date d = utc_date(s);
  // Far-off stamps have years of more than four digits: room for three whole ints.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

int64_t Clock::unix_of(int year, int month, int day) {
  // Days from civil (proleptic Gregorian), after H. Hinnant's public-domain algorithm.
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yoe = year - era * 400;
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return (era * 146097 + doe - 719468) * 86400;
}

void Clock::set_fake(std::function<int64_t()> src) { fake() = std::move(src); }

void Clock::set_fake_fixed(int64_t ms) {
  fixed_ms() = ms;
  fake() = [] { return fixed_ms(); };
}

void Clock::advance_fake(int64_t ms) { fixed_ms() += ms; }
