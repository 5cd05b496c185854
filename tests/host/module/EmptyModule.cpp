// A library with no module exports at all.
#include "modules/Export.h"

ZELTA_EXPORT int zelta_nada() {
  return 0;
}
