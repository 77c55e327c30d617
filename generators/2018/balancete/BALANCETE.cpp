// 4.03 BALANCETE: the trial balance of the month, the balances of
// SICOM_MG_SALDOS rebuilt first, then a record 10 per account and its
// current-account details, on the shared rebuild and file with the shared
// details of the types 11 to 23, 25 and 26.
// Unlike 2019: the fund is "00000000" for every body, a pension body's too
// (no CADFUNDO look-up), in record 10 as in the details; the layout has no types 27 and 28, whose accounts
// get their account row alone; a type-24 detail names the entity's own
// court body (CodigoSicom) before its unit, and its query reads no
// conceding or receiving body.
#include "generators/2018/TdmGera2018.h"

#include "generators/common/arquivos/BALANCETE/BALANCETE/DetalhesTipos11a28.h"

namespace BALANCETE_2018_ {

constexpr int kUltimoTipo = 26;

} // namespace BALANCETE_2018_

QString TdmGera2018::Consulta_Fundo_Saldos() const
{
    // No fund query: "00000000" always.
    return QString();
}

QString TdmGera2018::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    return DetalhesTipos11a28::Campos(tipo, modo);
}

TdmGera2018::TChaveContaCorrente TdmGera2018::Chave_Detalhe(int tipo, const TLerColuna& coluna,
                                                            const TContextoChave& ctx)
{
    if (tipo > BALANCETE_2018_::kUltimoTipo)
        return {};
    if (tipo == 24)
        // The entity's body and the unit (empty when both unit codes are).
        return {Partes_Detalhe(ctx, {ctx.codigoSicom, Unidade_Sem_CO(coluna)}), QString()};
    return DetalhesTipos11a28::Chave(*this, tipo, coluna, ctx);
}

std::optional<TModuloBalancete::TConsultaContaCorrente> TdmGera2018::Consulta_Detalhe(int tipo, bool atual)
{
    if (tipo > BALANCETE_2018_::kUltimoTipo)
        return std::nullopt;
    if (tipo == 24) {
        const QString colunas = QStringLiteral("DESCON.CODIGO_TCE, TABUNIDADE.CODLO, TABUNIDADE.CODTCE");
        TConsultaContaCorrente c;
        c.extras = colunas;
        c.juncoes = QStringLiteral(" LEFT JOIN TABUNIDADE ON TABUNIDADE.CODLO = CONDIA_TCE.CODLO "
                                   " LEFT JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "
                                   " LEFT JOIN DESCON ON DESCON.CONTA = CONDIA_TCE.CONTA ");
        c.extrasGrupo = colunas + QStringLiteral(", CONDIA_TCE.IE");
        c.ordem = QStringLiteral("1,2,3");
        return c;
    }
    return DetalhesTipos11a28::Consulta(*this, tipo, atual);
}

void TdmGera2018::Validar_Linha_Conta_Corrente(const QString& /*tipo*/, const QString& /*linha*/)
{
    // Checked during the rebuild (Lancar_Detalhe).
}

bool TdmGera2018::Restos_Abertos()
{
    return DetalhesTipos11a28::Restos_Abertos(*this);
}

TModuloBalancete::TRestosAbertos TdmGera2018::Restos_Da_Conta()
{
    return DetalhesTipos11a28::Restos_Da_Conta(*this);
}

bool TdmGera2018::Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto)
{
    return DetalhesTipos11a28::Buscar_Resto(*this, ndoc, ano, resto);
}

void TdmGera2018::Lancar_Detalhe(const TLancamentoDetalhe& l)
{
    // The month's own movements are checked; the carried ones are not.
    if (l.tipoLcto != QLatin1String("ANT"))
        DetalhesTipos11a28::Validar_Linha(*this, l.tipo, l.chave);
    TModuloBalancete::Lancar_Detalhe(l);
}
