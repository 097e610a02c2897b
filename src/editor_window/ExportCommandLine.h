// brakkenfold-editor --export-png OUT.png TERRITORY HEROES [--zoom N]: the picture of a world,
// made with no display and no window, for a world's page or a README.
#pragma once

#include <optional>

namespace bf::editor_window {

// Exit codes, as the map checker's: 0 written; 1 the heroes load stops with a conversion error
// (nothing is written, as the checker writes nothing then); 2 bad usage, an input or the game's
// pictures that cannot be read, or an output that cannot be written.
inline constexpr int ExportWritten = 0;
inline constexpr int ExportHeroesStopped = 1;
inline constexpr int ExportTrouble = 2;

// Runs the export when --export-png is among the arguments, with no window system, and gives
// its exit code; nothing when the editor is to start as usual.
std::optional<int> exportFromCommandLine(int argc, char** argv);

} // namespace bf::editor_window
