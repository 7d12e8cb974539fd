// Unpacking the built-in banks (see bank_tables.h) once, at the first read.
#include "board/bank_tables.h"

#include "board/bank_packing.h"

#include <cstdlib>
#include <cstdio>

namespace ninesquare::bank_tables {
namespace {

struct Unpacked {
    char values[kBanks][kRun + 1] = {};
    char givens[kBanks][kRun + 1] = {};
};

const Unpacked& unpacked() {
    static const Unpacked* tables = [] {
        auto* u = new Unpacked;
        for (int b = 0; b < kBanks; ++b) {
            const std::span<const std::uint8_t> bytes = packed(b + 1);
            // The bytes were packed by the same code while compiling: failing here is a broken build.
            if (!bank_packing::unpack(bytes.data(), bytes.size(), kPuzzles, u->values[b], u->givens[b])) {
                std::fprintf(stderr, "ninesquare: the built-in bank %d does not unpack\n", b + 1);
                std::abort();
            }
        }
        return u;
    }();
    return *tables;
}

int index(int bank) {
    if (bank < 1 || bank > kBanks) {
        std::fprintf(stderr, "ninesquare: there is no bank %d\n", bank);
        std::abort();
    }
    return bank - 1;
}

}  // namespace

const char* values(int bank) { return unpacked().values[index(bank)]; }
const char* givens(int bank) { return unpacked().givens[index(bank)]; }

}  // namespace ninesquare::bank_tables
