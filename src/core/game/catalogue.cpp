// Looks up a variant's choice texts and function, and counts the variants up to a function.
#include "game/catalogue.h"

namespace varodex {

const std::string& variant_choice_text(int variant_code) {
    return variant(variant_code).choice;
}

const std::string& variant_choice_text_a(int variant_code) {
    return variant(variant_code).choice_savantor;
}

int variants_through(int k) {
    int count = 0;
    for (int code = 1; code <= variant_count; ++code) {
        if (variant(code).function_number <= k) ++count;
    }
    return count;
}

int function_of_variant(int variant_code) {
    return variant(variant_code).function_number;
}

}  // namespace varodex
