// Checks that a screenshot shows something: enough distinct colours, and
// given pixels near given colours.
//   pngcheck FILE [--min-colors N] [--pixel X Y RRGGBB TOLERANCE]...
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pngcheck FILE [--min-colors N] [--pixel X Y RRGGBB TOL]...\n");
        return 2;
    }
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
    if (!px) {
        std::fprintf(stderr, "pngcheck: %s cannot be read\n", argv[1]);
        return 1;
    }
    int failures = 0;
    std::set<unsigned> colours;
    for (int i = 0; i < w * h; ++i)
        colours.insert((unsigned(px[i * 3]) << 16) | (unsigned(px[i * 3 + 1]) << 8) | px[i * 3 + 2]);
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--min-colors" && i + 1 < argc) {
            std::size_t want = std::strtoul(argv[++i], nullptr, 10);
            if (colours.size() < want) {
                std::fprintf(stderr, "pngcheck: only %zu distinct colours, want %zu\n", colours.size(), want);
                ++failures;
            }
        } else if (a == "--pixel" && i + 4 < argc) {
            int x = std::atoi(argv[i + 1]), y = std::atoi(argv[i + 2]);
            unsigned want = static_cast<unsigned>(std::strtoul(argv[i + 3], nullptr, 16));
            int tol = std::atoi(argv[i + 4]);
            i += 4;
            if (x < 0 || y < 0 || x >= w || y >= h) {
                std::fprintf(stderr, "pngcheck: pixel %d,%d is outside the %dx%d picture\n", x, y, w, h);
                ++failures;
                continue;
            }
            const unsigned char* p = px + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
            int dr = std::abs(p[0] - int((want >> 16) & 255)), dg = std::abs(p[1] - int((want >> 8) & 255)),
                db = std::abs(p[2] - int(want & 255));
            if (dr > tol || dg > tol || db > tol) {
                std::fprintf(stderr, "pngcheck: pixel %d,%d is %02X%02X%02X, want %06X (+-%d)\n", x, y, p[0], p[1], p[2], want, tol);
                ++failures;
            }
        } else {
            std::fprintf(stderr, "pngcheck: bad argument '%s'\n", a.c_str());
            ++failures;
        }
    }
    stbi_image_free(px);
    if (failures == 0) std::printf("pngcheck: %s ok (%dx%d, %zu colours)\n", argv[1], w, h, colours.size());
    return failures == 0 ? 0 : 1;
}
