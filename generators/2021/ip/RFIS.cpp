// 4.12 RFIS: the fiscal risks of the budget-guidelines law (record 10) and
// the measure planned against each (record 11), over the shared records.
// Unlike 2022: the court's kind of a risk is the first of the kinds' texts
// that its description holds, in any case (not the whole text alike), and
// no row is left out as a total line.
#include "generators/2021/Registros2021.h"
#include "generators/common/arquivos/IP/RFIS/RFIS.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

namespace IP_RFIS_2021_ {

void GeraIP_RFIS(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Abrir_Consulta(QStringLiteral("select desc1, vano1, desc2, vano2 from ldo_riscos "
                                     "where coalesce(vano1, 0) <> 0 or coalesce(vano2, 0) <> 0 order by cod"),
                      dm.CdsAux);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    if (dm.CdsAux.Eof()) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    int i = 0;
    while (!dm.CdsAux.Eof()) {
        const QString risco = dm.CdsAux.FieldByName(QStringLiteral("DESC1")).AsString();
        const double vano1 = dm.CdsAux.FieldByName(QStringLiteral("VANO1")).AsFloat();
        const double vano2 = dm.CdsAux.FieldByName(QStringLiteral("VANO2")).AsFloat();
        // A risk without amount writes nothing, its measure neither.
        if (vano1 != 0) {
            const QString numero = QString::number(++i);
            RFIS::Registro10(dm, numero, RFIS::Tipo_Pelo_Texto(risco), risco, Arredonda(vano1, 2));
            if (vano2 != 0)
                RFIS::Registro11(dm, numero, dm.CdsAux.FieldByName(QStringLiteral("DESC2")).AsString().left(50),
                                 Arredonda(vano2, 2));
        }
        dm.Proximo_Registro();
    }
    // Risks read without an amount of their own send none: still a file the court reads.
    if (i == 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace IP_RFIS_2021_
