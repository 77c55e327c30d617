#pragma once
// The previous exercise's database of the session, opened on first use.
#include "core/TDM.h"
#include "platform/db/TFDConnection.h"

#include <exception>

// False when there is no previous year's database to open.
inline bool AbreConexaoAnterior()
{
    if (!DM)
        return false;
    TFDConnection& anterior = DM->ConexaoAnt;
    if (!anterior.Connected()) {
        try {
            anterior.Open();
        } catch (const std::exception&) {
            // Still closed: there is no previous year's database.
        }
    }
    return anterior.Connected();
}
