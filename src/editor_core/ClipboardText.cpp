// Writing and reading the clipboard's stamp text.
#include "editor_core/ClipboardText.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "world/HeroesFile.h"

#include <QStringList>
#include <array>
#include <charconv>

namespace bf::editor {

namespace {

// Writes a stamp as lines of text and reads such text back. Reader checks the first line, the
// size, the layer headers and then the contents, and stops at the first fault. The size must come
// first because it tells how many lines each layer takes, and terrain is read before characters
// because it settles which cells belong to the stamp. The private readers return false with the
// reason in error_, which read() turns into a StampReading without a stamp.
const QString Magic = QStringLiteral("brakkenfold-stamp");
const QString TerritoryHeader = QStringLiteral("territory");
const QString HeroesHeader = QStringLiteral("heroes");
// A cell inside the stamp that has no character; the reader compares the whole line with this
// text, so another spelling of it is parsed as a character.
const QString EmptyLine = QStringLiteral(BF_EMPTY_HERO_VALUES);
// A cell outside the stamp, written the same way in both layers.
const QChar Hole = QLatin1Char('.');
// A stamp of the whole map with a character of the longest values on every cell, with room to
// spare; a longer text is no stamp and is not split into lines.
constexpr qsizetype LongestText = 4 * 1024 * 1024;

// The place is given as (0, 0) because a stamp's text gives a character's place by the order of
// its lines.
QString heroLine(const StampCharacter& character) {
    // Column 10 names the kind on the next line of a whole file, which a stamp does not have.
    const auto values = heroLineValues(placedCharacter(character.kind, 0, 0, character.values), 0);
    QStringList parts;
    for (const std::int32_t value : values)
        parts << QString::number(value);
    return parts.join(QLatin1Char(','));
}

// A decimal integer as the game's writer writes it: an optional '-', digits, nothing else.
bool readInt(QStringView text, std::int32_t& value) {
    const QByteArray bytes = text.toLatin1();
    // front() needs a byte to look at, so the empty check stands first.
    if (bytes.isEmpty() || bytes.front() == '+')
        return false;
    const char* end = bytes.constData() + bytes.size();
    const auto [ptr, ec] = std::from_chars(bytes.constData(), end, value);
    // Both tests are needed: "3000000000" fails by ec as too large for 32 bits, while "12a" parses
    // as 12 and fails because ptr stops at the "a". In the second case value has been written
    // although the result is false.
    return ec == std::errc() && ptr == end;
}

class Reader {
public:
    explicit Reader(const QString& text) {
        lines_ = text.split(QLatin1Char('\n'));
        // The CR goes before blank lines are dropped, or a last line holding just a CR would not
        // count as empty.
        for (QString& line : lines_)
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        // The line end after the last line, and blank lines after it, are no lines of the stamp.
        while (!lines_.isEmpty() && lines_.back().isEmpty())
            lines_.removeLast();
    }

    StampReading read() {
        if (lines_.isEmpty() || lines_[0] != Magic)
            return fail(EditorTexts::stampFirstLineNot().arg(Magic));
        next_ = 1;
        if (!readSize())
            return fail(error_);
        StampLayers layers;
        layers.terrain = at(TerritoryHeader);
        if (layers.terrain)
            ++next_;
        // The terrain lines are skipped unread to look for the heroes header behind them, since
        // Stamp needs its layers when it is made. For a 2 by 3 stamp with both layers, the columns
        // are at indexes 3 and 4, the heroes header at 5 and the characters at 6 to 11.
        const qsizetype territoryAt = next_;
        if (layers.terrain)
            next_ += width_;
        layers.characters = at(HeroesHeader);
        if (!layers.any())
            return failAt(
                next_, EditorTexts::stampLayerHeaderExpected().arg(TerritoryHeader, HeroesHeader));
        Stamp stamp(width_, height_, layers);
        if (layers.terrain && !readTerritory(stamp, territoryAt))
            return fail(error_);
        if (layers.characters && !readHeroes(stamp, next_ + 1))
            return fail(error_);
        // One past the last line the stamp may have: 5 + 1 + 2 * 3 = 12 for a 2 by 3 stamp with
        // both layers. Without characters, next_ already stands behind the terrain.
        const qsizetype end = layers.characters ? next_ + 1 + qsizetype(width_) * height_ : next_;
        if (lines_.size() > end)
            return failAt(end, EditorTexts::stampExtraLine());
        // Text whose every cell is a hole is well formed but holds nothing to paste.
        if (stamp.count() == 0)
            return fail(EditorTexts::stampWithoutCells());
        return {std::move(stamp), {}};
    }

private:
    // The bounds check matters because next_ may have been moved past the end when terrain lines
    // are missing; readTerritory then names the missing column.
    bool at(const QString& header) const {
        return next_ < lines_.size() && lines_[next_] == header;
    }

    StampReading fail(const QString& why) const { return {std::nullopt, why}; }
    StampReading failAt(qsizetype index, const QString& why) const {
        return fail(lineError(index, why));
    }
    static QString lineError(qsizetype index, const QString& why) {
        // Lines are indexed from 0 here but told to the user from 1.
        return EditorTexts::stampLineError().arg(index + 1).arg(why);
    }
    // Returns false so that a reader can record the fault and leave in one statement.
    bool error(qsizetype index, const QString& why) {
        error_ = lineError(index, why);
        return false;
    }

    // The split keeps empty parts, so two spaces between the numbers give three parts and are
    // refused. The range check bounds the later line arithmetic and the stamp's size.
    bool readSize() {
        const QStringList parts =
            next_ < lines_.size() ? lines_[next_].split(QLatin1Char(' ')) : QStringList();
        std::int32_t w = 0, h = 0;
        if (parts.size() != 2 || !readInt(parts[0], w) || !readInt(parts[1], h) || w < 1 ||
            w > MapWidth || h < 1 || h > MapHeight)
            return error(next_, EditorTexts::stampSizeExpected());
        width_ = w;
        height_ = h;
        ++next_;
        return true;
    }

    bool readTerritory(Stamp& stamp, qsizetype first) {
        for (int x = 0; x < width_; ++x) {
            const qsizetype index = first + x;
            if (index >= lines_.size())
                return error(index, EditorTexts::stampTerrainColumnMissing().arg(x));
            const QString& line = lines_[index];
            // The exact length is checked before the loop indexes the line by y.
            if (line.size() != height_)
                return error(index, EditorTexts::stampCharactersExpected().arg(height_));
            for (int y = 0; y < height_; ++y) {
                const QChar c = line[y];
                // The cell is left untouched, and readHeroes relies on its inStamp staying false.
                if (c == Hole)
                    continue;
                if (!terrainKind(c.unicode()))
                    return error(index, EditorTexts::stampNotTerrainCode().arg(c));
                stamp.at(x, y).inStamp = true;
                stamp.at(x, y).terrain = c.unicode();
            }
        }
        return true;
    }

    bool readHeroes(Stamp& stamp, qsizetype first) {
        // Without terrain, the heroes lines alone decide which cells are in the stamp.
        const bool holesKnown = stamp.layers().terrain;
        for (int x = 0; x < width_; ++x)
            for (int y = 0; y < height_; ++y) {
                // Cells run down each column in turn: with height 3, the cell (1, 2) is at first +
                // 1 * 3 + 2 = first + 5.
                const qsizetype index = first + qsizetype(x) * height_ + y;
                if (index >= lines_.size())
                    return error(index, EditorTexts::stampHeroesLineMissing().arg(x).arg(y));
                StampCell& cell = stamp.at(x, y);
                const QString& line = lines_[index];
                const bool hole = line == Hole;
                // Equal values mean the layers disagree: a hole here where terrain has a cell, or
                // a line here where terrain has a hole.
                if (holesKnown && hole == cell.inStamp)
                    return error(index, hole ? EditorTexts::stampCellInTerrain()
                                             : EditorTexts::stampCellNotInTerrain());
                cell.inStamp = !hole;
                // The cell's inStamp is set before this, so an empty line still counts as a cell,
                // with no character.
                if (hole || line == EmptyLine)
                    continue;
                if (!readCharacter(line, index, cell))
                    return false;
            }
        return true;
    }

    bool readCharacter(const QString& line, qsizetype index, StampCell& cell) {
        const QStringList parts = line.split(QLatin1Char(','));
        // The count must be right before the loop reads parts by index.
        if (parts.size() != HeroesSlots)
            return error(index, EditorTexts::stampNumbersExpected().arg(HeroesSlots));
        std::array<std::int32_t, HeroesSlots> v{};
        for (int i = 0; i < HeroesSlots; ++i)
            if (!readInt(parts[i], v[std::size_t(i)]))
                return error(index, EditorTexts::stampNotNumber().arg(parts[i]));
        if (!heroKind(v[0]))
            return error(index, EditorTexts::stampNotCharacterKind().arg(v[0]));
        // The numbers go through a Hero record, so the columns are assigned by storeHeroLine and
        // the values picked by valuesOf, not by a second mapping here.
        Hero hero{};
        storeHeroLine(hero, v);
        cell.character = StampCharacter{hero.Kind, valuesOf(hero)};
        return true;
    }

    QStringList lines_;
    qsizetype next_ = 0;
    int width_ = 0;
    int height_ = 0;
    QString error_;
};

} // namespace

QString stampText(const Stamp& stamp) {
    QStringList lines{Magic, QStringLiteral("%1 %2").arg(stamp.width()).arg(stamp.height())};
    const StampLayers layers = stamp.layers();
    if (layers.terrain) {
        lines << TerritoryHeader;
        for (int x = 0; x < stamp.width(); ++x) {
            // The line starts as all holes, so just the cells inside the stamp are written over
            // it.
            QString line(stamp.height(), Hole);
            for (int y = 0; y < stamp.height(); ++y)
                if (const StampCell& cell = stamp.at(x, y); cell.inStamp)
                    line[y] = QChar(char16_t(cell.terrain));
            lines << line;
        }
    }
    if (layers.characters) {
        lines << HeroesHeader;
        for (int x = 0; x < stamp.width(); ++x)
            for (int y = 0; y < stamp.height(); ++y) {
                const StampCell& cell = stamp.at(x, y);
                // inStamp is asked first: a hole and a cell without a character must stay
                // distinct, or a paste could not tell which cells to leave alone.
                lines << (!cell.inStamp    ? QString(Hole)
                          : cell.character ? heroLine(*cell.character)
                                           : EmptyLine);
            }
    }
    // The reader drops the empty part that this closing line end leaves after a split.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

StampReading readStampText(const QString& text) {
    if (text.size() > LongestText)
        return {std::nullopt, EditorTexts::stampTextTooLong()};
    return Reader(text).read();
}

} // namespace bf::editor
