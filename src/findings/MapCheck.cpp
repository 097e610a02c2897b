// The checked loads: the game's readers with the reports watching.
#include "findings/MapCheck.h"

#include "findings/HeroesReport.h"
#include "findings/TerritoryReport.h"
#include "platform_core/Exception.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

namespace bf::findings {

namespace {

// Shared rather than copied where nothing comes before: a report can hold ten thousand.
void add(QList<Finding>& to, const QList<Finding>& from) {
    if (to.isEmpty())
        to = from;
    else
        to << from;
}

} // namespace

QStringList CheckResult::report() const {
    QStringList lines;
    for (const Finding& finding : findings)
        lines << finding.formatted();
    return lines;
}

// The territory goes first because the heroes load looks at the terrain in world to decide which
// characters it stores.
CheckResult checkMaps(World& world, const FileText* territory, const FileText* heroes,
                      const ReportTexts& texts) {
    CheckResult result;
    if (territory) {
        TerritoryReport report(*territory, texts);
        readTerritory(world, territory->text(), {}, report);
        add(result.findings, report.findings());
    }
    if (heroes) {
        if (!territory)
            result.findings << Finding{heroes->name(), 0, 0, texts.noTerritory};
        // With no territory loaded, drops for want of Ground would say nothing about the heroes
        // file, so they are not told.
        HeroesReport report(*heroes, world, territory != nullptr, texts);
        try {
            readHeroes(world, heroes->text(), {}, report);
            report.finish();
        } catch (const EConvertError& e) {
            result.error = e.message();
            report.failed(e.message());
        }
        // Reached after a stopped load too, so the findings made before the stop are kept, with
        // the one from failed() last.
        add(result.findings, report.findings());
    }
    return result;
}

} // namespace bf::findings
