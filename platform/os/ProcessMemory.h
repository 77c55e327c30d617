#pragma once
// The process's memory: the C library's allocator keeps one arena. By
// default each thread that allocates at the same time as another gets an
// arena of its own (the package's deflate worker, the embedded engine's
// threads), and what one frees stays resident in it for that thread alone:
// a December package of a large city then peaks some 80 MB above one arena
// (two arenas keep some 20 MB of it). Must run at the start, before other
// threads allocate.
#include <malloc.h>

inline void SetProcessMemory()
{
    mallopt(M_ARENA_MAX, 1);
}
