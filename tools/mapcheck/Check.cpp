// The checker's loads: the game's readers with the reports watching.
#include "Check.h"

#include "HeroesReport.h"
#include "TerritoryReport.h"

#include "platform/Exception.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

namespace bf::mapcheck {

// The territory goes first because whether a character is kept depends on the terrain already in
// world. A null pointer skips that load.
CheckResult checkMaps(World& world, const FileText* territory, const FileText* heroes) {
    CheckResult result;
    if (territory) {
        TerritoryReport report(*territory);
        readTerritory(world, territory->text(), {}, report);
        result.report << report.lines();
    }
    if (heroes) {
        if (!territory)
            result.report << QStringLiteral("%1: no territory loaded: every terrain Kind is 0, so "
                                            "every character is dropped")
                                 .arg(heroes->name());
        // Without a territory the single line above stands for all drops, so the report is told
        // not to list them one by one.
        HeroesReport report(*heroes, world, territory != nullptr);
        // A value that does not convert leaves readHeroes by exception, which skips finish(). The
        // lines gathered before it are still added below.
        try {
            readHeroes(world, heroes->text(), {}, report);
            report.finish();
        } catch (const EConvertError& e) {
            result.error = e.message();
            report.failed(e.message());
        }
        result.report << report.lines();
    }
    return result;
}

} // namespace bf::mapcheck
