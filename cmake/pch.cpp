// Compiled only to build the precompiled header the other targets reuse.
