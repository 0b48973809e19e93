/*
 * Stores the colours on the board as plain numbers and paints them back later. In debug builds
 * update drives both directions: boardColours feeds SaveMap, and LoadMap feeds applyColours. Both
 * sides count cells row by row and use -1 for no colour. The file carries no board size, so it
 * fits only a board with the same number of columns.
 */
#include "Tarnwick/LevelDebugger.h"

#include <algorithm>
#include <charconv>

#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/Square.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace Tarnwick {

namespace {
// Ample for 99 values: even at twelve characters each they take under 1200 bytes.
constexpr std::size_t kMaxFileBytes = 16 * 1024;
}

std::filesystem::path LevelDebugger::stateFile() {
    return plat::Paths::dataDir() / "Tarnwick" / "Resources" / "levelstate.txt.txt";
}

// Gaps are written too, so a value's position alone tells its cell.
std::vector<int32_t> LevelDebugger::boardColours(const LevelManager& lm) {
    std::vector<int32_t> out;
    for (int32_t row = 0; row < lm.maxRows; ++row)
        for (int32_t col = 0; col < lm.maxCols; ++col) {
            const Square* sq = lm.GetSquare(col, row, true);
            const Item* it = sq ? sq->itemPtr() : nullptr;
            out.push_back(it ? it->COLOR : -1);
        }
    return out;
}

bool LevelDebugger::SaveMap(const std::vector<int32_t>& colours, int32_t columns, int32_t rows) {
    // Negative sizes count as zero, and the product is formed in 64 bits so it cannot overflow.
    const int64_t cells = static_cast<int64_t>(std::max(columns, 0)) * std::max(rows, 0);
    std::string text;
    for (int64_t i = 0; i < cells; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A list shorter than the board is filled up with -1; surplus colours are ignored.
        text += std::to_string(at < colours.size() ? colours[at] : -1);
        text += ' ';
    }
    std::string error;
    if (!plat::Files::writeAtomic(stateFile(), text, &error)) {
        plat::Log::error("Level state: not written (" + error + ")");
        return false;
    }
    plat::Log::info("Level state: " + std::to_string(cells) + " cells written");
    return true;
}

// The size arguments are unused: the result has room for 99 cells whatever the board. Values
// beyond that are not read.
std::optional<LevelDebugger::Colours> LevelDebugger::LoadMap(int32_t /*columns*/, int32_t /*rows*/) {
    std::string error;
    auto text = plat::Files::read(stateFile(), &error, kMaxFileBytes);
    if (!text) {
        plat::Log::warning("Level state: nothing to read (" + error + ")");
        return std::nullopt;
    }
    Colours out;
    out.fill(-1);
    std::size_t n = 0;
    const char* p = text->data();
    const char* end = p + text->size();
    while (p < end && n < kMaxCells) {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
        if (p == end) break;
        int32_t v = 0;
        auto [next, ec] = std::from_chars(p, end, v);
        // Also catches numbers too large for 32 bits. One bad value rejects the whole file, so a
        // board is never painted from half a state.
        if (ec != std::errc()) {
            plat::Log::error("Level state: value " + std::to_string(n + 1) + " is not a number; the file is not used");
            return std::nullopt;
        }
        out[n++] = v;
        p = next;
    }
    return out;
}

int32_t LevelDebugger::applyColours(LevelManager& lm, const Colours& colours) {
    int32_t painted = 0;
    for (int32_t row = 0; row < lm.maxRows; ++row)
        for (int32_t col = 0; col < lm.maxCols; ++col) {
            // On a board 9 wide, column 2 of row 1 is index 11. Cells past the array keep their
            // colour.
            const auto at = static_cast<std::size_t>(col + row * lm.maxCols);
            if (at >= colours.size() || colours[at] < 0) continue;
            Square* sq = lm.GetSquare(col, row, true);
            Item* it = sq ? sq->itemPtr() : nullptr;
            if (!it) continue;
            it->SetColor(colours[at]);
            ++painted;
        }
    return painted;
}

void LevelDebugger::update() {
#ifndef NDEBUG
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    auto& in = plat::Input::get();
    if (in.keyDown("F2")) SaveMap(boardColours(*lm), lm->maxCols, lm->maxRows);
    if (in.keyDown("F3"))
        if (auto c = LoadMap(lm->maxCols, lm->maxRows)) applyColours(*lm, *c);
#endif
}

}  // namespace Tarnwick
