#pragma once
// The settings the very first launch writes ("isGameLaunchFirstTime" still false): the
// mini-game counters, 800 coins, the level, the reward date and the five "isEnabled%d" days
// of the daily-bonus window. Later launches write nothing.

class CalendarDate;

class FirstLaunch {
public:
    // Seeds the store if this is the first launch; returns whether it did.
    static bool seedIfFirst(const CalendarDate& today);

    // The days after the month's end in the bonus window are numbered by one counter for the
    // whole process (starting at 1), as the game always had it. Tests put it back to 1.
    static void resetDayCounter();

    static constexpr int kStartingCoins = 800;
    static constexpr int kBonusDays = 5;
};
