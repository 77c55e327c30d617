// 4.29 EXT: the shared walk without the independent entries
// (EXTSemIndependentes), its record 31 unchecked.
// Unlike 2019: a type 3 item ending at zero takes its final nature by its
// sign ("C") like any other balance; a creditor of no kind is named by its
// foreign document; a payment document of a kind the court does not name
// is described by its kind alone, not by the text the order gave it.
#include "generators/2018/Registros2018.h"
#include "generators/2018/TdmGera2018.h"

#include "generators/common/arquivos/AM/EXT/EXTSemIndependentes.h"
#include "generators/common/modulo/TModuloGerador.h"


namespace EXT_2018_ {

// Record 20 of CdsAux's balance row; false for one of zeros (in cents).
bool registro20(TModuloGerador& dm)
{
    const EXTPorSequencia::TSaldo s = EXTPorSequencia::Saldo_Sem_Independentes(dm);
    if (EXTSemIndependentes::Zerado(s))
        return false;
    EXTPorSequencia::Registro20_Com_Naturezas(dm, s, EXTPorSequencia::Naturezas_Sem_Terceiros(dm, s));
    return true;
}

// The payments' parts as the year words them.
const EXTPorSequencia::TConsultasAno& consultas()
{
    static const EXTPorSequencia::TConsultasAno c{
        .documentoCredor = QStringLiteral("CASE WHEN DF.CODTIP <> '03' THEN DF.INSMF ELSE DF.ESTRANGEIRO_DOC END"),
        .descricaoDocumento = QStringLiteral("CASE WHEN CQ.TIPODOCFINAN IN (2, 6, 5) THEN NULL ELSE DOC.DESCR END")};
    return c;
}

std::vector<TRegraLida> Regras() { return EXTPorSequencia::Regras(consultas()); }

} // namespace EXT_2018_

void TdmGera2018::GeraAM_EXT()
{
    EXTPorSequencia::Gerar(*this, *this, EXT_2018_::registro20, EXTSemIndependentes::Campos31(),
                           EXTPorSequencia::Registro31_Sem_Conferencia, EXT_2018_::consultas());
}
