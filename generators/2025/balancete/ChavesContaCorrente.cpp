// The trial balance's detail keys and queries by this year's rules. Unlike
// 2026: the type-29 detail ends at the authorising law's date, without the
// creditor.
#include "generators/2025/Perfil2025.h"
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/modulo/TModuloBalanceteTipo29.h"

#include "core/TDM.h"
#include "pcasp/IPCASP.h"

namespace BALANCETE_2025_ {

// The type-29 detail after the account and the fund; its fields are written
// as built, without a width. A function's own static: the profile reads it
// while the program starts, in whatever order the files are initialised.
const TTabelaCampos<TValoresTipo29>& Tipo29()
{
    using namespace Campos29;
    static const TTabelaCampos<TValoresTipo29> t = {
        {.nome = "atributoSuperavit", .tipo = u"ST", .tamanho = 0, .valor = atributo},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 0, .valor = fonte},
        {.nome = "dividaConsolidada", .tipo = u"ST", .tamanho = 0, .valor = compoeDivida},
        {.nome = "nroContratoDivida", .tipo = u"ST", .tamanho = 0, .valor = contrato},
        {.nome = "dtAssinaturaContrato", .tipo = u"ST", .tamanho = 0, .valor = dataAssinatura},
        {.nome = "nroLeiAutorizacao", .tipo = u"ST", .tamanho = 0, .valor = leiAutorizacao},
        {.nome = "dtLeiAutorizacao", .tipo = u"ST", .tamanho = 0, .valor = dataLei},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("BALANCETE"), QStringLiteral("29"), Tipo29())};
}

} // namespace BALANCETE_2025_

TdmGERA2025::TChaveContaCorrente TdmGERA2025::Chave_Conta_Corrente(int tipo, const TLerColuna& coluna,
                                                                   const TContextoChave& ctx)
{
    return TModuloGerador::Chave_Conta_Corrente(Perfil2025(), tipo, coluna, ctx);
}

std::optional<TdmGERA2025::TConsultaContaCorrente> TdmGERA2025::Consulta_Conta_Corrente(int tipo, bool atual)
{
    return TModuloGerador::Consulta_Conta_Corrente(Perfil2025(), tipo, atual);
}

QString TdmGERA2025::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    TCamposPCASP campos;
    if (DM && DM->PCASP_OBJ)
        DM->PCASP_OBJ->CamposContaCorrente(tipo, modo, campos);
    return TextoCampos(campos);
}
