/*
 * Opens the default audio device and has SDL pull each block from the bus through a callback on
 * its own thread. The callback keeps a bare pointer to the bus, so the bus must outlive the
 * speaker.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/sound_bus.h"
#include "engine/audio/synth/tone.h"
#include "engine/core/log.h"

namespace knockabout {
namespace {

/// About 12 ms: a punch is heard within a frame of being seen.
constexpr Uint16 BlockSamples = 512;

void FillBlock(void* bus, Uint8* bytes, int size) {
    static_cast<SoundBus*>(bus)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

/// Mutes standard error while it lives: a sound library that finds no card says so in a dozen lines.
class QuietProbe {
public:
    QuietProbe() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // `_original` is set before this body runs. If standard error could not be duplicated it
        // is left alone, as it could not be restored.
        if (_original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietProbe(const QuietProbe&) = delete;
    ~QuietProbe() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace

Speaker::Speaker(SoundBus& bus) {
    const SDL_AudioSpec format{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = BlockSamples,
                               .callback = FillBlock,
                               .userdata = &bus};
    {
        const QuietProbe quiet;
        _hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // Allowing no changes makes SDL convert for the card, so `FillBlock` can rely on mono
        // floats.
        if (_hasSubsystem) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (!IsOpen()) Log::Warning("No audio device, so the game will be silent: {}", SDL_GetError());
    // SDL opens a device paused, so playback starts only here.
    SetIsPaused(false);
}

Speaker::~Speaker() {
    // Closing the device ends the callbacks, and has to come before the subsystem goes.
    if (IsOpen()) SDL_CloseAudioDevice(_device);
    if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetIsPaused(bool isPaused) {
    if (IsOpen()) SDL_PauseAudioDevice(_device, isPaused);
}

}  // namespace knockabout
