// 5.33 OPS: the shared walk by the orders' sequence numbers
// (OPSPorSequencia) with 2022's withholdings.
// Unlike 2023: the orders are named by their sequence numbers (ORDPGSEQ);
// record 11 has no CO code and a three-character source, and its number
// restarts with each order; record 12 has no default description and its
// number is the document's own; record 13 takes the type as the query
// gives it; no
// check of the order's description, of the documents found nor of the
// payments' apportionment; payments through bank accounts of type 0 are
// left out.
// Records: registro13 (an amount withheld); the others are the walk's.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/OPS/OPSPorSequencia.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/FuncoesTexto.h"

namespace OPS_2022_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return OPSPorSequencia::Tabelas();
}

// The revenue's name with its points taken out: INSS, RPPS, IRRF (or the
// income tax withheld at source spelled out), ISS, else 9999.
QString porNome()
{
    const QString nome = QStringLiteral("UPPER(REPLACE(f.nomre, '.', ''))");
    auto tem = [&](const char* parte) { return nome + QStringLiteral(" LIKE '%") + QLatin1String(parte) + QStringLiteral("%'"); };
    return QStringLiteral("CASE WHEN ") + tem("INSS") + QStringLiteral(" THEN '0001' WHEN ") + tem("RPPS")
           + QStringLiteral(" THEN '0002' WHEN ") + tem("IRRF") + QStringLiteral(" OR (") + tem("IMPOSTO")
           + QStringLiteral(" AND ") + tem("RENDA") + QStringLiteral(" AND ") + tem("RETID") + QStringLiteral(" AND ")
           + tem("FONTE") + QStringLiteral(") THEN '0003' WHEN ") + tem("ISS")
           + QStringLiteral(" THEN '0004' ELSE '9999' END");
}

// Plain text (PagamentosPorSequencia::Linha_Retencao_Texto), the type as
// the query gives it.
void registro13(TModuloGerador& dm, const QString& linha)
{
    using CamposCds::campo;
    TClientDataSet& cds = dm.CdsAux3;
    dm.Gravar_Linha(PagamentosPorSequencia::Linha_Retencao_Texto(linha, campo(cds, "TIPORETENCAO"),
                                                                 campo(cds, "DESCRICAORETENCAO"),
                                                                 cds.FieldByName(QStringLiteral("VLRETENCAO")).AsFloat()),
                    true);
}

} // namespace OPS_2022_

void TdmGera2022::GeraAM_OPS()
{
    static const OPSPorSequencia::TRetencoes retencoes{
        .porNome = OPS_2022_::porNome(),
        .porTipo = QStringLiteral("COALESCE(LPAD(CAST(tx.codsubtipo AS VARCHAR(4)), 4, '0'), '9999')"),
        .registro13 = OPS_2022_::registro13,
    };
    OPSPorSequencia::Gerar(*this, *this, retencoes);
}
