#pragma once

#include <cstdint>

namespace knockabout {

class SoundBus;

/// The sound card, playing a bus from its own thread. Without one there is a warning, and silence.
class Speaker {
public:
    explicit Speaker(SoundBus& bus);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    bool IsOpen() const { return _device != 0; }
    void SetIsPaused(bool isPaused);

private:
    bool _hasSubsystem = false;
    std::uint32_t _device = 0;
};

}  // namespace knockabout
