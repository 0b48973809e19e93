// Checks that a screenshot shows something: enough distinct colours, given
// pixels near given colours, and regions that hold many clearly different hues;
// against a second screenshot of the same size, that a region changed or did
// not, and how many cells of a grid changed (inside a small margin, so a
// neighbour's edge does not count).
//   pngcheck FILE [--min-colors N] [--pixel X Y RRGGBB TOLERANCE]... [--hues X0 Y0 X1 Y1 N]...
//                 [--differs OTHER X0 Y0 X1 Y1]... [--same OTHER X0 Y0 X1 Y1]...
//                 [--changed-cells OTHER X0 Y0 X1 Y1 COLUMNS ROWS N]...
// With N of -1 the grid of changed cells (# changed, . not) is printed, not judged.
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// Hue sectors of 30 degrees that strong colours fill in a region: each sector
// must hold at least 0.2 % of the region's pixels, so edges and blends do not count.
int hueSectors(const unsigned char* px, int w, int x0, int y0, int x1, int y1) {
    // The region is half-open: x1 and y1 are the first column and row outside it. Nothing is
    // checked against the picture here, so the caller must pass a region that lies inside it.
    std::array<int, 12> count{};
    int total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = px + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
            // Grey and dark pixels count towards the total too, so the share is of the whole
            // region and not of its coloured part.
            ++total;
            const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
            const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
            // Testing mx first keeps black from dividing by zero, and what passes has d above zero
            // for the hue divisions below.
            if (mx < 0.35f || d / mx < 0.45f) continue;  // dark or greyish: not a colour of its own
            // For 255,128,0 red is largest and h is about 0.5, so 30.1 degrees and sector 1. For
            // 255,0,128 h is about -30.1, which becomes 329.9 and sector 10.
            float h = mx == r ? (g - b) / d : mx == g ? 2 + (b - r) / d : 4 + (r - g) / d;
            h *= 60;
            if (h < 0) h += 360;
            ++count[static_cast<std::size_t>(h / 30.0f) % 12];
        }
    int sectors = 0;
    // c * 500 >= total is the 0.2 % in whole numbers: a 100x100 region needs 20 pixels in a
    // sector. Without c > 0, an empty region would count all twelve.
    for (int c : count)
        if (c * 500 >= total && c > 0) ++sectors;
    return sectors;
}

struct Picture {
    int w = 0, h = 0;
    unsigned char* px = nullptr;
    explicit Picture(const char* path) {
        int n = 0;
        px = stbi_load(path, &w, &h, &n, 3);
    }
    ~Picture() {
        if (px) stbi_image_free(px);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
};

// Whether a region differs between two pictures of one size: at least 4 % of
// its pixels (and 8 of them) off by more than 40 in a channel, so that an edge
// smoothed a little differently does not count.
bool regionDiffers(const unsigned char* a, const unsigned char* b, int w, int x0, int y0, int x1, int y1) {
    int off = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
            ++total;
            if (std::abs(a[i] - b[i]) > 40 || std::abs(a[i + 1] - b[i + 1]) > 40 || std::abs(a[i + 2] - b[i + 2]) > 40) ++off;
        }
    return off >= 8 && off * 25 >= total;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pngcheck FILE [--min-colors N] [--pixel X Y RRGGBB TOL]... [--hues X0 Y0 X1 Y1 N]...\n");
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
        } else if (a == "--hues" && i + 5 < argc) {
            int x0 = std::atoi(argv[i + 1]), y0 = std::atoi(argv[i + 2]), x1 = std::atoi(argv[i + 3]),
                y1 = std::atoi(argv[i + 4]), want = std::atoi(argv[i + 5]);
            i += 5;
            if (x0 < 0 || y0 < 0 || x1 > w || y1 > h || x0 >= x1 || y0 >= y1) {
                std::fprintf(stderr, "pngcheck: region %d,%d-%d,%d is not inside the %dx%d picture\n", x0, y0, x1, y1, w, h);
                ++failures;
                continue;
            }
            const int got = hueSectors(px, w, x0, y0, x1, y1);
            if (got < want) {
                std::fprintf(stderr, "pngcheck: region %d,%d-%d,%d shows %d hues, want %d\n", x0, y0, x1, y1, got, want);
                ++failures;
            }
        } else if ((a == "--differs" || a == "--same") && i + 5 < argc) {
            const Picture other(argv[i + 1]);
            int x0 = std::atoi(argv[i + 2]), y0 = std::atoi(argv[i + 3]), x1 = std::atoi(argv[i + 4]),
                y1 = std::atoi(argv[i + 5]);
            const char* otherName = argv[i + 1];
            i += 5;
            if (!other.px || other.w != w || other.h != h) {
                std::fprintf(stderr, "pngcheck: %s cannot be read or is not %dx%d\n", otherName, w, h);
                ++failures;
                continue;
            }
            if (x0 < 0 || y0 < 0 || x1 > w || y1 > h || x0 >= x1 || y0 >= y1) {
                std::fprintf(stderr, "pngcheck: region %d,%d-%d,%d is not inside the %dx%d picture\n", x0, y0, x1, y1, w, h);
                ++failures;
                continue;
            }
            const bool differs = regionDiffers(px, other.px, w, x0, y0, x1, y1);
            if (differs != (a == "--differs")) {
                std::fprintf(stderr, "pngcheck: region %d,%d-%d,%d %s between %s and %s\n", x0, y0, x1, y1,
                             differs ? "changed" : "did not change", argv[1], otherName);
                ++failures;
            }
        } else if (a == "--changed-cells" && i + 8 < argc) {
            const Picture other(argv[i + 1]);
            const char* otherName = argv[i + 1];
            int x0 = std::atoi(argv[i + 2]), y0 = std::atoi(argv[i + 3]), x1 = std::atoi(argv[i + 4]),
                y1 = std::atoi(argv[i + 5]), cols = std::atoi(argv[i + 6]), rows = std::atoi(argv[i + 7]),
                want = std::atoi(argv[i + 8]);
            i += 8;
            if (!other.px || other.w != w || other.h != h) {
                std::fprintf(stderr, "pngcheck: %s cannot be read or is not %dx%d\n", otherName, w, h);
                ++failures;
                continue;
            }
            if (x0 < 0 || y0 < 0 || x1 > w || y1 > h || x0 >= x1 || y0 >= y1 || cols < 1 || rows < 1) {
                std::fprintf(stderr, "pngcheck: grid %d,%d-%d,%d of %dx%d does not fit the %dx%d picture\n", x0, y0, x1,
                             y1, cols, rows, w, h);
                ++failures;
                continue;
            }
            int changed = 0;
            std::string map;
            const float cw = static_cast<float>(x1 - x0) / static_cast<float>(cols),
                        ch = static_cast<float>(y1 - y0) / static_cast<float>(rows);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    const int cx0 = x0 + static_cast<int>(cw * (static_cast<float>(c) + 0.08f)),
                              cx1 = x0 + static_cast<int>(cw * (static_cast<float>(c) + 0.92f)),
                              cy0 = y0 + static_cast<int>(ch * (static_cast<float>(r) + 0.08f)),
                              cy1 = y0 + static_cast<int>(ch * (static_cast<float>(r) + 0.92f));
                    const bool d = regionDiffers(px, other.px, w, cx0, cy0, cx1, cy1);
                    changed += d;
                    map += d ? '#' : '.';
                }
                map += '\n';
            }
            if (want < 0) {  // only shown, for a script to read
                std::printf("%s", map.c_str());
            } else if (changed != want) {
                std::fprintf(stderr, "pngcheck: %d cells of the grid changed between %s and %s, want %d:\n%s", changed,
                             argv[1], otherName, want, map.c_str());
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
