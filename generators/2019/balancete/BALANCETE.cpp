// 4.03 BALANCETE: the trial balance of the month, the balances of
// SICOM_MG_SALDOS rebuilt first, then a record 10 per account and its
// current-account details, on the shared rebuild and file with the details
// of types 11 to 28 without CO parts.
// Unlike 2020: a detail's parts are checked while the month is rebuilt, at
// each of the month's movements (a detail only carried from earlier months
// is not checked, one whose line is left out for being all zeros is), not
// at each written line; the closing month books the budget accounts' debits
// and credits apart; January continues no detail of the previous exercise.
#include "generators/2019/TdmGera2019.h"

#include "generators/common/arquivos/BALANCETE/BALANCETE/DetalhesTipos11a28.h"

QString TdmGera2019::Consulta_Fundo_Saldos() const
{
    return DetalhesTipos11a28::Consulta_Fundo();
}

QString TdmGera2019::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    return DetalhesTipos11a28::Campos(tipo, modo);
}

TdmGera2019::TChaveContaCorrente TdmGera2019::Chave_Detalhe(int tipo, const TLerColuna& coluna,
                                                            const TContextoChave& ctx)
{
    return DetalhesTipos11a28::Chave(*this, tipo, coluna, ctx);
}

std::optional<TModuloBalancete::TConsultaContaCorrente> TdmGera2019::Consulta_Detalhe(int tipo, bool atual)
{
    return DetalhesTipos11a28::Consulta(*this, tipo, atual);
}

void TdmGera2019::Validar_Linha_Conta_Corrente(const QString& /*tipo*/, const QString& /*linha*/)
{
    // Checked during the rebuild (Lancar_Detalhe).
}

bool TdmGera2019::Restos_Abertos()
{
    return DetalhesTipos11a28::Restos_Abertos(*this);
}

TModuloBalancete::TRestosAbertos TdmGera2019::Restos_Da_Conta()
{
    return DetalhesTipos11a28::Restos_Da_Conta(*this);
}

bool TdmGera2019::Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto)
{
    return DetalhesTipos11a28::Buscar_Resto(*this, ndoc, ano, resto);
}

void TdmGera2019::Lancar_Detalhe(const TLancamentoDetalhe& l)
{
    // The month's own movements are checked; the carried ones are not.
    if (l.tipoLcto != QLatin1String("ANT"))
        DetalhesTipos11a28::Validar_Linha(*this, l.tipo, l.chave);
    TModuloBalancete::Lancar_Detalhe(l);
}
