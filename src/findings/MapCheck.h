// A territory and a heroes load as "Загрузить карту" does them, with what each load did.
#pragma once

#include "findings/FileText.h"
#include "findings/Finding.h"
#include "findings/ReportTexts.h"
#include "world/World.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace bf::findings {

struct CheckResult {
    QList<Finding> findings;      // in file order, territory first
    std::optional<QString> error; // the message of a heroes load that stopped

    // The findings as the checker prints them, "FILE:LINE:COL: message".
    QStringList report() const;
};

// Loads whichever of the two files is given into world, the territory first, with the
// findings in the words of `texts`.
CheckResult checkMaps(World& world, const FileText* territory, const FileText* heroes,
                      const ReportTexts& texts = englishReportTexts());

} // namespace bf::findings
