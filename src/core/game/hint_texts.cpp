// Writes the four hints of a problem, each telling more about its formula than the last.
#include "game/hint_texts.h"

#include "game/variant_table.h"
#include "state/number_text.h"
#include "state/shared_state.h"

namespace varodex {

namespace {

// "Hint k: " with one blank after the colon for the max/min and quotient hints,
// "Hint k:  " with two for the others.
std::string one_blank(int k) {
    return "Hint " + std::to_string(k) + ": ";
}
std::string two_blanks(int k) {
    return "Hint " + std::to_string(k) + ":  ";
}

using Hints = std::array<std::string, hint_count>;

// In practice games all four hints are one and the same line giving the form t. Otherwise the
// first hint is the family text f as hint_family_of returned it, with no "Hint 1:" prefix added in
// the savantor branch. The second hint gives t, and savantor games add a to the third and fourth.
Hints max_min_hints(bool practice, bool savantor, const std::string& t, const std::string& f,
                    int a) {
    if (practice) {
        const std::string h1 = one_blank(1) + t;
        return {h1, h1, h1, h1};
    }
    const std::string h2 = one_blank(2) + t;
    if (savantor) {
        const std::string h3 = one_blank(3) + t + ", a = " + plain_number_text(a);
        return {f, h2, h3, h3};
    }
    return {one_blank(1) + f, h2, h2, h2};
}

// Practice plays no part here. Hint 1 gives the form. In savantor games hints 2 to 4 add the value
// of a, so a = -3 appends ", a = " and the plain text of -3; in other games all four hints are the
// same.
Hints average_hints(bool savantor, const std::string& t, int a) {
    const std::string h1 = two_blanks(1) + t;
    const std::string h2 = savantor ? two_blanks(2) + t + ", a = " + plain_number_text(a) : h1;
    return {h1, h2, h2, h2};
}

// Shaped like the max/min hints, but each line that gives t also says ", drop remainder". Outside
// savantor games the third and fourth hints repeat the second.
Hints quotient_hints(bool practice, bool savantor, const std::string& t, const std::string& f,
                     int a) {
    if (practice) {
        const std::string h1 = one_blank(1) + t + ", drop remainder";
        return {h1, h1, h1, h1};
    }
    const std::string h2 = one_blank(2) + t + ", drop remainder";
    const std::string h3 =
        savantor ? one_blank(3) + t + ", drop remainder, a = " + plain_number_text(a) : h2;
    return {one_blank(1) + f, h2, h3, h3};
}

}  // namespace

std::array<std::string, hint_count> hint_texts(int game_code, int variant_code, int a, int b,
                                               int c) {
    const Variant& v = variant(variant_code);
    const int function_number = v.function_number;
    // A variant with function number 0 gets four empty strings.
    if (function_number == 0) return {};
    const bool practice = is_practice_code(game_code);
    const bool savantor = game_code >= savantor_code;
    const std::string t = savantor ? v.hint_form_savantor : v.hint_form;
    const std::string f = hint_family_of(function_number, savantor);

    // Each string extends the one before, so with_abc carries a, b and c. Unlike the helpers
    // above, these use " , a = " with a blank before the comma, and signed_blank_number_text.
    const std::string with_a = t + " , a = " + signed_blank_number_text(a);
    const std::string with_ab = with_a + " , b = " + signed_blank_number_text(b);
    const std::string with_abc = with_ab + " , c = " + signed_blank_number_text(c);

    // Outside practice, the one- and two-variable families give four different hints ending in
    // "Hint 4", each adding one more parameter. Products stop at a and b, with hint 4 repeating
    // hint 3. Practice games start each of these three families one step further on.
    switch (family_of(function_number)) {
        case Family::max_min: return max_min_hints(practice, savantor, t, f, a);
        case Family::average_xy:
        case Family::average_abs: return average_hints(savantor, t, a);
        case Family::quotient: return quotient_hints(practice, savantor, t, f, a);
        case Family::product:
            if (practice) {
                return {two_blanks(1) + with_a, two_blanks(2) + with_ab, two_blanks(2) + with_ab,
                        two_blanks(2) + with_ab};
            }
            return {two_blanks(1) + t, two_blanks(2) + with_a, two_blanks(3) + with_ab,
                    two_blanks(3) + with_ab};
        case Family::one_variable:
            if (practice) {
                return {two_blanks(1) + t, two_blanks(2) + with_a, two_blanks(3) + with_ab,
                        two_blanks(3) + with_ab};
            }
            return {two_blanks(1) + f, two_blanks(2) + t, two_blanks(3) + with_a,
                    two_blanks(4) + with_ab};
        case Family::two_variables:
            if (practice) {
                return {two_blanks(1) + with_a, two_blanks(2) + with_ab, two_blanks(3) + with_abc,
                        two_blanks(3) + with_abc};
            }
            return {two_blanks(1) + t, two_blanks(2) + with_a, two_blanks(3) + with_ab,
                    two_blanks(4) + with_abc};
    }
    // Reached only when family_of yields a value that no case names; the hints are then empty.
    return {};
}

}  // namespace varodex
