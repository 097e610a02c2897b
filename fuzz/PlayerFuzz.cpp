// Fuzz target of the player's side file reader: whatever it takes lies within the ranges the game
// relies on, and writing it out reads back the same; whatever it refuses comes with a reason.
#include "Rule.h"
#include "world/PlayerFile.h"

#include <cstdint>

using namespace bf;
using namespace bf::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto saved = parsePlayer(bytes, error);
    if (!saved) {
        require(!error.isEmpty(), "a refused file says why");
        return 0;
    }
    require(saved->X >= 0 && saved->X < MapWidth && saved->Y >= 0 && saved->Y < MapHeight,
            "a restored player stands on the map");
    require(saved->ViewX >= 0 && saved->ViewX <= MaxView && saved->ViewY >= 0 &&
                saved->ViewY <= MaxView,
            "a restored view lies where scrolling keeps it");
    require(saved->Weapon == 0, "a restored weapon is the one the game has a picture for");
    QString again;
    require(parsePlayer(writePlayer(*saved), again) == saved, "a written side file reads back");
    return 0;
}
