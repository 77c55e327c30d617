// 4.07 RPSD: the payables of earlier exercises without cash availability.
// Unlike 2019: 2018 sends none of their records; the file is the empty-file
// record alone, for either kind of statements.
#include "generators/2018/Registros2018.h"
#include "generators/common/modulo/TModuloGerador.h"

void RPSD_2018_::GeraDCASP_RPSD(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // The entities' probe the layout's run makes; its rows decide nothing.
    dm.Abrir_Consulta(QStringLiteral("select empresa from tabempresa where empresa = :EMPRESA"), dm.CdsAux,
                      {{QStringLiteral("EMPRESA"), Variant(QStringLiteral("0"))}});
    dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
