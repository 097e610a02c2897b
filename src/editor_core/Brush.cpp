// Layer order, the digit keys and the Russian names of the brushes.
#include "editor_core/Brush.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "world/WorldNames.h"

namespace bf::editor {

QString layerName(Layer layer) {
    return layer == Layer::Terrain ? EditorTexts::terrainLayer() : EditorTexts::charactersLayer();
}

Layer layerAbove(Layer) {
    return Layer::Characters;
}

Layer layerBelow(Layer) {
    return Layer::Terrain;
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
    const std::int32_t code = '0' + digit;
    if (layer == Layer::Terrain ? terrainKind(code) != nullptr : heroKind(code) != nullptr)
        return Brush{layer, code};
    return std::nullopt;
}

QString terrainCode(std::int32_t kind) {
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

} // namespace bf::editor
