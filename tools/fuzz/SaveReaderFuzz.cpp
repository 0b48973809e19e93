// libFuzzer target for the player's save-file reader (tests/scripts/save_fuzz.sh
// builds and runs it, seeded with tests/fixtures/save/). Any input must read
// as a player or as none with a reason; a player that reads must write and
// read back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/nrbf/Bind.h"
#include "player/MyPlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto got = plat::nrbf::deserialize<MyPlayerData>(std::span<const uint8_t>(data, size), &error);
    if (!got) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    auto again = plat::nrbf::serialize(*got);
    auto back = plat::nrbf::deserialize<MyPlayerData>(again, &error);
    if (!back || plat::nrbf::serialize(*back) != again) std::abort();
    return 0;
}
