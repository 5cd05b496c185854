#include "finance/BltCobranca.h"
