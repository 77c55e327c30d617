// 4.32 OPS: the shared walk by the orders' sequence numbers
// (OPSPorSequencia) with 2021's withholdings.
// Unlike 2022: a withholding on budget revenue is typed by the revenue's
// name as it is written (INSS, RPPS, IRRF, ISS, else 9999), one on
// extra-budget revenue by its subtype alone (none: no type); record 13 is
// written field by field like every other record.
// Records: registro13 (an amount withheld); the others are the walk's.
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/OPS/OPSPorSequencia.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

namespace OPS_2021_ {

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

} // namespace OPS_2021_

void TdmGera2021::GeraAM_OPS()
{
    static const OPSPorSequencia::TRetencoes retencoes{
        .porNome = OPS_2021_::porNome(),
        .porTipo = QStringLiteral("LPAD(CAST(tx.codsubtipo AS VARCHAR(4)), 4, '0')"),
        .registro13 = OPS_2021_::registro13,
    };
    OPSPorSequencia::Gerar(*this, *this, retencoes);
}
