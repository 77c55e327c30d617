// The SQL of the procurement notices' adhesions.
#include "generators/2026/TdmGERA2026.h"

QString TdmGERA2026::SQL_Regra_Carona()
{
    return SQL_Regra_Carona_Desde(2024);
}
