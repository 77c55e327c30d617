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

// Through the field formatter: a separator or a line break in the
// description never splits the line.
void registro13(TModuloGerador& dm, const QString& linha)
{
    namespace P = PagamentosPorSequencia;
    using CamposCds::campo;
    TClientDataSet& cds = dm.CdsAux3;
    const QString t = tipo(campo(cds, "TIPORETENCAO"));
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("13"))
                        + Formata_Campo(QStringLiteral("ST"), 15, linha) + Formata_Campo(QStringLiteral("ST"), 4, t)
                        + Formata_Campo(QStringLiteral("ST"), 50,
                                        P::Descricao_Retencao(t, campo(cds, "DESCRICAORETENCAO")))
                        + Formata_Campo(QStringLiteral("ST"), 14,
                                        P::Montante(cds.FieldByName(QStringLiteral("VLRETENCAO")).AsFloat())),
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
