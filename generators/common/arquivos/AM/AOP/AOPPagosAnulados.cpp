// AOP by the orders' sequence numbers; see AOPPagosAnulados.h.
#include "generators/common/arquivos/AM/AOP/AOPPagosAnulados.h"

#include "generators/common/arquivos/AM/AOP/AOPPorSequencia.h"
#include "generators/common/arquivos/AM/PagamentosPorSequencia.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace AOPPagosAnulados_ {

// The annulling commitments dp (kind "DA", paid back in the month) of the
// entity, the commitment each annuls (dpa), its liquidations (v) and the
// orders that paid them (op); each row once per annulling commitment,
// liquidation and order, whatever the parcels between them. The allocation
// is joined on the commitment's FICHA plus 0, so that the engine starts
// from the commitments annulled in the month: from the entity's
// allocations it read every commitment of the year by FICHA.
QString pagosAnulados(const TModuloGerador& dm, const QString& colunas)
{
    return QStringLiteral("SELECT DISTINCT dp.pkemp AS pkemp_anulador, ") + colunas
           + QStringLiteral(" FROM despes dp "
                            "JOIN despes dpa ON dpa.pkemp = dp.pkempa AND dpa.db = dp.db "
                            "JOIN viewliq v ON v.pkemp = dpa.pkemp AND v.db = dpa.db "
                            "JOIN dessub ds ON ds.pkemp = v.pkemp AND ds.numliq = v.numsub AND ds.db = v.db "
                            "JOIN subord so ON so.pkemp = ds.pkemp AND so.numsub = ds.numsub AND so.db = ds.db "
                            "JOIN ordpag op ON op.ordpg = so.ordpg AND op.db = so.db "
                            "JOIN desdis dd ON dd.ficha = dp.ficha + 0 AND dd.db = dp.db "
                            "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                            "LEFT JOIN tabunidade ta ON ta.codlo = dp.codlo_ant AND ta.db = dp.db "
                            "WHERE dp.tpem = 'DA' AND CAST(dp.dtpag AS DATE) BETWEEN :INICIO AND :FIM "
                            "AND dp.vadem < 0 AND dp.vapag < 0 AND dd.empresa = :EMPRESA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("dp"));
}

} // namespace AOPPagosAnulados_

void AOPPagosAnulados::Gerar(TModuloGerador& dm)
{
    AOPPagosAnulados::Gerar_Do_Ano(dm, AOPPorSequencia::Anulacoes_Sem_Restos());
}

void AOPPagosAnulados::Gerar_Do_Ano(TModuloGerador& dm, const AOPPorSequencia::TAnulacoesAno& ano)
{
    namespace P = PagamentosPorSequencia;
    if (!dm.Abrir_Arquivo())
        return;
    const auto periodo = AOPPorSequencia::Periodo(dm);
    const AOPPorSequencia::TAnulacoes anulacoes = AOPPorSequencia::Anulacoes_Do_Mes(dm, ano);
    dm.Abrir_Consulta(anulacoes.registro10
                       + QStringLiteral(" UNION ALL SELECT codunidade, nroop, dtpagamento, nroanulacaoop, dtanulacaoop, "
                                        "justificativaanulacao, SUM(vadem) * -1 FROM (")
                       + AOPPagosAnulados_::pagosAnulados(
                           dm, P::SQL_Unidade(true)
                                      + QStringLiteral(" AS codunidade, op.ordpgseq AS nroop, "
                                                       "CAST(op.dtpag AS DATE) AS dtpagamento, "
                                                       "v.numsub AS nroanulacaoop, dp.datae AS dtanulacaoop, "
                                                       "CAST(SUBSTRING(op.produ FROM 1 FOR 500) AS VARCHAR(500)) "
                                                       "AS justificativaanulacao, dp.vadem"))
                       + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 2, 3"),
                   dm.CdsAux, periodo);
    // An unpaid commitment of an earlier exercise annulled comes back to its
    // commitment's source.
    const QString fonte = QStringLiteral("CASE WHEN dd.extra = 'S' AND dd.balco LIKE '3211%' THEN ")
                          + P::SQL_Fonte("dp", "frc") + QStringLiteral(" ELSE ") + P::SQL_Fonte("dd", "foncodigo")
                          + QStringLiteral(" END");
    const QString colunas11 = AOPPorSequencia::Colunas11();
    dm.Abrir_Consulta(
        QStringLiteral("SELECT ") + colunas11 + QStringLiteral(", SUM(vlanulacaoop) AS vlanulacaoop FROM (")
            + anulacoes.registro11 + QStringLiteral(" UNION ALL SELECT ") + colunas11
            + QStringLiteral(", SUM(vadem) * -1 FROM (")
            + AOPPagosAnulados_::pagosAnulados(
                dm, QStringLiteral("'1' AS tipopagamento, ") + P::SQL_Unidade(true)
                           + QStringLiteral(" AS codunidade, op.ordpgseq AS nroop, CAST(op.dtpag AS DATE) AS dtpagamento, "
                                            "CAST(dpa.nempg AS VARCHAR(22)) AS nroempenho, "
                                            "CAST(dpa.nempg AS VARCHAR(22)) AS nro_emp_kwim, dpa.datae AS dtempenho, "
                                            "COALESCE(v.liqseq_ordcronol, v.numsub) AS nroliquidacao, "
                                            "v.datae AS dtliquidacao, v.numsub AS nroanulacaoop, ")
                           + fonte + QStringLiteral(" AS codfonterecursos, dp.vadem"))
            + QStringLiteral(") GROUP BY ") + colunas11 + QStringLiteral(") GROUP BY ") + colunas11
            + QStringLiteral(" ORDER BY nroop, dtpagamento, nroempenho, nroliquidacao"),
        dm.CdsAux1, periodo);
    AOPPorSequencia::Gravar(dm, ano);
}

std::vector<TTabelaRegistro> AOPPagosAnulados::Tabelas()
{
    return AOPPorSequencia::Tabelas(AOPPorSequencia::Campos11_Empenho_Suite());
}
