// How a fuzz target stops on a broken rule.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace bf::fuzz {

// A broken rule is a finding: libFuzzer keeps the input that caused the abort.
[[noreturn]] inline void broken(const char* rule) {
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
}

inline void require(bool holds, const char* rule) {
    if (!holds)
        broken(rule);
}

} // namespace bf::fuzz
