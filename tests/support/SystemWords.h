// The system's own words for an error number in the locale the environment names, as a program
// that takes its locale from there says them: what tests of reported reasons compare with, in
// any language.
#pragma once

#include <QString>
#include <cerrno> // the error numbers its callers name
#include <cstring>
#include <locale.h>

namespace bf::test {

inline QString systemWords(int error) {
    // The environment's locale, whether or not this process has switched to it (Qt's application
    // object does; a bare test main does not, and a program it starts does).
    static const locale_t environment = [] {
        const locale_t named = ::newlocale(LC_ALL_MASK, "", locale_t{});
        return named ? named : ::newlocale(LC_ALL_MASK, "C", locale_t{});
    }();
    return QString::fromLocal8Bit(::strerror_l(error, environment));
}

} // namespace bf::test
