/*
 * Computes the amounts of commitments carried over that were paid or inscribed without cash to
 * cover them, or cancelled. A kind, an area or a given group is turned into a source group and
 * detail, these into SQL conditions with bound values, and the single figure read back is rounded
 * to cents. The four amount methods return 0 at once when opcaoDespLiq is set. They take their
 * dates from m_modulo, query through m_conexao and keep nothing in the object between calls.
 */
#include "annexes/2024/TRestosAnexos2024.h"

#include "annexes/IModuloAnexosAno.h"
#include "annexes/engine/ConsultaPeriodo.h"
#include "annexes/engine/EmpenhosInscritos.h"
#include "annexes/engine/ListaEmpenhos.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <utility>
#include <vector>

namespace TRestosAnexos2024_ {

using Valores = std::vector<std::pair<QString, Variant>>;

// Source group and source detail of a kind; empty when the kind sets none.
struct Fonte {
    QString grupo;
    // Group and detail are filled independently: kind "I" sets just a group, "E" just a detail,
    // and "PROF_ED_540" both.
    QString detalhe;
};

// The kinds every routine knows; `profissionais` adds the FUNDEB
// professionals' kinds, which only the two paid-without-cash routines take.
// A kind outside the table sets neither group nor detail.
Fonte fonteDoTipo(const QString& tipo, bool profissionais)
{
    static const struct {
        const char* tipo;
        const char* grupo;
        const char* detalhe;
        bool profissionais;
    } kTipos[] = {{"I", "500", "", false},          {"A", "718", "", false},          {"C", "502", "", false},
                  {"E", "", "1001", false},         {"S", "", "1002", false},         {"PROF_ED_540", "540", "1070", true},
                  {"PROF_ED_541", "541", "1070", true}, {"PROF_ED_542", "542", "1070", true}};
    // The comparison is exact and case-sensitive. With `profissionais` false, "PROF_ED_540" is
    // passed over and ends as an unknown kind, with both fields empty; with true it gives 540 and
    // 1070.
    for (const auto& t : kTipos)
        if (tipo == QLatin1String(t.tipo) && (profissionais || !t.profissionais))
            return {QLatin1String(t.grupo), QLatin1String(t.detalhe)};
    return {};
}

bool educacao(const QString& area) { return area == QLatin1String("EDU"); }
bool saude(const QString& area) { return area == QLatin1String("SAUDE"); }

// An area other than the two known codes gives an empty detail, which the callers read as "no
// detail from the area".
QString detalheDaArea(const QString& area)
{
    if (educacao(area))
        return QStringLiteral("1001");
    if (saude(area))
        return QStringLiteral("1002");
    return {};
}

// Halves go away from zero on both sides: 10.005 becomes 10.01 and -10.005 becomes -10.01.
Decimal emCentavos(const Decimal& v) { return v.rescaled(2, RoundingMode::HalfAwayFromZero); }

// The first row's column; an empty result or a null sum counts as 0.
Decimal abre(TFDConnection* conexao, const QString& sql, const Valores& valores, const char* coluna)
{
    TFDQuery q(conexao);
    q.setSQL(sql);
    // Values are bound by name, so a name in `valores` has to match a marker in the SQL, and a
    // marker used several times is bound once.
    for (const auto& [nome, v] : valores)
        q.ParamByName(nome).setValue(v);
    if (conexao && !conexao->Connected())
        conexao->Open();
    // Stands before Open, so the statement and its values have been handed over even if the query
    // then fails.
    gravaConsulta(sql, valores);
    q.Open();
    if (q.IsEmpty())
        return {};
    q.First();
    const TField& f = q.FieldByName(QLatin1String(coluna));
    // A SUM without GROUP BY over no rows still returns one row, holding null, so the test for an
    // empty result alone would not catch it.
    return f.IsNull() ? Decimal() : f.AsBCD();
}

// What the two cash-against-payables routines differ in.
struct Consulta {
    // Placed after "WHERE 1=1", so it has to begin with "and" or stay empty.
    QString condicaoArea;
    // The alias used here must be known in both commitment branches: dp is there already, any
    // other has to come in through juncao.
    QString grupoCol, detalheCol; // of the commitment or of the allocation
    QString juncao;               // joins after the procedure's, to DESPES (and DESDIS)
    // Must be an aggregate such as sum(...), because its branch is grouped by the group and detail
    // columns alone.
    QString valorInscrito;        // amount of the inscribed part
    // Holds a bare pointer and not a copy, so give it a string literal or something else that
    // outlives the query.
    const char* coluna = "";      // result column read
};

// Cash of the source up to D1, inscribed at D2, paid up to D3, per source
// group and detail; what was inscribed or paid beyond the cash.
QString sqlDisponibilidade(const Consulta& c, bool comGrupo, bool comDetalhe)
{
    // The cash branch has its own conditions because it reads descon_detalhe, whatever table the
    // commitment branches use.
    const QString grupoCaixa = comGrupo ? QStringLiteral(" and dd.fongrupo = :GRUPO ") : QString();
    const QString detalheCaixa = comDetalhe ? QStringLiteral(" and dd.fonro = :DETALHE ") : QString();
    // "WHERE 1=1" lets each optional condition start with "and", whichever of them are present.
    // The same text serves the inscribed and the paid branch, which keeps the two on the same set
    // of sources.
    const QString condicoes = QStringLiteral("WHERE 1=1 ") + c.condicaoArea
                              + (comGrupo ? QStringLiteral(" and ") + c.grupoCol + QStringLiteral(" = :GRUPO ") : QString())
                              + (comDetalhe ? QStringLiteral(" and ") + c.detalheCol + QStringLiteral(" = :DETALHE ")
                                            : QString());
    // A null detail counts as 0 in the three branches, so cash and commitments without a detail
    // meet in the same group of the outer query.
    const QString fontes = c.grupoCol + QStringLiteral(" as fongrupo, coalesce(") + c.detalheCol
                           + QStringLiteral(", 0) as fonro, ");
    // Typed like the amounts, so that the columns of the united branches agree.
    const QString zero = QStringLiteral("cast(0 as numeric(18,4))");
    // Each branch fills one amount column and puts zeros in the other two; the outer sums then
    // bring them together per source. With cash 100, inscribed 150 and paid 120, the result is 50
    // inscribed and 20 paid without cash. With inscribed 80 the CASE gives 0 for both.
    return QStringLiteral("WITH RECURSIVE tab AS (")
           + QStringLiteral("SELECT dd.fongrupo, coalesce(dd.fonro, 0) as fonro, "
                            "cast(sum(coalesce(o.credi, 0) - coalesce(o.debit, 0)) as numeric(18,4)) as Disp_financeira, ")
           + zero + QStringLiteral(" as RP_inscrito, ") + zero
           + QStringLiteral(" as RP_pago FROM ordcai o "
                            "INNER JOIN descon_detalhe dd ON dd.pk_descon_detalhe = o.fk_descon_detalhe "
                            "WHERE o.dtlan <= :D1 ")
           + grupoCaixa + detalheCaixa + QStringLiteral(" GROUP BY 1, 2 UNION ALL SELECT ") + fontes + zero
           + QStringLiteral(", cast(") + c.valorInscrito + QStringLiteral(" as numeric(18,4)), ") + zero
           + QStringLiteral(" FROM calcula_apagar(:D2) ca INNER JOIN despes dp ON dp.db = ca.db AND dp.pkemp = ca.pkemp ")
           + c.juncao + condicoes + QStringLiteral(" GROUP BY 1, 2 UNION ALL SELECT ") + fontes + zero
           + QStringLiteral(", ") + zero
           + QStringLiteral(", cast(sum(cs.vapag) as numeric(18,4)) FROM calcula_situacao_com_anulacao(:D3) cs "
                            "INNER JOIN despes dp ON dp.db = cs.db AND dp.pkemp = cs.pkemp ")
           + c.juncao + condicoes
           + QStringLiteral(" GROUP BY 1, 2) "
                            "SELECT fongrupo, fonro, "
                            "sum(Disp_financeira) as Disp_financeira, sum(RP_inscrito) as RP_inscrito, "
                            "sum(RP_pago) as RP_pago, "
                            "CASE WHEN sum(RP_inscrito) > sum(Disp_financeira) "
                            "THEN sum(RP_inscrito) - sum(Disp_financeira) ELSE 0 END as inscrito_sem_disponibilidade, "
                            "CASE WHEN sum(RP_inscrito) > sum(Disp_financeira) "
                            "THEN sum(RP_pago) - sum(Disp_financeira) ELSE 0 END as pago_sem_disponibilidade "
                            "FROM tab GROUP BY 1, 2");
}

// Runs the query of `c` for the source and gives its column of the first
// row in cents; no row gives 0. A blank group or detail adds no condition.
Decimal disponibilidade(TFDConnection* conexao, const Consulta& c, const Fonte& fonte, const QDate& d1,
                        const QDate& d2, const QDate& d3)
{
    // The same two flags decide the conditions in the SQL and the values bound below, so markers
    // and parameters stay in step.
    const bool comGrupo = !fonte.grupo.isEmpty();
    const bool comDetalhe = !fonte.detalhe.isEmpty();
    Valores valores = {{QStringLiteral("D1"), Variant(d1)}, {QStringLiteral("D2"), Variant(d2)},
                       {QStringLiteral("D3"), Variant(d3)}};
    if (comGrupo)
        valores.emplace_back(QStringLiteral("GRUPO"), Variant(fonte.grupo));
    if (comDetalhe)
        valores.emplace_back(QStringLiteral("DETALHE"), Variant(fonte.detalhe));
    return emCentavos(abre(conexao, sqlDisponibilidade(c, comGrupo, comDetalhe), valores, c.coluna));
}

} // namespace TRestosAnexos2024_

TRestosAnexos2024::TRestosAnexos2024(const IModuloAnexosAno& modulo, TFDConnection* conexao)
    : m_modulo(modulo), m_conexao(conexao)
{
}

Decimal TRestosAnexos2024::rpPagoSemDisponibilidade(const QString& tipo, const QString& grupo)
{
    namespace L = TRestosAnexos2024_;
    // Without DM the result is 0 before the inscribed commitments are asked for.
    if (m_modulo.opcaoDespLiq || !DM)
        return {};
    // A group given is the source group and the kind is not looked at.
    const L::Fonte fonte = grupo.trimmed().isEmpty() ? L::fonteDoTipo(tipo, true) : L::Fonte{grupo, QString()};

    // Selects the commitments first, by the DISPCAIXA mark "N" and by source; the payments are
    // summed afterwards for just those numbers.
    const ListaEmpenhos empenhos = empenhosInscritos(false, [&fonte](const TDataSet& inscritos) {
        if (textoInscrito(inscritos, "DISPCAIXA") != QLatin1String("N"))
            return false;
        // The group as the 2nd to 4th characters of the source code,
        // three more after it; the detail as the CO.
        const QString codigo = textoInscrito(inscritos, "FONTERECURSO");
        // For group "540" the code must have 3 + 4 = 7 characters: "1540000" matches, "1541000"
        // has another group, and "154000" is too short.
        const bool doGrupo = codigo.size() == fonte.grupo.size() + 4 && codigo.mid(1, fonte.grupo.size()) == fonte.grupo;
        const bool doDetalhe = textoInscrito(inscritos, "CODCO") == fonte.detalhe;
        // Without a detail the group decides, without a group the detail decides, and with both
        // set both must match. "PROF_ED_540" thus needs group 540 and CO 1070.
        return fonte.detalhe.isEmpty() ? doGrupo : fonte.grupo.isEmpty() ? doDetalhe : doGrupo && doDetalhe;
    });
    if (empenhos.vazia())
        return {};

    Decimal total;
    // The list comes in chunks, each with its own markers and the values that belong to them, so
    // one query runs per chunk.
    for (const ListaEmpenhos::Lote& lote : empenhos.lotes()) {
        // A copy, because the dates and the group are added for this query while the chunk itself
        // stays as it is.
        L::Valores valores = lote.valores;
        valores.emplace_back(QStringLiteral("DATAINI"), Variant(m_modulo.dataIni));
        valores.emplace_back(QStringLiteral("DATAFIM"), Variant(m_modulo.dataFim));
        valores.emplace_back(QStringLiteral("GRUPO"), Variant(fonte.grupo));
        // BETWEEN includes both ends, so payments made on dataIni and on dataFim count.
        total += L::abre(m_conexao,
                         QStringLiteral("SELECT SUM(A.VAPAG) AS VALOR_PAGO FROM VIEWVAPAG A "
                                        "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                                        "INNER JOIN DESPES D ON D.PK_DESPES = A.FK_DESPES "
                                        "WHERE B.BALCO LIKE '3211%' AND A.DTPAG BETWEEN :DATAINI AND :DATAFIM "
                                        "AND A.NEMPG IN (")
                             + lote.marcas + QStringLiteral(") AND D.FRG = :GRUPO"),
                         valores, "VALOR_PAGO");
    }
    // Rounded once, after adding: two chunks of 0.004 make 0.008 and so 0.01, while rounding each
    // one first would give 0.
    return L::emCentavos(total);
}

Decimal TRestosAnexos2024::rpPagoSemDisponibilidadeFonte(const QString& tipo, const QString& area,
                                                         const QString& grupo)
{
    namespace L = TRestosAnexos2024_;
    if (m_modulo.opcaoDespLiq)
        return {};
    L::Fonte fonte;
    L::Consulta c;
    if (!grupo.trimmed().isEmpty()) {
        // A group given stands alone: no detail, no area.
        fonte.grupo = grupo;
    } else {
        // The area's detail is the starting point and the kind's replaces it when it has one, the
        // reverse of rpInscritoSemDisponibilidade. Kind "E" with area "SAUDE" gives 1001 here and
        // 1002 there.
        fonte.detalhe = L::detalheDaArea(area);
        const L::Fonte doTipo = L::fonteDoTipo(tipo, true);
        fonte.grupo = doTipo.grupo;
        if (!doTipo.detalhe.isEmpty())
            fonte.detalhe = doTipo.detalhe;
        // Health is told by the commitment's classification, as education.
        if (L::educacao(area))
            c.condicaoArea = QStringLiteral(" and substring(dp.cfpro_ant FROM 1 FOR 2) IN ('12','28') ");
        else if (L::saude(area))
            c.condicaoArea = QStringLiteral(" and substring(dp.cfpro_ant from 1 for 2) = '10' ");
    }
    // Group and detail are read from the commitment itself, alias dp, so this query needs no
    // juncao.
    c.grupoCol = QStringLiteral("dp.frg");
    c.detalheCol = QStringLiteral("dp.fonro");
    c.valorInscrito = QStringLiteral("sum(ca.vadem)");
    c.coluna = "pago_sem_disponibilidade";
    // Cash and inscribed amounts are taken at the start of the period and payments up to its end.
    return L::disponibilidade(m_conexao, c, fonte, m_modulo.dataIni, m_modulo.dataIni, m_modulo.dataFim);
}

Decimal TRestosAnexos2024::rpInscritoSemDisponibilidade(const QString& tipo, const QString& area)
{
    namespace L = TRestosAnexos2024_;
    if (m_modulo.opcaoDespLiq)
        return {};
    // The professionals' kinds are not accepted here, so "PROF_ED_540" sets no group and just the
    // area can narrow the query.
    L::Fonte fonte = L::fonteDoTipo(tipo, false);
    L::Consulta c;
    // The area's detail wins over the kind's.
    if (!L::detalheDaArea(area).isEmpty())
        fonte.detalhe = L::detalheDaArea(area);
    if (L::educacao(area))
        c.condicaoArea = QStringLiteral(" and dd.funcao in ('12','28') ");
    else if (L::saude(area))
        c.condicaoArea = QStringLiteral(" and dd.funcao = '10' ");
    c.grupoCol = QStringLiteral("dd.fongrupo");
    c.detalheCol = QStringLiteral("dd.fonro");
    // Brings in the dd that the area condition, the group and the detail above refer to; without
    // it those names do not resolve. In the cash branch the same alias stands for descon_detalhe,
    // so the two must not be confused when editing the SQL.
    c.juncao = QStringLiteral("INNER JOIN desdis dd ON dd.pk_desdis = dp.fk_desdis AND dd.extra <> 'S' ");
    c.valorInscrito = QStringLiteral("sum(ca.apagar)");
    c.coluna = "inscrito_sem_disponibilidade";
    // Cash and inscribed amounts are both taken at the end of the period. The paid branch still
    // needs its D3, although its figure does not enter the column read here.
    return L::disponibilidade(m_conexao, c, fonte, m_modulo.dataFim, m_modulo.dataFim, m_modulo.dataFim);
}

std::pair<QString, QString> TRestosAnexos2024::fonteCancelado(const QString& tipo, const QString& area)
{
    namespace L = TRestosAnexos2024_;
    const L::Fonte fonte = L::fonteDoTipo(tipo, false);
    const QString detalhe = L::detalheDaArea(area);
    // Group from the kind, detail from the area if it has one and otherwise from the kind: "I"
    // with "EDU" gives 500 and 1001, "E" without an area gives an empty group and 1001.
    return {fonte.grupo, detalhe.isEmpty() ? fonte.detalhe : detalhe};
}

Decimal TRestosAnexos2024::rpCancelado(const QString& tipo, const QString& area, const ListaEmpenhos* empenhos)
{
    namespace L = TRestosAnexos2024_;
    // A null list and an empty list differ: null means no restriction by commitment number, while
    // an empty list means that nothing qualifies and gives 0.
    if (m_modulo.opcaoDespLiq || (empenhos && empenhos->vazia()))
        return {};
    // The detail is written into the area condition as a fixed number. From the kind this method
    // uses the group and nothing else.
    QString condicaoArea;
    if (L::educacao(area))
        condicaoArea = QStringLiteral(" and ((substring(a.cfpro_ant from 1 for 2) = '12') or "
                                      "(substring(a.cfpro_ant from 1 for 2) = '28')) and a.fonro = 1001 ");
    else if (L::saude(area))
        condicaoArea = QStringLiteral(" and substring(a.cfpro_ant from 1 for 2) = '10' and a.fonro = 1002 ");
    const L::Valores valores = {{QStringLiteral("DATAINI"), Variant(m_modulo.dataIni)},
                                {QStringLiteral("DATAFIM"), Variant(m_modulo.dataFim)},
                                {QStringLiteral("GRUPO"), Variant(L::fonteDoTipo(tipo, false).grupo)}};
    // The rows selected have a negative VADEM, so the sum is multiplied by -1: entries of -100 and
    // -50 give 150. The nullif test drops rows whose cfpro_ant is empty as well as those where it
    // is null.
    const QString sql = QStringLiteral("SELECT SUM(A.VADEM) * -1 AS VALOR_CANCELADO FROM DESPES A "
                                       "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                                       "WHERE B.BALCO LIKE '3211%' AND A.DATAE BETWEEN :DATAINI AND :DATAFIM "
                                       "AND A.TPEM = 'AN' and nullif(a.cfpro_ant, '') is not null "
                                       "AND A.VADEM < 0 and a.frg = :GRUPO ");
    if (!empenhos)
        return L::emCentavos(L::abre(m_conexao, sql + condicaoArea, valores, "VALOR_CANCELADO"));
    // Each number once, so the chunks' sums add up to the whole list's.
    Decimal total;
    for (const ListaEmpenhos::Lote& lote : empenhos->lotes()) {
        // Starts from the shared dates and group and adds the numbers of this chunk, leaving
        // `valores` unchanged for the next one.
        L::Valores v = valores;
        v.insert(v.end(), lote.valores.begin(), lote.valores.end());
        total += L::abre(m_conexao, sql + QStringLiteral(" AND A.NEMPG IN (") + lote.marcas + QStringLiteral(") ")
                                        + condicaoArea,
                         v, "VALOR_CANCELADO");
    }
    // The chunks are added unrounded and brought to cents here, as in rpPagoSemDisponibilidade.
    return L::emCentavos(total);
}
