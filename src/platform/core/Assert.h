// Checks of the engine's own invariants: a failed FENNICK_ASSERT is a bug in our code, not
// bad data. It writes one error line (file, line, what was violated, the condition) to the
// log and the console, then aborts, so that a test or a debug build stops where the fault
// is instead of running on with a broken world.
//
// Builds with NDEBUG (release) compile the checks out: they guard hot paths (every Ref
// dereference, every component registered), the conditions are then not evaluated, and a
// player's game never aborts on them. The tests run the ci build, which keeps them on.
// Bad input (a broken file, a failed request) is never asserted: it logs and falls back.
#pragma once

#include "platform/core/Debug.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fennick_assert {
[[noreturn]] inline void Fail(const char* file, int line, std::string_view what, const char* condition) {
    std::string text = std::string("assertion failed at ") + file + ":" + std::to_string(line) + ": " +
                       std::string(what) + " (" + condition + ")";
    // To the console too, which tests silence while they capture the log: the process ends
    // here, so nothing else reads that setting again.
    Debug::SetConsoleEnabled(true);
    Debug::LogError(text);
    std::fflush(stderr);
    std::abort();
}
} // namespace fennick_assert

// kFennickAssertsOn: whether this build checks (tests of the checks skip where it does not).
#ifdef NDEBUG
inline constexpr bool kFennickAssertsOn = false;
#define FENNICK_ASSERT(condition, what)                                                                      \
    do {                                                                                                     \
        (void)sizeof(!(condition));                                                                          \
    } while (false)
#else
inline constexpr bool kFennickAssertsOn = true;
#define FENNICK_ASSERT(condition, what)                                                                      \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            ::fennick_assert::Fail(__FILE__, __LINE__, what, #condition);                                    \
        }                                                                                                    \
    } while (false)
#endif
