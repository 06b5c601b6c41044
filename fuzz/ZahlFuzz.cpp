// The number reader against the C library: the same bits, the sign of zero included, for every
// text. The process runs in a German locale (decimal comma) to show that the reader does not
// depend on it.
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "Referenz.h"
#include "Zahlen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double ist = LiesZahl(text);
    const double soll = referenz::Zahl(text);
    std::uint64_t istBits = 0;
    std::uint64_t sollBits = 0;
    std::memcpy(&istBits, &ist, sizeof ist);
    std::memcpy(&sollBits, &soll, sizeof soll);
    if (istBits != sollBits) {
        std::fprintf(stderr, "LiesZahl %.17g (0x%016llx), strtod %.17g (0x%016llx)\n", ist,
                     static_cast<unsigned long long>(istBits), soll,
                     static_cast<unsigned long long>(sollBits));
        std::abort();
    }
    return 0;
}
