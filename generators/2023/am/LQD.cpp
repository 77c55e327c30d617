// 5.30 LQD and 5.31 ALQ: the liquidations of the month and their annulments.
// Unlike 2024: the CO of record 11 of an unpaid commitment of earlier years
// comes from the commitment's source of the 2022 layout, not from its CO;
// ALQ's other annulments take the allocation's CO, not the commitment's.
#include "generators/2023/Registros2023.h"
#include "generators/common/arquivos/AM/ALQ/ALQ.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace LQD_2023_ {

using Escritores::TValoresFonteLiquidacao;
namespace Campos = Escritores::CamposFonteLiquidacao;

// The CO of an old 3-digit source: characters 2, 5 and 6 of the 2022 source.
QString CO_Fonte_Antiga(const QString& fonteAntiga)
{
    const QString antiga = fonteAntiga.mid(1, 1) + fonteAntiga.mid(4, 2);
    if (antiga == QLatin1String("101") || antiga == QLatin1String("201"))
        return QStringLiteral("1001");
    if (antiga == QLatin1String("102") || antiga == QLatin1String("202"))
        return QStringLiteral("1002");
    if (antiga == QLatin1String("118") || antiga == QLatin1String("166") || antiga == QLatin1String("218")
        || antiga == QLatin1String("266"))
        return QStringLiteral("1070");
    return QStringLiteral("0000");
}

bool restos(const TValoresFonteLiquidacao& v)
{
    return CamposCds::campo(v.cds, "TPLIQUIDACAO").trimmed() == QLatin1String("2");
}

// An unpaid commitment's CO from its old source, else the row's; either
// written only where the court's table allows it for the source.
QString co(const TValoresFonteLiquidacao& v)
{
    if (!restos(v))
        return Campos::co(v);
    return v.dm.Validar_CO_Fonte(Campos::fonte(v), CO_Fonte_Antiga(CamposCds::campo(v.cds, "FONTEANT")));
}

// The same for an annulment, whose other CO is the allocation's.
QString coAnulacao(const TValoresFonteLiquidacao& v)
{
    if (!restos(v))
        return v.dm.Validar_CO_Fonte(Campos::fonte(v), CamposCds::campo(v.cds, "FONROFICHA"));
    return co(v);
}

const Escritores::TTabelaFonteLiquidacao& Registro11_LQD()
{
    static const Escritores::TTabelaFonteLiquidacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos::tipo},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = Campos::codigo},
        {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 7, .valor = Campos::fonte},
        {.nome = "codCO", .tipo = u"TF", .tamanho = 4, .valor = co},
        {.nome = "valorFonte", .tipo = u"VL", .tamanho = 14, .valor = Campos::valor},
    };
    return t;
}

const Escritores::TTabelaFonteLiquidacao& Registro11_ALQ()
{
    static const Escritores::TTabelaFonteLiquidacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos::tipo},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = Campos::codigo},
        {.nome = "codFonteRecursos", .tipo = u"TF", .tamanho = 7, .valor = Campos::fonte},
        {.nome = "codCO", .tipo = u"TF", .tamanho = 4, .valor = coAnulacao},
        {.nome = "valorAnuladoFonte", .tipo = u"VL", .tamanho = 14, .valor = Campos::anulado},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_Liquidacao(Registro11_LQD(), Registro11_ALQ());
}

} // namespace LQD_2023_
