#pragma once
// Boards for the matching and move-search tests, written as rows of tokens:
//   "0".."5"  an item of that colour on a plain cell; a suffix marks it:
//             w on a wire cell, b on a block cell, j just created by a refill,
//             s striped, p package
//   "B" colour bomb, "I" ingredient, "." a plain cell without an item,
//   "#" hole, "S" solid, "U" undestroyable, "T" thriving
#include <sstream>
#include <string>
#include <vector>

#include "Tarnwick/BoardSnapshot.h"

inline Tarnwick::BoardSnapshot board(const std::vector<std::string>& rows) {
    using namespace Tarnwick;
    std::vector<std::vector<std::string>> tokens;
    for (const auto& r : rows) {
        std::istringstream in(r);
        std::vector<std::string> line;
        for (std::string t; in >> t;) line.push_back(t);
        tokens.push_back(line);
    }
    BoardSnapshot b(tokens.empty() ? 0 : static_cast<int32_t>(tokens[0].size()), static_cast<int32_t>(tokens.size()));
    for (int32_t r = 0; r < b.rows; ++r)
        for (int32_t c = 0; c < b.cols; ++c) {
            const std::string& t = tokens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            SnapCell& s = b.mut(c, r);
            s.kind = SquareTypes::EMPTY;
            switch (t[0]) {
                case '.': continue;
                case '#': s.kind = SquareTypes::NONE; continue;
                case 'S': s.kind = SquareTypes::SOLIDBLOCK; continue;
                case 'U': s.kind = SquareTypes::UNDESTROYABLE; continue;
                case 'T': s.kind = SquareTypes::THRIVING; continue;
                case 'B': s.item = true, s.color = kBombColor, s.type = ItemsTypes::BOMB; continue;
                case 'I': s.item = true, s.color = kIngredientColor, s.type = ItemsTypes::INGREDIENT; continue;
                default: break;
            }
            s.item = true;
            s.color = t[0] - '0';
            for (char m : t.substr(1)) {
                if (m == 'w') s.kind = SquareTypes::WIREBLOCK;
                if (m == 'b') s.kind = SquareTypes::BLOCK;
                if (m == 'j') s.justCreated = true;
                if (m == 's') s.type = ItemsTypes::HORIZONTAL_STRIPPED;
                if (m == 'p') s.type = ItemsTypes::PACKAGE;
            }
        }
    return b;
}
