#pragma once
// Marks a function as one of a module's C exports; everything else stays hidden.
#define ZELTA_EXPORT extern "C" __attribute__((visibility("default")))
