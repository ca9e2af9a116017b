// The variant table read by function and by code, beside the texts that name the 21
// functions.
#pragma once

#include <string>

#include "game/variant_table.h"
#include "state/function_names.h"

namespace varodex {

// The text of variant code 1..33 among the Choose Formula choices (from the variant table).
const std::string& variant_choice_text(int variant_code);

// The same at the Savantor level, where a multiplies or is added.
const std::string& variant_choice_text_a(int variant_code);

// For k = 1..22: how many variant codes belong to functions 1..k (entry 22 repeats 33).
// Entry 0 is 0, so the first code of function f is variants_through(f - 1) + 1.
int variants_through(int k);

// The function (1..21) a variant code belongs to; 0 for a code outside 1..33.
int function_of_variant(int variant_code);

}  // namespace varodex
