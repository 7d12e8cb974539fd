// The puzzle tools' own random source: xoshiro256** seeded by splitmix64, identical on every
// platform and standard library (no std distributions, whose output differs between them).
#pragma once

#include <cstdint>
#include <utility>

namespace ninesquare {

inline std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class Prng {
public:
    explicit Prng(std::uint64_t seed) {
        for (auto& word : s_) word = splitmix64(seed);
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // Uniform in 0..n-1 (n >= 1), without modulo bias.
    std::uint32_t below(std::uint32_t n) {
        const std::uint64_t limit = (0x100000000ull / n) * n;  // multiple of n
        for (;;) {
            const std::uint64_t x = next() >> 32;
            if (x < limit) return static_cast<std::uint32_t>(x % n);
        }
    }

    // Uniform in lo..hi inclusive.
    int between(int lo, int hi) { return lo + static_cast<int>(below(static_cast<std::uint32_t>(hi - lo + 1))); }

    // Fisher-Yates over [first, last).
    template <typename It>
    void shuffle(It first, It last) {
        const auto n = last - first;
        for (auto i = n - 1; i > 0; --i) {
            const auto j = below(static_cast<std::uint32_t>(i + 1));
            using std::swap;
            swap(first[i], first[j]);
        }
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

}  // namespace ninesquare
