// The map reports' two languages say the same things: every Russian text fills in the same
// placeholders as its English one, so no value a finding names is lost in translation.
#include "findings/ReportTexts.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

namespace bf::findings {
namespace {

// Collects each "%" followed by a digit as a multiset, so order does not matter but count does:
// "%2 of %1" equals "%1 of %2", while a text with "%1" twice differs from one that has it once.
std::multiset<QString> placeholders(const QString& text) {
    // Takes a single digit after the sign, so "%12" would be collected as "%1". Being static, the
    // pattern is built once for all calls.
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    std::multiset<QString> found;
    for (const auto& match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

TEST(ReportTexts, RussianTextsFillTheSamePlaceholdersAsEnglish) {
    // Pointers to members let one loop read the same field from both languages. A text that is not
    // listed here is not compared.
    const QString ReportTexts::*const fields[] = {
        &ReportTexts::notTerrainKind,    &ReportTexts::lineOverlong,
        &ReportTexts::lineLength,        &ReportTexts::lineLengthInAll,
        &ReportTexts::territoryEndMark,  &ReportTexts::territoryEnds,
        &ReportTexts::territoryRest,     &ReportTexts::lineCut,
        &ReportTexts::lastLineCut,       &ReportTexts::tooManyValues,
        &ReportTexts::dropped,           &ReportTexts::fewValues,
        &ReportTexts::heroesEndMark,     &ReportTexts::heroesEnds,
        &ReportTexts::heroesRest,        &ReportTexts::noTerritory,
        &ReportTexts::nulByte,           &ReportTexts::terrainReadBack,
        &ReportTexts::characterReadBack, &ReportTexts::foreignByte,
    };
    const ReportTexts& en = englishReportTexts();
    const ReportTexts& ru = russianReportTexts();
    for (const auto field : fields) {
        EXPECT_FALSE((ru.*field).isEmpty());
        // A Russian text left as a copy of the English one has equal placeholders, so only this
        // line catches it.
        EXPECT_NE(ru.*field, en.*field);
        EXPECT_EQ(placeholders(ru.*field), placeholders(en.*field)) << (en.*field).toStdString();
    }
}

TEST(ReportTexts, AStoppedLoadIsTheGamesMessageInEnglishAndNamesValueAndElementInRussian) {
    const QString message = QStringLiteral("'x1' is not a valid integer value");
    // English must hand the message back unchanged, the other two arguments leaving no trace.
    EXPECT_EQ(englishReportTexts().stopped(message, "x1", "(0, 30)"), message);
    const QString ru = russianReportTexts().stopped(message, "x1", "(0, 30)");
    EXPECT_TRUE(ru.contains("«x1»") && ru.contains("(0, 30)")) << ru.toStdString();
}

} // namespace
} // namespace bf::findings
