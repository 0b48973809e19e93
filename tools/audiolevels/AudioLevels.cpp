// Reads a raw capture of the game's sound (SDL's disk audio driver: signed
// 16-bit mono samples) and judges its loudness over stretches of time.
//   audiolevels FILE [--rate HZ] [--loud AT LEN]... [--quiet AT LEN]... [--timeline STEP]
// --loud: the stretch [AT, AT+LEN) seconds holds sound (RMS above -45 dBFS);
// --quiet: it holds none (no sample off zero by more than 1/1000 of full scale).
// --timeline prints the level of every STEP seconds. Exit 1 when a check fails.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Level {
    double rmsDb;
    double peak;  // 0..1
    bool any;     // the stretch lies inside the capture
};

Level levelOf(const std::vector<int16_t>& pcm, int rate, double at, double len) {
    const auto first = static_cast<std::size_t>(std::max(0.0, at) * rate);
    const auto last = std::min(pcm.size(), static_cast<std::size_t>(std::max(0.0, at + len) * rate));
    if (first >= last) return {-200, 0, false};
    double sum = 0, peak = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double s = pcm[i] / 32768.0;
        sum += s * s;
        peak = std::max(peak, std::abs(s));
    }
    const double rms = std::sqrt(sum / static_cast<double>(last - first));
    return {rms > 0 ? 20 * std::log10(rms) : -200, peak, true};
}

int usage() {
    std::fprintf(stderr, "usage: audiolevels FILE [--rate HZ] [--loud AT LEN]... [--quiet AT LEN]... [--timeline STEP]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "audiolevels: cannot read %s\n", argv[1]);
        return 2;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> pcm(bytes.size() / 2);
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
    int rate = 22050;
    bool failed = false;
    for (int a = 2; a < argc; ++a) {
        const std::string flag = argv[a];
        if (flag == "--rate" && a + 1 < argc) {
            rate = std::max(1, std::atoi(argv[++a]));
        } else if ((flag == "--loud" || flag == "--quiet") && a + 2 < argc) {
            const double at = std::atof(argv[a + 1]), len = std::atof(argv[a + 2]);
            a += 2;
            const Level l = levelOf(pcm, rate, at, len);
            const bool ok = l.any && (flag == "--loud" ? l.rmsDb > -45 : l.peak <= 0.001);
            std::printf("%s %.2f..%.2f s: %.1f dBFS, peak %.4f%s\n", ok ? "ok" : "FAILED", at, at + len, l.rmsDb, l.peak,
                        l.any ? (flag == "--loud" ? " (sound wanted)" : " (silence wanted)") : " (past the capture's end)");
            failed = failed || !ok;
        } else if (flag == "--timeline" && a + 1 < argc) {
            const double step = std::max(0.01, std::atof(argv[++a]));
            const double total = static_cast<double>(pcm.size()) / rate;
            for (double t = 0; t < total; t += step) {
                const Level l = levelOf(pcm, rate, t, step);
                const int bar = std::clamp(static_cast<int>((l.rmsDb + 60) / 2), 0, 30);
                std::printf("%7.2f s %6.1f dBFS %s\n", t, l.rmsDb, std::string(static_cast<std::size_t>(bar), '#').c_str());
            }
        } else {
            return usage();
        }
    }
    return failed ? 1 : 0;
}
