// layer_check TABLE SRC: prints every #include that steps outside its library by the table, and
// every folder of SRC the table does not know, and exits 1 if there is one; 2 when the table
// cannot be read or SRC is not a folder.
#include "LayerRules.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3 || !std::filesystem::is_directory(argv[2])) {
        std::cerr << "usage: layer_check LAYER-TABLE SRC-FOLDER\n";
        return 2;
    }
    std::string error;
    const auto table = bf::layers::readLayerTable(argv[1], error);
    if (!table) {
        std::cerr << error << '\n';
        return 2;
    }
    const std::string src = (std::filesystem::path(argv[2]) / "").generic_string();
    const auto breaches = bf::layers::findBreaches(*table, argv[2]);
    for (const auto& breach : breaches)
        std::cout << src << bf::layers::describe(breach) << '\n';
    const auto outside = bf::layers::foldersOutsideTable(*table, argv[2]);
    for (const auto& folder : outside)
        std::cout << src << folder << ": no library of " << argv[1] << '\n';
    return breaches.empty() && outside.empty() ? 0 : 1;
}
