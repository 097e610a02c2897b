// Layer order, the digit keys and the Russian names of the brushes.
#include "editor_core/Brush.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "world/WorldNames.h"

#include <QStringList>
#include <utility>

namespace bf::editor {

// Decides which brush each cell gets from a paint, and turns codes and digit keys into brushes and
// displayed names. A paint with one code gives it to any cell; with several, the cell and the seed
// are hashed into an index of the code list, so nothing is stored per cell and the same paint
// gives the same answer whenever it is asked. Names run from paintName through brushName to the
// terrain or character names, and a code found in neither ends up as text that shows the code
// itself.
QString layerName(Layer layer) {
    return layer == Layer::Terrain ? EditorTexts::terrainLayer() : EditorTexts::charactersLayer();
}

Layer layerAbove(Layer) {
    return Layer::Characters;
}

Layer layerBelow(Layer) {
    return Layer::Terrain;
}

// An empty list becomes the single code Ground, because at() takes the first code or a remainder
// by the list's size, and neither works on an empty vector. Inside the initializers codes is the
// parameter, tested before it is moved from.
Paint::Paint(Layer layer, std::vector<std::int32_t> codes, std::uint32_t seed)
    : layer(layer), codes(codes.empty() ? std::vector<std::int32_t>{Ground} : std::move(codes)),
      seed(seed) {}

namespace {

// A well-mixed 32-bit hash of the seed and the cell: neighbouring cells and seeds give unrelated
// picks. Unsigned arithmetic wraps as intended.
std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

} // namespace

Brush Paint::at(int x, int y) const {
    if (codes.size() == 1)
        return {layer, codes.front()};
    // The coordinates are hashed before the seed joins them, then the whole again. The remainder
    // picks the code: with three codes, a hash of 7 gives 7 % 3 = 1, the second one.
    const std::uint32_t h =
        mix(seed ^ mix(std::uint32_t(x) * 0x9E3779B1U + std::uint32_t(y) * 0x85EBCA77U));
    return {layer, codes[h % codes.size()]};
}

std::uint32_t nextSeed(std::uint32_t seed) {
    return mix(seed + 0x9E3779B9U);
}

std::vector<std::int32_t> brushCodes(Layer layer) {
    std::vector<std::int32_t> codes;
    if (layer == Layer::Terrain)
        for (const TerrainKindInfo& info : TerrainKinds)
            codes.push_back(info.code);
    else
        for (const HeroKindInfo& info : HeroKinds)
            codes.push_back(info.code);
    return codes;
}

std::optional<Brush> brushForDigit(Layer layer, int digit) {
    // Digit 3 becomes the character '3', the number 51, and the layer's own table then decides
    // whether such a brush exists.
    const std::int32_t code = '0' + digit;
    if (layer == Layer::Terrain ? terrainKind(code) != nullptr : heroKind(code) != nullptr)
        return Brush{layer, code};
    return std::nullopt;
}

QString terrainCode(std::int32_t kind) {
    // Terrain code 51 is shown as the digit 3, while a character kind of 51 is shown as 51.
    if (kind >= '0' && kind <= '9')
        return QString(QChar(char16_t(kind)));
    return EditorTexts::kindNumber().arg(kind);
}

QString characterCode(std::int32_t kind) {
    return QString::number(kind);
}

namespace {

QString unknown(const QString& code) {
    return EditorTexts::unknownCode().arg(code);
}

} // namespace

QString terrainName(std::int32_t kind) {
    // The game names only the terrain it shows on inspection; the editor names all six.
    switch (kind) {
    case Ground:
        return EditorTexts::groundName();
    case ShopTile:
        return EditorTexts::shopName();
    default:
        if (const TerrainKindInfo* info = terrainKind(kind))
            return kindName(info->name);
        return unknown(terrainCode(kind));
    }
}

QString characterName(std::int32_t kind) {
    if (isEmptyHero(kind))
        return EditorTexts::noCharacterName();
    if (const HeroKindInfo* info = heroKind(kind))
        return kindName(info->name);
    return unknown(characterCode(kind));
}

QString brushName(const Brush& brush) {
    return brush.layer == Layer::Terrain ? terrainName(brush.code) : characterName(brush.code);
}

QString paintName(const Paint& paint) {
    QStringList names;
    for (const std::int32_t code : paint.codes)
        names << brushName({paint.layer, code});
    return names.join(QStringLiteral(", "));
}

} // namespace bf::editor
