// 4.02 PESSOA: the persons registered, sent or changed in the month, and the
// cited ones registered in a later month, which are sent now and marked so,
// over the shared walk.
// Unlike 2020: a person changed in the month is sent as changed whatever the
// month it was sent in, but for one sent in this very month, which goes once,
// as new.
#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"

#include "generators/common/arquivos/AM/PESSOA/PESSOA.h"

namespace PESSOA_2019_ {

using Escritores::TPessoasDoMes;

QString Selecao()
{
    // A person without a registration date was not registered in the month.
    return Escritores::SQL_Pessoas_Novas(TPessoasDoMes::Tipo03PeloCodigo) + QStringLiteral("UNION ")
           + Escritores::SQL_Pessoas_Parte(
               "2", TPessoasDoMes::Tipo03PeloCodigo,
               QStringLiteral("D.DT_ALTERAR BETWEEN :INICIO AND :FIM "
                              "AND (D.DTCAD IS NULL OR D.DTCAD NOT BETWEEN :INICIO AND :FIM) "
                              "AND (D.DTENVIO_TCE IS NULL OR D.DTENVIO_TCE NOT BETWEEN :INICIO AND :FIM) "))
           + QStringLiteral("ORDER BY 4, 2, 1");
}

void GeraAM_PESSOA(TModuloGerador& dm)
{
    // A run of the log alone marks no cited person as sent: it writes
    // nothing to the base.
    const QStringList& citados = dynamic_cast<TdmGera2019&>(dm).listaFornRemessa;
    Escritores::GeraAM_PESSOA(dm, dm.Apenas_Log ? QStringList() : citados, Selecao());
}

} // namespace PESSOA_2019_
