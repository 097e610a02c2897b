// The editor's two layers and what a brush puts on each: a terrain code or a character kind.
#pragma once

#include "world/World.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace bf::editor {

// Drawn in this order: Terrain below, Characters above.
enum class Layer { Terrain, Characters };

inline constexpr Layer Layers[] = {Layer::Terrain, Layer::Characters};

// "Местность", "Персонажи".
QString layerName(Layer layer);
// The layer drawn above (Ctrl+PgUp) or below (Ctrl+PgDown) this one; itself at the end.
Layer layerAbove(Layer layer);
Layer layerBelow(Layer layer);

// A brush: on Terrain a Kind '0'..'5', on Characters a Kind '1'..'8'.
struct Brush {
    Layer layer = Layer::Terrain;
    std::int32_t code = Ground;
    friend bool operator==(const Brush&, const Brush&) = default;
};

// What a painting tool puts down: one brush, or in random mode one of several codes of a layer
// per cell, chosen by the cell and a seed, so the preview, the edit and its redo agree.
struct Paint {
    Layer layer = Layer::Terrain;
    std::vector<std::int32_t> codes{Ground}; // never empty
    std::uint32_t seed = 0;

    Paint() = default;
    Paint(const Brush& brush) : layer(brush.layer), codes{brush.code} {} // NOLINT: one brush
    Paint(Layer layer, std::vector<std::int32_t> codes, std::uint32_t seed);
    bool isRandom() const { return codes.size() > 1; }
    // The brush of cell (x, y).
    Brush at(int x, int y) const;
    friend bool operator==(const Paint&, const Paint&) = default;
};

// The seed the next random edit uses after one made with `seed`.
std::uint32_t nextSeed(std::uint32_t seed);

// The brushes a layer offers, in palette order.
std::vector<std::int32_t> brushCodes(Layer layer);

// The brush a digit key chooses on a layer: 0-5 terrain codes, 1-8 character kinds; nothing
// for any other digit.
std::optional<Brush> brushForDigit(Layer layer, int digit);

// A code as the files hold it: the territory file's character for terrain ("0"), or, for a
// byte that is no printable digit, its number ("число 10"); the heroes file's number for a
// character kind ("51").
QString terrainCode(std::int32_t kind);
QString characterCode(std::int32_t kind);

// Russian name of a terrain code or a character kind; a code the game does not know is named
// with its code as above ("Неизвестный код: 7").
QString terrainName(std::int32_t kind);
QString characterName(std::int32_t kind);
QString brushName(const Brush& brush);
// The brush's name, or in random mode the names of its codes ("Конопля, Кровь").
QString paintName(const Paint& paint);

} // namespace bf::editor
