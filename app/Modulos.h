#pragma once
// The base data module created at start, after the main window; it lives
// until the program ends.
class TdmBase;

extern TdmBase* dmBase;
