// 5.22 CONV: the agreements the entity received, written as the newer years
// write them. Unlike 2025: the grantors of the agreements written go into the
// run's persons list, so that the persons file sends a grantor registered
// after the month in this month.
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/Convenios.h"

namespace CONV_2024_ {

// The grantors of the entity's agreements due in the period (:EMPRESA, :INI,
// :FIM), in the order their records 11 follow: the agreements of the same
// code and base as one written each give theirs.
QString Sql_Concedentes()
{
    return QStringLiteral("SELECT f.CODIF FROM CADCONV c "
                          "JOIN CADCONV g ON g.CONVENIO = c.CONVENIO AND g.DB = c.DB AND g.EMPRESA = :EMPRESA "
                          "JOIN DESFOR f ON f.PK_DESFOR = g.FK_CODIF "
                          "WHERE c.TIPO BETWEEN 4 AND 7 AND c.EMPRESA = :EMPRESA AND")
           + Convenios::Devido(QStringLiteral("c"), QStringLiteral("DTASSI"))
           + TModuloGerador::SQL_Da_Base(QStringLiteral("c")) + QStringLiteral(" ORDER BY c.CONVENIO");
}

} // namespace CONV_2024_

void TdmGERA2024::GeraAM_CONV()
{
    if (!Escritores::GeraAM_CONV(*this, {.contrapartidaDoPeriodo = true}))
        return;
    Para_Cada_Linha(CONV_2024_::Sql_Concedentes(),
                    {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                     {QStringLiteral("INI"), Variant(Convenios::Data(DataINI))},
                     {QStringLiteral("FIM"), Variant(Convenios::Data(DataFIM))}},
                    [&] {
                        const QString codif = Aux8(QStringLiteral("CODIF")).trimmed();
                        if (!codif.isEmpty())
                            Adicionar_Fornecedor_Remessa(codif);
                    });
}
