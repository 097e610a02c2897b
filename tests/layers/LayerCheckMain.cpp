// layer_check SRC: prints every #include that steps outside its layer and exits 1 if there is
// one, 2 when SRC is not a folder.
#include "LayerRules.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "usage: layer_check SRC-FOLDER\n";
        return 2;
    }
    const auto breaches = bf::layers::findBreaches(argv[1]);
    for (const auto& breach : breaches)
        std::cout << (std::filesystem::path(argv[1]) / "").generic_string()
                  << bf::layers::describe(breach) << '\n';
    return breaches.empty() ? 0 : 1;
}
