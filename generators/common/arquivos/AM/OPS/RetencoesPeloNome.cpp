// See RetencoesPeloNome.h.
#include "generators/common/arquivos/AM/OPS/RetencoesPeloNome.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

namespace RetencoesPeloNome {

namespace RetencoesPeloNome_ {

QString porNome()
{
    auto tem = [](const char* parte) {
        return QStringLiteral("f.nomre LIKE '%") + QLatin1String(parte) + QStringLiteral("%'");
    };
    return QStringLiteral("CASE WHEN ") + tem("INSS") + QStringLiteral(" THEN '0001' WHEN ") + tem("RPPS")
           + QStringLiteral(" THEN '0002' WHEN ") + tem("IRRF") + QStringLiteral(" THEN '0003' WHEN ") + tem("ISS")
           + QStringLiteral(" THEN '0004' ELSE '9999' END");
}

// The type as four digits; a type the query could not give stays empty
// rather than take the previous line's.
QString tipo(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) : QString();
}

// Plain text, as every layout writes record 13 (PagamentosPorSequencia::
// Linha_Retencao_Texto), the type as four digits.
void registro13(TModuloGerador& dm, const QString& linha)
{
    using CamposCds::campo;
    TClientDataSet& cds = dm.CdsAux3;
    dm.Gravar_Linha(PagamentosPorSequencia::Linha_Retencao_Texto(linha, tipo(campo(cds, "TIPORETENCAO")),
                                                                 campo(cds, "DESCRICAORETENCAO"),
                                                                 cds.FieldByName(QStringLiteral("VLRETENCAO")).AsFloat()),
                    true);
}

} // namespace RetencoesPeloNome_

const OPSPorSequencia::TRetencoes& Retencoes()
{
    static const OPSPorSequencia::TRetencoes r{
        .porNome = RetencoesPeloNome_::porNome(),
        .porTipo = QStringLiteral("LPAD(CAST(tx.codsubtipo AS VARCHAR(4)), 4, '0')"),
        .registro13 = RetencoesPeloNome_::registro13,
    };
    return r;
}

} // namespace RetencoesPeloNome
