// The build runs this to bring the GUID table up to date: write_guids ASSETS_FOLDER STREAMING_FOLDER.

#include <cstdio>
#include <cstdlib>

#include "engine/content/guid_table.h"

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::invalid_argument("expected the assets folder and the streaming folder");
        knockabout::WriteGuidTable(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write_guids: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
