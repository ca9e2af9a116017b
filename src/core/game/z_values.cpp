// The z row of a problem's table, computed by the variant table.
#include "game/z_values.h"

#include "game/variant_table.h"

namespace varodex {

int z_value(int variant_code, int a, int b, int c, int x, int y) {
    return variant(variant_code).z({a, b, c}, x, y);
}

void compute_z_values(Problem& problem) {
    const Variant& v = variant(problem.variant_code);
    for (std::size_t k = 0; k < table_columns; ++k) {
        int& x = problem.x_values[k];
        int& y = problem.y_values[k];
        if (v.divisor == Divisor::y && y == 0) y = 1;
        if (v.divisor == Divisor::x && x == 0) x = 1;
        problem.z_values[k] = v.z({problem.param_a, problem.param_b, problem.param_c}, x, y);
    }
}

}  // namespace varodex
