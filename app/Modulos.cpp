/*
 * Defines the shared pointer, null until the module is created.
 */
#include "app/Modulos.h"

#include "core/TdmBase.h"

TdmBase* dmBase = nullptr;
