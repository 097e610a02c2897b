// The system's own words for an error number, as strerror gives them in one locale or another:
// what tests of reported reasons compare with, so that they hold in any language.
#pragma once

#include <QString>
#include <cerrno> // the error numbers its callers name
#include <cstring>
#include <locale.h>

namespace bf::test {

// In the locale the environment names, as a program that takes its locale from there says them:
// every program this project makes (Qt's application object switches to it), also when the test
// that starts it has not switched.
inline QString systemWords(int error) {
    static const locale_t environment = [] {
        const locale_t named = ::newlocale(LC_ALL_MASK, "", locale_t{});
        return named ? named : ::newlocale(LC_ALL_MASK, "C", locale_t{});
    }();
    return QString::fromLocal8Bit(::strerror_l(error, environment));
}

// In the locale this process runs in now, for code that a test without an application object
// calls itself.
inline QString systemWordsHere(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace bf::test
