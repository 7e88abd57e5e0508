// Reordering the rows or the columns of a real table (m1 x m2, column by
// column, a pointer to element (1,1)) by an index vector as the index sort
// gives it: entry k holds the old position of what goes to position k.
// Repeated entries copy, unnamed rows or columns are lost. Only the n1 rows
// and n2 columns in use are touched; wtab is a work vector.
#pragma once

namespace qel {

// Row k of the result is old row ind(k), k = 1..n1; wtab holds m1 reals.
void orderline(float* tab, float* wtab, const int* ind, int m1, int m2, int n1, int n2);
// Column k of the result is old column ind(k), k = 1..n2; wtab holds m2 reals.
void ordercol(float* tab, float* wtab, const int* ind, int m1, int m2, int n1, int n2);

}  // namespace qel
