// 4.30 EXT: the shared walk by the orders' sequence numbers
// (EXTPorSequencia) with 2021's record 20.
// Unlike 2022: record 20 has no exercise field; a balance row without
// balance nor movement is written too; the opening balance of a type 3
// item without balance is a credit (only its final one is a debit).
// Records: registro20 (a balance per code and source); the others are the walk's.
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/EXT/EXTPorSequencia.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

#include <cmath>

namespace EXT_2021_ {

using CamposCds::campo;

QString porSinal(double saldo)
{
    return Arredonda(saldo, 2) >= 0 ? QStringLiteral("C") : QStringLiteral("D");
}

// The sides the transfers between the city hall and the chamber rest on,
// by the body type; empty for any other row or body, which go by sign.
QString lado(const QString& tipo, const QString& subtipo, const QString& tipoOrgao)
{
    if (tipo != QLatin1String("4") || (subtipo != QLatin1String("1") && subtipo != QLatin1String("2")))
        return QString();
    const bool prefeitura = tipoOrgao == QLatin1String("02");
    if (!prefeitura && tipoOrgao != QLatin1String("01"))
        return QString();
    return (prefeitura == (subtipo == QLatin1String("1"))) ? QStringLiteral("D") : QStringLiteral("C");
}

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
    // Every row has its natures of its own, never the previous line's.
    QString naturezaInicial = lado(tipo, subtipo, dm.tipoOrgao);
    QString naturezaFinal = naturezaInicial;
    if (naturezaInicial.isEmpty()) {
        naturezaInicial = porSinal(inicial);
        naturezaFinal = tipo == QLatin1String("3") && Arredonda(final_, 2) == 0 ? QStringLiteral("D") : porSinal(final_);
    }
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "CODEXT"))
                        + Formata_Campo(QStringLiteral("ST"), 3, campo(cds, "CODFONTERECURSO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(std::fabs(inicial)))
                        + Formata_Campo(QStringLiteral("ST"), 1, naturezaInicial)
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(d))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(c))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(std::fabs(final_)))
                        + Formata_Campo(QStringLiteral("ST"), 1, naturezaFinal),
                    true);
    return true;
}

} // namespace EXT_2021_

void TdmGera2021::GeraAM_EXT()
{
    EXTPorSequencia::Gerar(*this, *this, EXT_2021_::registro20);
}
