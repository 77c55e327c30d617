// The writers of the 2024 module by generation type and file code.
#include "generators/2024/TdmGERA2024.h"

TdmGERA2024::TEscritor TdmGERA2024::Escritor(int tipo, const QString& codigo)
{
    struct Escritor {
        int tipo;
        const char* codigo;
        TEscritor gera;
    };
    static const Escritor tabela[] = {
        {-1, "", nullptr},
    };
    for (const Escritor& e : tabela)
        if (e.gera && e.tipo == tipo && codigo == QLatin1String(e.codigo))
            return e.gera;
    return nullptr;
}
