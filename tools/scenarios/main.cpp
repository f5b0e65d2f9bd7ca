// Writes the generated pictures to files: scenarios OUT_DIR
// (tests/fixtures/pictures/generated_<n>.svg holds the committed copies).
#include "GeneratedPicture.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scenarios OUT_DIR\n");
        return 2;
    }
    for (int shapes : GeneratedPicture::kSizes) {
        std::string path = std::string(argv[1]) + "/generated_" + std::to_string(shapes) + ".svg";
        std::ofstream(path) << GeneratedPicture::Make(shapes) << '\n';
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
