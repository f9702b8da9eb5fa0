// A small check harness without Qt, so that the shared code's tests build for
// every front end, the Windows one under Wine included.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace shared_check {

struct Case {
    const char *name;
    std::function<void()> run;
};

// The list is a static inside a function so that it is built on first use. Register objects in
// several source files may run in any order before main, and each finds it ready.
inline std::vector<Case> &Cases()
{
    static std::vector<Case> cases;
    return cases;
}

inline int &Failures()
{
    static int failures = 0;
    return failures;
}

struct Register {
    Register(const char *name, std::function<void()> run) { Cases().push_back({name, std::move(run)}); }
};

// A failed check is counted and printed but does not end the test, so the lines after it still run
// and must not depend on it.
template <typename A, typename B>
void Equal(const A &actual, const B &expected, const char *what, const char *file, int line)
{
    if (actual == expected)
        return;
    ++Failures();
    std::printf("FAIL %s:%d: %s\n", file, line, what);
}

inline int RunAll()
{
    for (const Case &c : Cases()) {
        // Failures() runs on across tests, so a test failed if the count grew while it ran: 2
        // before and 4 after prints FAIL.
        const int before = Failures();
        c.run();
        std::printf("%s %s\n", Failures() == before ? "PASS" : "FAIL", c.name);
    }
    std::printf("%d failure(s)\n", Failures());
    return Failures() == 0 ? 0 : 1;
}

} // namespace shared_check

#define SHARED_CONCAT2(a, b) a##b
#define SHARED_CONCAT(a, b) SHARED_CONCAT2(a, b)
// The function is declared first so that the Register object can take it, and the macro ends in
// the function's head, so the braces after SHARED_TEST(name) become its body.
#define SHARED_TEST(name)                                                                                              \
    static void name();                                                                                                \
    static const shared_check::Register SHARED_CONCAT(register_, name)(#name, name);                                 \
    static void name()
#define CHECK(condition) shared_check::Equal(bool(condition), true, #condition, __FILE__, __LINE__)
#define CHECK_EQUAL(actual, expected)                                                                                  \
    shared_check::Equal((actual), (expected), #actual " == " #expected, __FILE__, __LINE__)
