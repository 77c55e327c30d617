// The trial balance's detail keys, queries and line checks by this year's
// rules. Unlike 2025: the type-29 detail ends with the debt's code, without
// the contract and the law of a consolidated debt; a listed account's type-20
// year of the exercise stays; a type-22 line is not checked.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/TModuloBalanceteTipo29.h"

#include "core/TDM.h"
#include "pcasp/IPCASP.h"

namespace BALANCETE_2024_ {

// The type-29 detail after the account and the fund; its fields are written
// as built, without a width. A function's own static: the profile reads it
// while the program starts, in whatever order the files are initialised.
const TTabelaCampos<TValoresTipo29>& Tipo29()
{
    using namespace Campos29;
    static const TTabelaCampos<TValoresTipo29> t = {
        {.nome = "atributoSuperavit", .tipo = u"ST", .tamanho = 0, .valor = atributo},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 0, .valor = fonte},
        {.nome = "dividaConsolidada", .tipo = u"ST", .tamanho = 0, .valor = codigoDivida},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("BALANCETE"), QStringLiteral("29"), Tipo29())};
}

} // namespace BALANCETE_2024_

TdmGERA2024::TChaveContaCorrente TdmGERA2024::Chave_Conta_Corrente(int tipo, const TLerColuna& coluna,
                                                                   const TContextoChave& ctx)
{
    TChaveContaCorrente c = TModuloGerador::Chave_Conta_Corrente(Perfil2024(), tipo, coluna, ctx);
    // Unlike 2025: a listed account's type-20 year equal to the exercise
    // stays in every month. The shared key left it empty, its last field.
    if (tipo == 20 && ctx.mes != QLatin1String("13") && Conta_Com_Ano_Tipo20(ctx.conta)
        && c.chave.endsWith(QLatin1String(";;"))) {
        const QString lido = coluna(QStringLiteral("ANO_DOC")).value_or(QString()).trimmed();
        const qint64 ano = lido.isEmpty() ? 0 : lido.toLongLong();
        const QString texto = ano >= 1 ? QString::number(ano).rightJustified(4, QLatin1Char('0')) : QString();
        if (texto == ctx.anoAtu) {
            c.chave.chop(1);
            c.chave += texto + QLatin1Char(';');
        }
    }
    return c;
}

QString TdmGERA2024::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    TCamposPCASP campos;
    if (DM && DM->PCASP_OBJ)
        DM->PCASP_OBJ->CamposContaCorrente(tipo, modo, campos);
    return TextoCampos(campos);
}

void TdmGERA2024::Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha)
{
    if (tipo == QLatin1String("22"))
        return;
    TModuloGerador::Validar_Linha_Conta_Corrente(tipo, linha);
}
