// The clock's date table where time_t has 32 bits, as on armeabi-v7a phones: built with -m32
// where the compiler can, run by CTest. Prints each case it reads wrong; exit code 1 then.
#include "ClockDateTable.h"

#include <cstdio>

int main() {
    static_assert(sizeof(long) == 4, "built for a 32-bit long");
    int wrong = 0;
    for (const clockdates::Case& c : clockdates::kCases) {
        const std::string problem = clockdates::check(c);
        if (!problem.empty()) {
            std::printf("%s\n", problem.c_str());
            ++wrong;
        }
    }
    std::printf("%d of %zu date-times read wrong with a %zu-byte time_t\n", wrong,
                sizeof clockdates::kCases / sizeof clockdates::kCases[0], sizeof(std::time_t));
    return wrong == 0 ? 0 : 1;
}
