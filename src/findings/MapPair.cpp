// Bounded reads through the text-mode stream, saves read back through the game's readers and
// compared cell by cell, and the files of a save committed together.
#include "findings/MapPair.h"

#include "findings/MapCheck.h"
#include "platform_core/Exception.h"
#include "world/FileCommit.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include <QBuffer>
#include <QStringList>
#include <algorithm>
#include <array>
#include <memory>

namespace bf::findings {

namespace {

QString describeValue(int index, std::int32_t value) {
    return index == 0 ? describeKind(value) : QString::number(value);
}

// "Money 100000 → 0, Prices[1] 200000 → 9"; empty when the game reads back what was saved. An
// element without a character is only its Kind.
QString changes(const Hero& saved, const Hero& back) {
    const bool savedEmpty = isEmptyHero(saved.Kind);
    const bool backEmpty = isEmptyHero(back.Kind);
    if (savedEmpty && backEmpty)
        return {};
    QStringList items;
    // Between a character and none only the Kind, the first field, is told.
    const int told = savedEmpty || backEmpty ? 1 : int(std::size(HeroFileFields));
    for (int i = 0; i < told; ++i) {
        const HeroField& field = HeroFileFields[i];
        if (field.get(saved) != field.get(back))
            items << QStringLiteral("%1 %2 → %3")
                         .arg(QLatin1String(field.name), describeValue(i, field.get(saved)),
                              describeValue(i, field.get(back)));
    }
    return items.join(QLatin1String(", "));
}

// What the bytes make of a world, as the game's own reader takes them.
FileText textOf(const QString& name, const QByteArray& bytes, qsizetype keep) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return FileText(name, buffer, keep);
}

// The reports on the bytes, as a load of them would tell them.
QList<Finding> reportsOn(const World& world, const WorldFiles& names, const QByteArray* territory,
                         const QByteArray* heroes, const ReportTexts& texts) {
    auto scratch = std::make_unique<World>();
    std::copy(&world.Territory[0][0], &world.Territory[0][0] + MapWidth * GridHeight,
              &scratch->Territory[0][0]);
    std::optional<FileText> t;
    std::optional<FileText> h;
    if (territory)
        t.emplace(textOf(names.territory, *territory, TerritoryChars));
    if (heroes)
        h.emplace(textOf(names.heroes, *heroes, HeroesChars));
    QList<Finding> findings =
        checkMaps(*scratch, t ? &*t : nullptr, h ? &*h : nullptr, texts).findings;
    // The heroes go over the world's own terrain here, not over none.
    findings.removeIf([&](const Finding& f) { return f.text == texts.noTerritory; });
    return findings;
}

} // namespace

std::optional<FileText> readMapFile(const QString& name, qsizetype keep, ReadFailure& failure) {
    settleBeside(name);
    QFile file;
    if (!openForReading(file, name, failure.reason)) {
        failure.opening = true;
        return std::nullopt;
    }
    std::optional<FileText> text(std::in_place, name, file, keep);
    if (!text->failed())
        return text;
    failure = {false, file.errorString()};
    return std::nullopt;
}

QList<Finding> foreignBytes(const FileText* territory, const FileText* heroes,
                            const QList<Finding>& findings, const ReportTexts& texts) {
    QList<Finding> foreign;
    const auto look = [&](const FileText* file, QByteArrayView allowed) {
        if (!file || std::any_of(findings.begin(), findings.end(),
                                 [&](const Finding& f) { return f.file == file->name(); }))
            return;
        if (auto found = file->firstForeign(allowed, texts.foreignByte))
            foreign << *found;
    };
    look(territory, "012345\n");
    look(heroes, "0123456789-,\n");
    return foreign;
}

QList<Finding> readBackDifferences(const World& world, const WorldFiles& names,
                                   const QByteArray* territory, const QByteArray* heroes,
                                   const ReportTexts& texts) {
    auto back = std::make_unique<World>();
    if (territory)
        readTerritory(*back, *territory, {});
    else
        std::copy(&world.Territory[0][0], &world.Territory[0][0] + MapWidth * GridHeight,
                  &back->Territory[0][0]);
    // A load that stops is a difference of its own; what was read before the stop is compared
    // too, and the reports say where it stopped.
    bool stopped = false;
    if (heroes) {
        try {
            readHeroes(*back, *heroes, {});
        } catch (const EConvertError&) {
            stopped = true;
        }
    }
    // Row 100 is not the map's: the reader fills it with the line ends, and no save keeps it.
    QList<Finding> cells;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y) {
            const std::int32_t kind = world.Territory[x][y].Kind;
            const std::int32_t saved = kind == 0 ? std::int32_t(Ground) : kind;
            if (territory && back->Territory[x][y].Kind != saved)
                cells << Finding{
                    names.territory,
                    x + 1,
                    y + 1,
                    texts.terrainReadBack.arg(cell(x, y), describeKind(kind),
                                              describeKind(back->Territory[x][y].Kind)),
                    x,
                    y};
            if (!heroes)
                continue;
            if (const QString changed = changes(world.Heroes[x][y], back->Heroes[x][y]);
                !changed.isEmpty())
                cells << Finding{names.heroes,
                                 qint64(cellIndex(x, y)) + 1,
                                 1,
                                 texts.characterReadBack.arg(cell(x, y), changed),
                                 x,
                                 y};
        }
    if (cells.isEmpty() && !stopped)
        return {};
    return reportsOn(world, names, territory, heroes, texts) + cells;
}

PairSave savePair(const World& world, const WorldFiles& names, const ReportTexts& texts,
                  const UnsafeSave& unsafe) {
    std::optional<QByteArray> territory;
    std::optional<QByteArray> heroes;
    if (!names.territory.isEmpty())
        territory = writeTerritory(world);
    if (!names.heroes.isEmpty())
        heroes = writeHeroes(world, {});
    PairSave save;
    save.differences = readBackDifferences(world, names, territory ? &*territory : nullptr,
                                           heroes ? &*heroes : nullptr, texts);
    if (!save.differences.isEmpty())
        return save;
    QList<FileSave> files;
    if (territory)
        files << FileSave{names.territory, *territory};
    if (heroes)
        files << FileSave{names.heroes, *heroes};
    save.failures = commitFiles(files, unsafe);
    return save;
}

} // namespace bf::findings
