// Writes a problem's formula with its parameters filled in, for Calculate Value.
#include "game/formula_text.h"

#include "game/variant_table.h"
#include "state/number_text.h"

namespace varodex {

namespace {

// Maps -2, -1, 1 and 2 to the four pieces in that order; any other value, 0 included, has no piece
// and yields empty text.
int piece_index(int value) {
    switch (value) {
        case -2: return 0;
        case -1: return 1;
        case 1: return 2;
        case 2: return 3;
        default: return -1;
    }
}

std::string piece(const FormulaPieces& pieces, int value) {
    const int i = piece_index(value);
    return i < 0 ? std::string() : pieces[static_cast<std::size_t>(i)];
}

// Only c of -1 or 1 adds a tail; any other c adds nothing.
std::string c_tail(int c) {
    if (c == -1) return " - 1 ";
    if (c == 1) return " +  1 ";
    return {};
}

}  // namespace

// Scaled formulas keep their plain text when a is 1 and average ones when a is 0; otherwise a's
// number follows "z = " before the tail. Linear and plane formulas join the pieces for a and b,
// plane adding c's tail.
std::string formula_text(int variant_code, int a, int b, int c) {
    const Formula& formula = variant(variant_code).formula;
    switch (formula.shape) {
        case FormulaShape::scaled:
            if (a == 1) return formula.plain;
            return "z = " + plain_number_text(a) + formula.tail;
        case FormulaShape::average:
            if (a == 0) return formula.plain;
            return "z = " + plain_number_text(a) + formula.tail;
        case FormulaShape::linear: return piece(formula.heads, a) + piece(formula.after, b);
        case FormulaShape::plane:
            return piece(formula.heads, a) + piece(formula.after, b) + c_tail(c);
        case FormulaShape::none: return {};
    }
    return {};
}

}  // namespace varodex
