// Table reordering through a work vector, so any index vector (cycles,
// repeats) gives the right result. Tables are column by column; an index or
// a count outside the declared table is an internal fault.
#include "general/reorder.h"

#include "system/farray.h"

namespace qel {

namespace {

// Checks the rows and columns in use against the declared table.
void checkextent(int m1, int m2, int n1, int n2) {
  if (n1 > 0 && n2 > 0) {
    farrcheck(n1, m1);
    farrcheck(n2, m2);
  }
}

}  // namespace

void orderline(float* tab, float* wtab, const int* ind, int m1, int m2, int n1, int n2) {
  checkextent(m1, m2, n1, n2);
  for (int j = 1; j <= n2; ++j) {
    float* col = tab + static_cast<long>(j - 1) * m1;
    for (int k = 1; k <= n1; ++k) {
      farrcheck(ind[k - 1], m1);
      wtab[k - 1] = col[ind[k - 1] - 1];
    }
    for (int k = 1; k <= n1; ++k) col[k - 1] = wtab[k - 1];
  }
}

void ordercol(float* tab, float* wtab, const int* ind, int m1, int m2, int n1, int n2) {
  checkextent(m1, m2, n1, n2);
  for (int i = 1; i <= n1; ++i) {
    for (int k = 1; k <= n2; ++k) {
      farrcheck(ind[k - 1], m2);
      wtab[k - 1] = tab[static_cast<long>(ind[k - 1] - 1) * m1 + (i - 1)];
    }
    for (int k = 1; k <= n2; ++k) tab[static_cast<long>(k - 1) * m1 + (i - 1)] = wtab[k - 1];
  }
}

}  // namespace qel
