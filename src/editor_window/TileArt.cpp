// Reading the tiles, and the editor's choice of a character's tile.
#include "editor_window/TileArt.h"

#include "platform/Application.h"
#include "platform_core/DataDir.h"

namespace bf::editor_window {

TileArt loadTileArt(const QString& dataDir) {
    TileArt art;
    auto load = [&](std::unique_ptr<TBitmap>& slot, const QString& name, bool transparent) {
        slot = std::make_unique<TBitmap>();
        // A failed load only adds its line to failures: the bitmap object is already in the slot,
        // so the slot is not null and the loop goes on to the next tile.
        if (auto failure = failureOf([&] { slot->LoadFromFile(dataPath(dataDir, name)); }))
            art.failures << *failure;
        slot->setTransparent(transparent);
    };
    for (std::size_t k = 0; k < art.textures.size(); ++k)
        load(art.textures[k], textureFileNames()[k], false);
    for (std::size_t k = 0; k < art.sprites.size(); ++k)
        load(art.sprites[k], spriteFileNames()[k], true);
    return art;
}

int editorSpriteIndex(const Hero& hero) {
    const int index = spriteIndex(hero);
    const HeroKindInfo* kind = heroKind(hero.Kind);
    if (index >= 0 || !kind || !kind->drawnByFacing)
        return index;
    // The question is put again for a copy with Facing 1, since the caller's hero must keep its
    // own Facing.
    Hero firstStep = hero;
    firstStep.Facing = 1;
    return spriteIndex(firstStep);
}

} // namespace bf::editor_window
