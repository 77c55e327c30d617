// 4.43 IDERP: in December, the exercise's commitments inscribed as payables
// (10) with their sources (11), over the shared steps, and per source the
// cash against them and the refundable amounts (20); other months "99;".
// Unlike 2020: record 20 carries the refundable amounts to be paid over and
// those held in financial assets, both read from the extra-budget accounts'
// balances, and the cash is that of every account's detail.
// Records: record 20 of five amounts, this year's own.
#include "generators/2019/Registros2019.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/IDERP/IDERP.h"

#include <QDate>

namespace IDERP_2019_ {

// Per entity and padded source pair: the balances of the accounts' details,
// the payables at the end of the exercise and the refundable balances of the
// extra-budget accounts; summed per source of the entity.
void abrirCaixaPorFonte(TModuloGerador& dm)
{
    const QString zero = QStringLiteral("CAST(0 AS NUMERIC(18, 4))");
    const QString caixa =
        QStringLiteral("SELECT c.empresa, LPAD(dd.foncodigo, 2, '0') AS codigo, LPAD(dd.vingrupo, 3, '0') AS grupo, ")
        + zero + QStringLiteral(" AS recolher, ") + zero + QStringLiteral(" AS ativo, ")
        + QStringLiteral("SUM(o.credi - o.debit) AS saldo, ") + zero + QStringLiteral(" AS nprocessado, ") + zero
        + QStringLiteral(" AS processado FROM descon_detalhe dd "
                         "JOIN descon c ON c.conta = dd.conta ")
        + dm.SQL_Da_Base(QStringLiteral("c"))
        + QStringLiteral("JOIN ordcai o ON o.conta = dd.conta AND o.contad = dd.contad ")
        + dm.SQL_Da_Base(QStringLiteral("o"))
        + QStringLiteral("WHERE o.dtlan <= :FIM ") + dm.SQL_Da_Base(QStringLiteral("dd"))
        + QStringLiteral("GROUP BY 1, 2, 3 ");
    const QString aPagar =
        QStringLiteral("SELECT dd.empresa, LPAD(COALESCE(d.frc, dd.foncodigo), 2, '0') AS codigo, "
                       "LPAD(d.vingrupo, 3, '0') AS grupo, ")
        + zero + QStringLiteral(", ") + zero + QStringLiteral(", ") + zero
        + QStringLiteral(", "
                         "CAST(SUM(CASE WHEN dd.balco LIKE '3211%' THEN a.nprocessado ELSE 0 END) AS NUMERIC(14, 2)), "
                         "CAST(SUM(CASE WHEN dd.balco LIKE '3211%' THEN a.processado ELSE 0 END) AS NUMERIC(14, 2)) "
                         "FROM calcula_apagar(:FIM) a "
                         "JOIN despes d ON d.pkemp = a.pkemp ")
        + dm.SQL_Da_Base(QStringLiteral("d"))
        + QStringLiteral("JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db GROUP BY 1, 2, 3 ");
    const QString restituiveis =
        QStringLiteral("SELECT e.empresa, LPAD(e.foncodigo, 2, '0') AS codigo, LPAD(e.vingrupo, 3, '0') AS grupo, "
                       "SUM(CASE WHEN t.codtipo IN (1, 2, 99) THEN s.saldo ELSE 0 END), "
                       "SUM(CASE WHEN t.codtipo = 3 THEN s.saldo ELSE 0 END), ")
        + zero + QStringLiteral(", ") + zero + QStringLiteral(", ") + zero
        + QStringLiteral(" FROM saldo_extra_data(:INICIO, :FIM) s "
                         "JOIN extra e ON e.extra = s.extra AND e.empresa = s.empresa AND e.db = s.db "
                         "LEFT JOIN tipo_extra t ON t.codigo = e.cod_tipoextra AND t.db = e.db "
                         "WHERE (e.balco_tce LIKE '2188%' OR e.balco_tce LIKE '113%') ")
        + dm.SQL_Da_Base(QStringLiteral("e")) + QStringLiteral("GROUP BY 1, 2, 3 ");
    dm.Abrir_Consulta(
        QStringLiteral("SELECT SUBSTRING(x.codigo FROM 2 FOR 1) || SUBSTRING(x.grupo FROM 2 FOR 2) AS codfontrecursos, "
                       "SUM(x.saldo) AS vlcaixabruta, SUM(x.nprocessado + x.processado) AS vlrspexerciciosanteriores, "
                       "SUM(x.recolher) AS vlrestituiveisrecolher, ABS(SUM(x.ativo)) AS vlrestituiveisativofinanceiro, "
                       "SUM(x.saldo) - SUM(x.nprocessado + x.processado) - (SUM(x.recolher) + SUM(x.ativo)) "
                       "AS vlsaldodispcaixa FROM (")
            + caixa + QStringLiteral("UNION ALL ") + aPagar + QStringLiteral("UNION ALL ") + restituiveis
            + QStringLiteral(") x WHERE x.empresa = :EMPRESA GROUP BY 1 ORDER BY 1"),
        dm.CdsAux2,
        {{QStringLiteral("INICIO"), Variant(QDate(dm.AnoAtu.toInt(), 1, 1))},
         {QStringLiteral("FIM"), Variant(QDate(dm.AnoAtu.toInt(), 12, 31))},
         {QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
}

void GeraAM_IDERP(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    if (dm.mesAtu == QLatin1String("12")) {
        Escritores::Registros10e11_IDERP_Fonte_Tres(dm);
        abrirCaixaPorFonte(dm);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux2.RecordCount(), false);
        for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
            ++dm.Contador;
            Escritores::Registro20_IDERP_Fonte_Tres(dm, {"VLCAIXABRUTA", "VLRSPEXERCICIOSANTERIORES",
                                                         "VLRESTITUIVEISRECOLHER", "VLRESTITUIVEISATIVOFINANCEIRO",
                                                         "VLSALDODISPCAIXA"});
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        }
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace IDERP_2019_
