// Names for the cases of parameterized tests. ctest lists each case by this name, so it must be
// the same in every build and typeable: letters, digits and underscores only, never a dump of
// the case's bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace varodex::testing {

// Words joined, each begun with a capital: "ten games, however good" becomes
// "TenGamesHoweverGood", "hint_delay_menu" "HintDelayMenu".
inline std::string name_part(std::string_view text) {
    std::string part;
    bool word_start = true;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) == 0) {
            word_start = true;
            continue;
        }
        part += word_start ? static_cast<char>(std::toupper(u)) : c;
        word_start = false;
    }
    return part;
}

// -3 becomes "Minus3".
inline std::string name_part(int number) {
    return number < 0 ? "Minus" + std::to_string(-static_cast<long long>(number))
                      : std::to_string(number);
}

// Tenths are kept: 110.5 becomes "110_5", -1.25 "Minus1_25".
inline std::string name_part(double number) {
    const long long hundredths = std::llround(std::fabs(number) * 100);
    std::string part = (number < 0 ? "Minus" : "") + std::to_string(hundredths / 100);
    if (hundredths % 100 != 0) {
        part += "_" + std::to_string(hundredths % 100 / 10);
        if (hundredths % 10 != 0) part += std::to_string(hundredths % 10);
    }
    return part;
}

// The generator for INSTANTIATE_TEST_SUITE_P: the case_name() declared next to the case's struct.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return case_name(info.param);
    }
};

}  // namespace varodex::testing
