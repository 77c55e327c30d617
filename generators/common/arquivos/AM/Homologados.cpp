/*
 * Two interchangeable rules that pick the body and unit of a row, differing only in how they treat
 * an earlier year of ratification.
 */
#include "generators/common/arquivos/AM/Homologados.h"

#include "generators/common/modulo/CamposCds.h"

namespace Homologados {

using CamposCds::campo;

TResponsavel Ambos(const TModuloGerador& dm, TClientDataSet& cds)
{
    TResponsavel r{campo(cds, "ORGAORESP").trimmed(), campo(cds, "UNIDRESP").trimmed(), QString()};
    const QString ano = campo(cds, "EXERCICIOHOMOLOGACAO").trimmed();
    // Values of blanks alone count as missing after the trim. Without a ratification year the pair
    // is returned as it is, even incomplete.
    if ((!r.orgao.isEmpty() && !r.unidade.isEmpty()) || ano.isEmpty())
        return r;
    // Compared as text, which orders four-digit years correctly; ratified in 2019 with a current
    // year of 2021 gives k = 2.
    if (ano < dm.AnoAtu) {
        const int k = dm.AnoAtu.toInt() - ano.toInt();
        return {dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), k),
                dm.Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), k), QString()};
    }
    return {dm.CodOrgao_Resplic, dm.CodUnid_Resplic, QString()};
}

TResponsavel Ambos_Qualquer_Ano(const TModuloGerador& dm, TClientDataSet& cds)
{
    TResponsavel r{campo(cds, "ORGAORESP").trimmed(), campo(cds, "UNIDRESP").trimmed(), QString()};
    const QString ano = campo(cds, "EXERCICIOHOMOLOGACAO").trimmed();
    if ((!r.orgao.isEmpty() && !r.unidade.isEmpty()) || ano.isEmpty())
        return r;
    if (ano < dm.AnoAtu) {
        // A null base means no database for that year, while encontrada tells whether the database
        // found holds the entity.
        const auto base = dm.Resplic_Do_Exercicio(ano);
        if (!base)
            return {dm.CodOrgao_Resplic, dm.CodUnid_Resplic, QString()};
        if (base->encontrada)
            return {base->orgao, base->unidade, QString()};
        return r;
    }
    return {dm.CodOrgao_Resplic, dm.CodUnid_Resplic, QString()};
}

} // namespace Homologados
