// The five groups whose standing a character's Authority[0..4] holds, named as the game's panels
// name them: one spelling for the game, its inspection and the editor.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace bf {

inline constexpr int StandingGroupCount = 5;

// "У ботаников", "У гопников", "У нефоров", "У реперов", "У учителей": the title of
// Authority[group], group 0..4.
inline QString standingGroup(int group) {
    static constexpr const char* Names[StandingGroupCount] = {
        QT_TRANSLATE_NOOP("StandingGroups", "У ботаников"),
        QT_TRANSLATE_NOOP("StandingGroups", "У гопников"),
        QT_TRANSLATE_NOOP("StandingGroups", "У нефоров"),
        QT_TRANSLATE_NOOP("StandingGroups", "У реперов"),
        QT_TRANSLATE_NOOP("StandingGroups", "У учителей")};
    return QCoreApplication::translate("StandingGroups", Names[group]);
}

} // namespace bf
