// The least that a start can do: open the window and its context as the playtest driver does, clear one frame and
// write it out as the driver writes a shot. Start-up times are measured against this.
#include <cstdlib>
#include <exception>
#include <iostream>

#include <GLES3/gl3.h>

#include "engine/render/display.h"

int main(int argc, char** argv) {
    using namespace knockabout;
    if (argc != 2) {
        std::cerr << "Usage: empty_window PICTURE.png\n";
        return 2;
    }
    try {
        Display display({.Size = {540, 960}, .IsOffscreen = true});
        display.MakeCurrent();
        glClearColor(0.2f, 0.4f, 0.8f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        WritePng(display.ReadPixels(), argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
