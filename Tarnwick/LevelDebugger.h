#pragma once
// Developer keys of debug builds: F2 writes the board's colours to the
// level-state file in the data folder, F3 reads them back onto the board.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Tarnwick {

class LevelManager;

class LevelDebugger : public plat::ComponentOf<LevelDebugger> {
public:
    static constexpr std::size_t kMaxCells = 99;
    using Colours = std::array<int32_t, kMaxCells>;

    // Fixed under the data folder; never taken from input.
    static std::filesystem::path stateFile();
    // The board's item colours in row order, -1 where a square or its item is missing.
    static std::vector<int32_t> boardColours(const LevelManager& lm);
    // Writes columns x rows values, each followed by a blank.
    static bool SaveMap(const std::vector<int32_t>& colours, int32_t columns, int32_t rows);
    // The stored colours, -1 past the end; nothing when the file is missing or bad.
    static std::optional<Colours> LoadMap(int32_t columns, int32_t rows);
    // Paints the board's items; negative values are skipped. The count painted.
    static int32_t applyColours(LevelManager& lm, const Colours& colours);

    void update() override;
};

}  // namespace Tarnwick
