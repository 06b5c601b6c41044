#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Zahlen.h"

namespace {

struct Betragsfall {
    double wert;
    std::string text;  // UTF-8
};

class BetragFall : public ::testing::TestWithParam<Betragsfall> {};

TEST_P(BetragFall, Formatiert) {
    EXPECT_EQ(Betrag(GetParam().wert).ToUtf8(), GetParam().text) << "value " << GetParam().wert;
}

INSTANTIATE_TEST_SUITE_P(
    HaelftenUndUebertraege, BetragFall,
    ::testing::Values(
        // exact halves round away from zero
        Betragsfall{1157.625, "1157.63 €"}, Betragsfall{0.125, "0.13 €"},
        Betragsfall{-1157.625, "-1157.63 €"}, Betragsfall{2.625, "2.63 €"},
        // the 17-digit value decides, not the exact binary value: 0.995 is stored as
        // 0.99499999999999999556, whose 17 digits end in 0.99500000000000000
        Betragsfall{0.995, "1.00 €"}, Betragsfall{1.115, "1.12 €"}, Betragsfall{0.005, "0.01 €"},
        Betragsfall{0.095, "0.10 €"}, Betragsfall{0.09499999999999997, "0.09 €"},
        Betragsfall{2.675, "2.67 €"}, Betragsfall{1.005, "1.00 €"}, Betragsfall{9.995, "9.99 €"},
        Betragsfall{0.015, "0.01 €"},
        // carries through every kept place
        Betragsfall{9.996, "10.00 €"}, Betragsfall{99.995, "100.00 €"},
        Betragsfall{999.995, "1000.00 €"}, Betragsfall{-999.995, "-1000.00 €"},
        // zero and tiny values keep the sign as printf does
        Betragsfall{0.0, "0.00 €"}, Betragsfall{-0.0, "-0.00 €"}, Betragsfall{-0.001, "-0.00 €"},
        Betragsfall{-0.005, "-0.01 €"}, Betragsfall{1e-5, "0.00 €"},
        Betragsfall{std::numeric_limits<double>::denorm_min(), "0.00 €"},
        Betragsfall{1000.0, "1000.00 €"}, Betragsfall{131501.2578, "131501.26 €"},
        // places beyond the 17th significant digit show 0
        Betragsfall{123456789012345678.0, "123456789012345680.00 €"},
        Betragsfall{4503599627370495.5, "4503599627370495.50 €"},
        Betragsfall{1e300, "10000000000000001" + std::string(284, '0') + ".00 €"},
        Betragsfall{std::numeric_limits<double>::max(),
                    "17976931348623157" + std::string(292, '0') + ".00 €"},
        // no amount beyond the range of a double
        Betragsfall{std::numeric_limits<double>::infinity(), "Überlauf"},
        Betragsfall{-std::numeric_limits<double>::infinity(), "Überlauf"},
        Betragsfall{std::nan(""), "Überlauf"}));

TEST(Betrag, EuroZeichenIstByte80) { EXPECT_EQ(Betrag(1.5).Bytes(), std::string("1.50 \x80")); }

}  // namespace
