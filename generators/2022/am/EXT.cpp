// 5.31 EXT: the shared walk by the orders' sequence numbers
// (EXTPorSequencia) with 2022's record 20.
// Unlike 2023: no January move of the balances between old and new sources
// and no conversion of the items' sources; no check of court codes shared
// by several classifications; the sources have three characters; each
// balance is followed by its own payments (2023 writes every balance
// first); the payment's record names the order by its sequence number
// (ORDPGSEQ), not its key.
// Records: registro20 (a balance per code and source); the others are the walk's.
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/EXT/EXTPorSequencia.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

#include <cmath>

namespace EXT_2022_ {

using CamposCds::campo;

double arredondado(double v)
{
    return Arredonda(v, 2);
}

// The side a balance rests on: the transfers between the city hall and the
// chamber on the side the body type gives; a type 3 item without balance
// is a debit; any other by its sign.
QString natureza(const QString& tipo, const QString& subtipo, const QString& tipoOrgao, double saldo)
{
    if (tipo == QLatin1String("4") && (subtipo == QLatin1String("1") || subtipo == QLatin1String("2"))) {
        const bool prefeitura = tipoOrgao == QLatin1String("02");
        if (prefeitura || tipoOrgao == QLatin1String("01"))
            return (prefeitura == (subtipo == QLatin1String("1"))) ? QStringLiteral("D") : QStringLiteral("C");
    }
    const double s = arredondado(saldo);
    if (tipo == QLatin1String("3"))
        return s > 0 ? QStringLiteral("C") : QStringLiteral("D");
    return s >= 0 ? QStringLiteral("C") : QStringLiteral("D");
}

// The balance of CdsAux's code and source; false, with nothing written,
// for a row without balance nor movement.
bool registro20(TModuloGerador& dm)
{
    using EXTPorSequencia::Valor;
    TClientDataSet& cds = dm.CdsAux;
    const QString tipo = campo(cds, "TIPO").trimmed();
    const QString subtipo = campo(cds, "SUBTIPO").trimmed();
    const EXTPorSequencia::TSaldo saldo = EXTPorSequencia::Saldo(dm);
    const double inicial = saldo.inicial;
    const double d = saldo.debitos;
    const double c = saldo.creditos;
    const double final_ = saldo.final_;
    if (arredondado(inicial) == 0 && arredondado(d) == 0 && arredondado(c) == 0)
        return false;
    const bool transferencia = tipo == QLatin1String("4") && subtipo == QLatin1String("2")
                               && (dm.tipoOrgao == QLatin1String("01") || dm.tipoOrgao == QLatin1String("02"));
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "CODEXT"))
                        + Formata_Campo(QStringLiteral("ST"), 3, campo(cds, "CODFONTERECURSO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, transferencia ? dm.AnoAtu : QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(std::fabs(inicial)))
                        + Formata_Campo(QStringLiteral("ST"), 1, natureza(tipo, subtipo, dm.tipoOrgao, inicial))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(d))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(c))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(std::fabs(final_)))
                        + Formata_Campo(QStringLiteral("ST"), 1, natureza(tipo, subtipo, dm.tipoOrgao, final_)),
                    true);
    return true;
}

} // namespace EXT_2022_

void TdmGera2022::GeraAM_EXT()
{
    EXTPorSequencia::Gerar(*this, *this, EXT_2022_::registro20);
}
