// The bare findings: made in the bare reader's one pass, listed by a plain model.
#include "BareFindings.h"

#include "BareMaps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace bf::bench {

namespace {

// Parses a heroes file into the world's grid, records findings in file order on the way, and shows
// them through a read-only list model. The parser and the model meet only in the vector of
// findings: the caller fills it with the one and hands it to the other. The terrain must be in the
// world before the parse, since it decides whether a character is kept.
constexpr std::string_view EmptyLine = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
constexpr int Slots = 16;

} // namespace

void bareHeroesFindings(World& world, const std::vector<char>& bytes, const BareTexts& texts,
                        std::vector<BareFinding>& findings) {
    findings.clear();
    std::array<QString, Slots> fewTexts;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    std::int32_t s[Slots]{};
    qint64 line = 0;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight && p < end; ++y) {
            ++line;
            // An empty line counts as whole, so it makes no finding although it holds one value
            // fewer.
            int n = Slots;
            if (std::size_t(end - p) >= EmptyLine.size() &&
                std::memcmp(p, EmptyLine.data(), EmptyLine.size()) == 0) {
                p += EmptyLine.size();
                std::fill_n(s, Slots - 1, 0);
            } else {
                const auto* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
                if (!lf)
                    return; // a last line without its line feed: not in these files
                // n counts the values stored: "55,7" gives n = 2, and slots 2 to 15 keep the
                // values of the line before.
                for (n = 0; p < lf;) {
                    const bool negative = *p == '-';
                    p += negative;
                    std::uint32_t magnitude = 0;
                    const char* const digits = p;
                    for (; std::uint8_t(*p - '0') < 10; ++p)
                        magnitude = magnitude * 10 + std::uint32_t(*p - '0');
                    if (p != digits && n < Slots)
                        s[n++] = std::int32_t(negative ? 0u - magnitude : magnitude);
                    ++p;
                }
                p = lf + 1;
            }
            const std::int32_t kind = s[0];
            const bool character = kind != 0 && kind != Ground;
            const std::int32_t terrain = world.Territory[x][y].Kind;
            Hero& h = world.Heroes[x][y];
            if (character && terrain != Ground) {
                const QString at = QStringLiteral("(%1, %2)").arg(x).arg(y);
                findings.push_back(
                    {line, 1, texts.dropped.arg(QString::number(kind), at).arg(terrain), x, y});
                // Only the cell is cleared; the slots stay, so a short line after this one still
                // takes values from the dropped character.
                h = Hero{};
            } else {
                if (character && n < Slots) {
                    // n is below 16 here, so it can index the array. The text for a count is made
                    // once, and later findings share its characters: 15 values give the numbers
                    // 15, 16 and 16.
                    QString& text = fewTexts[std::size_t(n)];
                    if (text.isNull())
                        text = texts.fewValues.arg(n).arg(Slots).arg(n + 1);
                    findings.push_back({line, 1, text, x, y});
                }
                storeBareSlots(h, s);
            }
            h.X = x;
            h.Y = y;
        }
}

void BareFindingsModel::setFindings(std::vector<BareFinding> findings) {
    beginResetModel();
    findings_ = std::move(findings);
    endResetModel();
}

int BareFindingsModel::rowCount(const QModelIndex& parent) const {
    // A row has no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(findings_.size());
}

QVariant BareFindingsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const BareFinding& f = findings_[std::size_t(index.row())];
    return QStringLiteral("%1:%2:%3: %4").arg(fileName_).arg(f.line).arg(f.column).arg(f.text);
}

} // namespace bf::bench
