// The five groups whose standing a character's Authority[0..4] holds, named as the game's panels
// name them: one spelling for the game, its inspection and the editor.
#pragma once

#include <QString>

namespace bf {

inline constexpr int StandingGroupCount = 5;

// "У ботаников", "У гопников", "У нефоров", "У реперов", "У учителей": the title of
// Authority[group], group 0..4.
inline QString standingGroup(int group) {
    static constexpr const char16_t* Names[StandingGroupCount] = {
        u"У ботаников", u"У гопников", u"У нефоров", u"У реперов", u"У учителей"};
    return QString::fromUtf16(Names[group]);
}

} // namespace bf
