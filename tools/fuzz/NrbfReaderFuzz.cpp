// libFuzzer target for the save-file reader (tests/scripts/nrbf_fuzz.sh builds
// and runs it). Any input must read as a record or as none with a reason; a
// record that reads must write and read back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/nrbf/Bind.h"
#include "tests/platform/NrbfTestRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto got = plat::nrbf::deserialize<Sample>(std::span<const uint8_t>(data, size), &error);
    if (!got) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    auto again = plat::nrbf::serialize(*got);
    auto back = plat::nrbf::deserialize<Sample>(again, &error);
    if (!back || plat::nrbf::serialize(*back) != again) std::abort();
    return 0;
}
