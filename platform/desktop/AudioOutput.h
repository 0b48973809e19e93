#pragma once
// The game's sound through the machine's output device: SDL's audio thread
// pulls the mixer's stream. With no device the game runs silent, said once
// in the log. Making the sounds and finding a device take longer than the
// whole rest of start-up, so both happen on a thread of their own while the
// window opens and the first frames draw; music asked for before the device
// is there starts when it is (Audio::update).
#include <cstdint>
#include <thread>
#include <vector>

namespace plat::desktop {

class AudioOutput {
public:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();
    // Starts loading the sound bank and opening the device without waiting
    // for either; false when the machine has no audio at all.
    bool open();
    // Waits until the device is open or known to be missing; whether it is open.
    bool ready();

private:
    static void pull(void* self, uint8_t* stream, int bytes);
    void openDevice();
    std::thread opener_;
    uint32_t device_ = 0;
    std::vector<float> scratch_;
};

}  // namespace plat::desktop
