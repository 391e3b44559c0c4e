/*
 * Frees a lifetime's shared cell once its last reference is released.
 */
#include "base/Handle.h"

namespace Base {

void Lifetime::Release(Cell* cell) {
    if (--cell->References == 0)
        delete cell;
}

}  // namespace Base
