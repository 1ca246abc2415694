#pragma once
// The five days of the daily care bonus: the first-launch day ("RewardDate", "RewardMonth",
// "RewardYear") and the four days after it. Days past the end of the start month continue at
// 1, 2, 3 ... of the next month (December continues into January of the next year). The
// month's length is judged by today's date object, so February follows the current year.
//
// The title asks this each time it is built; the popup opens at most once per day of month
// ("isRewardsOpenToday%d", never cleared).

#include <array>

class CalendarDate;

struct BonusDate {
    int day = 0;    // 1..31
    int month = 0;  // 1..12
    int year = 0;
    bool operator==(const BonusDate& o) const {
        return day == o.day && month == o.month && year == o.year;
    }
};

class DailyBonusWindow {
public:
    static constexpr int kDays = 5;
    using Dates = std::array<BonusDate, kDays>;

    // The window starting at (d0, m0 1..12, y0); `today` judges the month lengths.
    static Dates compute(int d0, int m0, int y0, const CalendarDate& today);
    // The window from the stored first-launch date.
    static Dates fromStore(const CalendarDate& today);
    // Today as (day, month 1..12, year).
    static BonusDate dateOf(const CalendarDate& today);
    // Index 0..4 of `date` in the window, or -1.
    static int indexOf(const Dates& window, const BonusDate& date);

    // The opening rule: today is in the window and the popup has not been opened on today's
    // day of month. When it holds, marks the day as opened (and flushes) and returns true.
    static bool claimToday(const CalendarDate& today);
};
