#pragma once
// A digest of a table's text column for the transcription checks.
#include <cstdint>
#include <string>
#include <vector>

// FNV-1a over the texts, each followed by a newline: one typo anywhere changes it.
inline uint64_t digest(const std::vector<std::string>& texts) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const auto& t : texts) {
        for (unsigned char c : t + "\n") {
            h ^= c;
            h *= 0x100000001b3ull;
        }
    }
    return h;
}
