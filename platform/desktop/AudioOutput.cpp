/*
 * Connects the global mixer to an SDL audio device. open() starts SDL's audio subsystem and a
 * thread that renders the sound bank and opens the device, so the caller does not wait for either.
 * ready() joins that thread and tells whether a device was opened. From then on SDL calls pull()
 * for each block, until the destructor closes the device.
 */
#include "platform/desktop/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Mixer.h"
#include "platform/SoundSynth.h"

namespace plat::desktop {

namespace {
constexpr const char* kBank = "sounds/sounds.json";
}

// True means only that opening has begun; whether there is a device is known from ready().
bool AudioOutput::open() {
    Mixer& mixer = Mixer::global();
    mixer.setGameThread(std::this_thread::get_id());
    // SDL's subsystems are started on this thread only; the device itself opens on the opener's.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("Audio: no sound device, the game runs silent (") + SDL_GetError() + ")");
        return false;
    }
    opener_ = std::thread([this] { openDevice(); });
    return true;
}

bool AudioOutput::ready() {
    // Blocks until the opener thread is done. The join also makes its writes visible here, so
    // device_ needs no lock; later calls skip the wait.
    if (opener_.joinable()) opener_.join();
    return device_ != 0;
}

void AudioOutput::openDevice() {
    Mixer& mixer = Mixer::global();
    // The sounds are made before the device opens: a paused device writes
    // silence, which would put the output behind the mixer's clock.
    if (mixer.clipNames().empty()) {
        if (auto text = Assets::readText(kBank)) {
            // Parsed with exceptions off, since one escaping this thread would end the program;
            // bad JSON gives a discarded value instead.
            auto bank = nlohmann::json::parse(*text, nullptr, false);
            if (bank.is_discarded()) Log::error(std::string("Audio: ") + kBank + " is not JSON; the game is silent");
            else synth::loadBank(bank, mixer);
        } else {
            Log::error(std::string("Audio: no ") + kBank + "; the game is silent");
        }
    }
    SDL_AudioSpec want{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // about 23 ms a block: a click sounds with the tap
    want.callback = &AudioOutput::pull;
    want.userdata = this;
    SDL_AudioSpec got{};
    // The 0 allows no changes to the format: SDL converts for the hardware if it must, so pull()
    // can count on 16-bit mono.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device == 0) {
        Log::warning(std::string("Audio: no sound device, the game runs silent (") + SDL_GetError() + ")");
        return;
    }
    // SDL opens the device paused, so the buffer is sized before the first pull(). With an empty
    // buffer the loop there would take 0 frames a turn and never end.
    scratch_.resize(got.samples > 0 ? got.samples : 512);
    device_ = device;
    mixer.setOutput(true);
    SDL_PauseAudioDevice(device_, 0);
    Log::info("Audio: " + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
              " device open, " + std::to_string(mixer.clipNames().size()) + " clips");
}

AudioOutput::~AudioOutput() {
    const bool started = opener_.joinable();
    if (!ready()) {
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Closing comes first: once it returns, pull() no longer runs and nothing uses scratch_
    // through this object.
    SDL_CloseAudioDevice(device_);
    Mixer& mixer = Mixer::global();
    mixer.setOutput(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Log::info("Audio: " + std::to_string(mixer.blocksMixed()) + " blocks mixed, " +
              std::to_string(mixer.blocksMixedOnGameThread()) + " on the game's thread");
}

void AudioOutput::pull(void* self, uint8_t* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    auto* pcm = reinterpret_cast<int16_t*>(stream);
    int frames = bytes / static_cast<int>(sizeof(int16_t));
    while (frames > 0) {
        // A request larger than the scratch buffer is mixed in parts: 1200 frames with room for
        // 512 go as 512, 512 and 176.
        const int n = std::min(frames, static_cast<int>(out->scratch_.size()));
        Mixer::global().mix(out->scratch_.data(), n);
        // Full scale 1.0 becomes 32767 and -1.0 becomes -32767, so samples within -1..1 fit the 16
        // bits.
        for (int i = 0; i < n; ++i) *pcm++ = static_cast<int16_t>(std::lround(out->scratch_[i] * 32767.0f));
        frames -= n;
    }
}

}  // namespace plat::desktop
