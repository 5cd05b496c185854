#pragma once
// The host database's tables and sequences (schema/) as the rest of the tree reaches them.
#include "hostdb/schema/Schema.h"
