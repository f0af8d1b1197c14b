#include "app/build_info.h"

namespace knockabout {
namespace {

std::filesystem::path ProgramFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace

std::string GameVersion() {
    return KNOCKABOUT_VERSION;
}

std::filesystem::path DefaultAssetsFolder() {
    const std::filesystem::path beside = ProgramFolder() / "assets";
    return std::filesystem::is_directory(beside) ? beside : KNOCKABOUT_SOURCE_DIR "/assets";
}

std::filesystem::path StreamingFolder() {
    return ProgramFolder() / "streaming";
}

}  // namespace knockabout
