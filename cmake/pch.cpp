// Compiles nothing of its own: the target carries the precompiled standard
// headers the folder libraries reuse (cmake/Folders.cmake).
