#include "engine/audio/speaker.h"

#include <SDL.h>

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

}  // namespace

Speaker::Speaker(SoundBus& bus) : _hasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = BlockSamples,
                               .callback = FillBlock,
                               .userdata = &bus};
    if (_hasSubsystem) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!IsOpen()) Log::Warning("No audio device, so the game will be silent: {}", SDL_GetError());
    SetIsPaused(false);
}

Speaker::~Speaker() {
    if (IsOpen()) SDL_CloseAudioDevice(_device);
    if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetIsPaused(bool isPaused) {
    if (IsOpen()) SDL_PauseAudioDevice(_device, isPaused);
}

}  // namespace knockabout
