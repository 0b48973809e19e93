#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Outline.h"

using namespace plat;

// A dash (a thin bar) drawn with its outline: the dark copies must close
// round it, above, below and at both ends, or on a white wall the bar's own
// light core vanishes and the two dark lines left read as "=".
TEST(Outline, ClosesRoundAThinDash) {
    Outline o;
    o.effectDistance = {1.5f, -1.5f};  // the world labels' outline
    const float w = 8, h = 2;          // the dash, in pixels, from (0, 0)
    const std::vector<Vec2f> copies = o.offsets(1.0f);
    auto dark = [&](Vec2f p) {
        for (const Vec2f& c : copies)
            if (p.x >= c.x && p.x <= c.x + w && p.y >= c.y && p.y <= c.y + h) return true;
        return false;
    };
    const struct {
        const char* where;
        Vec2f at;
    } rim[] = {
        {"above", {w / 2, h + 1}},
        {"below", {w / 2, -1}},
        {"left end", {-1, h / 2}},
        {"right end", {w + 1, h / 2}},
    };
    for (const auto& r : rim) EXPECT_TRUE(dark(r.at)) << "no outline " << r.where << " the dash";
}
