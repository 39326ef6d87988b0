// Dense linear solver: Gaussian elimination with partial pivoting.
#pragma once

namespace pinet {

// Solves a*x = b for the order n. a is stored by columns; it is overwritten
// by its factors (upper factor on and above the diagonal, negated
// multipliers below it). pivot[i] receives the row exchanged with row i at
// step i (entry n-1 is not written). b and x may be the same storage; with
// separate storage b is only read. Nothing is checked: a zero pivot gives
// infinities or not-a-number values in x.
// The method's name: linur::asg1d.
void solve_linear(double* a, const double* b, double* x, int* pivot, const int& n);

}  // namespace pinet
