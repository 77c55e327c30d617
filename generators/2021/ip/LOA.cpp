// 4.04 LOA: the budget law of the exercise (record 10) and the
// supplementation it authorises (record 11), from the budget parameters.
// Unlike 2022: without a row of parameters the level of the appropriations
// is still 2 and the kind of authorisation 1, as for any row (2022 writes 0
// in both).
#include "generators/2021/Registros2021.h"
#include "generators/common/arquivos/IP/LOA/LOA.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace IP_LOA_2021_ {

void GeraIP_LOA(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Abrir_Consulta(QStringLiteral("SELECT LEI, DTLEI, DTPUBLICACAO, DOTACAO, PERCE FROM PARAMORC"), dm.CdsAux);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // Only the first row counts; without one the checks fire and both
    // records still go out.
    const bool porElemento = CamposCds::campo(dm.CdsAux, "DOTACAO") == QLatin1String("E");
    LOA::Registro10(dm, porElemento ? QStringLiteral("1") : QStringLiteral("2"));
    LOA::Registro11(dm, QStringLiteral("1"));
    dm.Proximo_Registro();
    dm.Fechar_Arquivo();
}

} // namespace IP_LOA_2021_
