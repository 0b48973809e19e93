#pragma once
// The game's sound through the machine's output device: SDL's audio thread
// pulls the mixer's stream. With no device the game runs silent, said once
// in the log.
#include <cstdint>
#include <vector>

namespace plat::desktop {

class AudioOutput {
public:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();
    // Loads the sound bank and opens the device; false when there is none.
    bool open();

private:
    static void pull(void* self, uint8_t* stream, int bytes);
    uint32_t device_ = 0;
    std::vector<float> scratch_;
};

}  // namespace plat::desktop
