// Records: registro10 (the annulment), registro11 (what it annulled of a
// commitment and liquidation), registro12 (its document), registro13 (a
// withholding reversed).
#include "generators/common/arquivos/AM/AOP/AOP.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/Pagamentos.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace AOP_ {

using CamposCds::campo;
using CamposCds::digitosData;

double valor(TClientDataSet& cds, const char* nome)
{
    return cds.FieldByName(QString::fromLatin1(nome)).AsFloat();
}

// The sum of the amounts without their signs, each rounded to cents.
double totalAbsoluto(TClientDataSet& cds, const char* nome)
{
    // Rounding each row before adding makes the total agree with amounts written to the cent:
    // -10.004 and 5.006 give 10.00 + 5.01 = 15.01. The last rounding removes the residue that
    // adding doubles leaves.
    double total = 0;
    for (cds.First(); !cds.Eof(); cds.Next())
        total += std::fabs(Arredonda(valor(cds, nome), 2));
    // Leaves the set on its first row. GeraAM_AOP relies on this: its main loop over CdsAux starts
    // without a First of its own.
    cds.First();
    return Arredonda(total, 2);
}

namespace P = Pagamentos;
using P::Montante;
using TValores = TModuloGerador::TValores;

// A static member, so it is called without a module. Callers glue its text right after a finished
// condition and must open the query with the same TValores they passed to it, which receives the
// values of the list.
constexpr auto Entre_Chaves = &TModuloGerador::SQL_Entre_Chaves;

// The distinct values of `campo` in `cds`, in their first order.
QList<Variant> Valores_Distintos(TClientDataSet& cds, const char* campo)
{
    // Rows are told apart by their text, but the original Variant is what is returned, so the
    // value keeps its type when bound to a query. The set is read from its first row and left
    // there; a caller's position in it is lost.
    QList<Variant> r;
    QSet<QString> vistos;
    bool nulo = false;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        TField& f = cds.FieldByName(QLatin1String(campo));
        if (f.IsNull()) {
            // A null enters the list once at most and is tracked apart from the texts, so it is
            // not taken for an empty string.
            if (!nulo)
                r << Variant();
            nulo = true;
        } else if (!vistos.contains(f.AsString())) {
            vistos.insert(f.AsString());
            r << f.Value();
        }
    }
    cds.First();
    return r;
}

// The annulment's number carries over to its documents and withholdings.
struct Escritor {
    // The writer does not choose rows: each record reads the current row of the module's sets,
    // which the caller must have placed, CdsAux on the annulment, CdsAux1 on its detail, CdsAux2
    // on the document and CdsAux3 on the withholding.
    TModuloGerador& dm;
    // Held by reference, as are the rules, so both must outlive the writer. The members are filled
    // by position where it is created; moving one changes what each value there initializes.
    const TTabelaCampos<Escritores::TAnulado>& registro11Campos;
    const Escritores::TRegrasAOP& regras;
    // The records 11 written so far, and the annulments (records 10).
    int anulacao;
    int anulacoes = 0;
    // Set by registro11 and read by registro12 and registro13, which therefore must follow the
    // record 11 they belong to; called earlier, they would carry the previous detail's code.
    QString codigo;

    void registro10();
    void registro11();
    void registro12();
    void registro13();
};

void Escritor::registro10()
{
    // Counted before anything is written, so the code rule that registro11 calls sees 1 during the
    // first annulment. Annulments left out for want of an order never reach this point and take no
    // number.
    ++anulacoes;
    TClientDataSet& cds = dm.CdsAux;
    // The amount goes out as read: source 1 has already multiplied the apportionment's negative
    // sum by -1, unlike the documents and withholdings, whose sign is turned when their records
    // are written.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "CODUNIDADE"))
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NROOP"))
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTPAGAMENTO"))
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NROANULACAOOP"))
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTANULACAOOP"))
                        + Formata_Campo(QStringLiteral("SE"), 500, campo(cds, "JUSTIFICATIVAANULACAO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, Montante(valor(cds, "VLANULACAOOP"))),
                    true);
}

// The annulment's order and dates are record 10's.
void Escritor::registro11()
{
    TClientDataSet& cds = dm.CdsAux1;
    TClientDataSet& anulado = dm.CdsAux;
    auto c = [&cds](const char* n) { return campo(cds, n); };
    // This count runs through the whole file and does not restart with a new annulment. Two
    // details under the first annulment and one under the second give codes 1, 2 and 3 by default,
    // while a year's own rule is called with (1, 1), (1, 2) and (2, 3).
    ++anulacao;
    codigo = regras.codigo ? regras.codigo(anulacoes, anulacao) : QString::number(anulacao);
    const QString tipo = c("TIPOPAGAMENTO");
    // Reduced to digits once, so that the CO validation below judges the same source that the
    // record writes.
    const QString fonte = Somente_Numeros(c("CODFONTERECURSOS"));
    // Everything a field table may ask for is worked out here, so the tables only pick values. The
    // commitment's and liquidation's numbers depend on the payment type and on the module's
    // configured lengths; type 3 has no liquidation date. The initializers must keep the order in
    // which TAnulado declares its members.
    const Escritores::TAnulado a{
        .codigo = codigo,
        .orgao = dm.CodigoSicom,
        .unidade = campo(anulado, "CODUNIDADE"),
        .ordem = campo(anulado, "NROOP"),
        .pagamento = digitosData(anulado, "DTPAGAMENTO"),
        .anulacao = campo(anulado, "NROANULACAOOP"),
        .dtAnulacao = digitosData(anulado, "DTANULACAOOP"),
        .tipo = tipo,
        .empenho = P::Numero_Empenho(c("NROEMPENHO"), tipo, dm.tamanhoEmp),
        .dtEmpenho = digitosData(cds, "DTEMPENHO"),
        .liquidacao = P::Numero_Liquidacao(c("NROLIQUIDACAO"), tipo, dm.tamanhoLiq),
        .dtLiquidacao = tipo == QLatin1String("3") ? QString() : digitosData(cds, "DTLIQUIDACAO"),
        .fonte = fonte,
        .co = dm.Validar_CO_Fonte(fonte, c("CODCO")),
        .valor = Montante(valor(cds, "VLANULACAOOP")),
        .restos = c("RESTOS") == QLatin1String("S"),
        .fonteAnterior = c("FONTEANTERIOR"),
        .dm = &dm,
    };
    dm.Gravar_Linha(Formata_Registro(registro11Campos, a), true);
}

// The amount is the annulment's document's (CdsAux2); its kind, number and
// account those of the payment's own document of the liquidation, if any.
void Escritor::registro12()
{
    // The search uses the numbers as the queries read them, not the ones record 11 wrote, because
    // CdsAux4 carries the former. With no match, the annulment's own document in CdsAux2 supplies
    // every field.
    const QString kwim = campo(dm.CdsAux1, "NRO_EMP_KWIM");
    const QString liqLida = campo(dm.CdsAux1, "NROLIQUIDACAO");
    TClientDataSet* origem = &dm.CdsAux2;
    for (dm.CdsAux4.First(); !dm.CdsAux4.Eof(); dm.CdsAux4.Next())
        if (campo(dm.CdsAux4, "NROEMPENHO") == kwim && campo(dm.CdsAux4, "NROLIQUIDACAO") == liqLida) {
            // The first match wins. Source 4 is sorted by order number and then date, so among
            // several documents of one liquidation the one of the lowest order, and its earliest
            // date, is taken.
            origem = &dm.CdsAux4;
            // Stopping here also keeps CdsAux4 on the matched row, which is read below through
            // `origem`; going on would leave the set at its end.
            break;
        }
    // The source, description and issue date come from the chosen row too, so the document stays
    // consistent with itself. Source 3 keeps sums below zero, hence the minus: a document of
    // -150.00 is written as 150.00.
    dm.Gravar_Linha(P::Linha_Documento(codigo, campo(*origem, "TIPODOCUMENTOOP"), campo(*origem, "NRODOCUMENTO2"),
                                       campo(*origem, "CONTA"), campo(*origem, "CODFONTERECURSOS"),
                                       campo(*origem, "DESCTIPODOCUMENTOOP"), digitosData(*origem, "DTEMISSAO"),
                                       -valor(dm.CdsAux2, "VLDOCUMENTO")),
                    true);
}

void Escritor::registro13()
{
    // The withholding is tied to its annulment by the code of the last record 11, and its amount
    // is written with the sign turned, as in record 12.
    TClientDataSet& cds = dm.CdsAux3;
    dm.Gravar_Linha(P::Linha_Retencao(codigo, campo(cds, "TIPORETENCAO"), campo(cds, "DESCRICAORETENCAO"),
                                      -valor(cds, "VLRETENCAO")),
                    true);
}

} // namespace AOP_

// Opens all sources before writing: CdsAux holds the annulments, CdsAux1 their details, CdsAux2
// their documents, CdsAux3 the withholdings and CdsAux4 the payments' documents. It then walks the
// annulments, writing a record 10, its matching records 11 and, under each of these, records 12
// and 13. The opening order matters: CdsAux3 first serves as scratch space for two narrowing
// steps, and source 4 needs the commitments already read into CdsAux1.
void Escritores::GeraAM_AOP(TModuloGerador& dm, const TRegrasAOP& regras)
{
    using AOP_::campo;
    using AOP_::digitosData;
    namespace P = Pagamentos;
    using TValores = TModuloGerador::TValores;
    // Nothing has been opened yet on this path, so there is no file to close or filter to clear.
    if (!dm.Abrir_Arquivo())
        return;
    dm.Verificar_Rateio_Pagamento();

    // The dates must come as day, month and four-digit year with dots, such as 31.01.2024; text in
    // another form gives an invalid QDate.
    const auto dia = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    // The order of the entries counts: the first narrowing query takes the start and end by their
    // positions, 1 and 2.
    const TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("INICIO"), dia(dm.DataINI)},
                           {QStringLiteral("FIM"), dia(dm.DataFIM)}};
    const TValores mes{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                       {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};

    // Sources 1 and 2 keep the groups of negative sum. The rows of one share
    // their annulling order, which a negative row of the period reaches:
    // those orders first, then the commitments they pay, whose rows alone
    // are read (a group of other orders has no negative row to keep it).
    TValores periodoDasAnulacoes = periodo;
    // Stays empty when no annulling order is found. Sources 1 and 2 then read the whole period,
    // and their HAVING still drops the groups that are not negative, so this condition saves
    // reading and does not decide the result.
    QString dasAnulacoes;
    {
        // The same path from apportionment to parcel to annulling order that `anulacoes` takes
        // through ds and soa below. The two must change together, or the narrowing would leave out
        // orders that the sources look for.
        const QString parcela = QStringLiteral(
            "JOIN dessub ds ON ds.pkemp = rp.pkemp AND ds.numsub = rp.numsub AND ds.db = rp.db "
            "JOIN subord soa ON soa.pkemp = ds.pkemp AND soa.numsub = ds.numsub AND soa.db = ds.db ");
        // The entity is not tested here, so EMPRESA is not bound; orders of other entities may
        // enter the list, and sources 1 and 2 discard them through dd.empresa.
        dm.Abrir_Medida(dm.CdsAux3,
                        QStringLiteral("SELECT DISTINCT soa.ordpg FROM rateio_pagamento rp ") + parcela
                            + QStringLiteral("WHERE rp.valor < 0 AND rp.dtlan BETWEEN :INICIO AND :FIM")
                            + dm.SQL_Da_Base(QStringLiteral("rp")),
                        {periodo[1], periodo[2]});
        // Kept apart from the period's values because the next query names only the orders'
        // parameters.
        TValores ordens;
        const QString dasOrdens = AOP_::Entre_Chaves(QStringLiteral("so.ordpg"), "ORDEM",
                                                     AOP_::Valores_Distintos(dm.CdsAux3, "ORDPG"), ordens);
        // With no condition on the orders, the next query would list the commitments of every
        // order in the base, so it is skipped.
        if (!dasOrdens.isEmpty()) {
            // Going back from the orders to all their commitments keeps the sums whole. If one
            // order has -100.00 on one commitment and 30.00 on another in the same group, source 1
            // must find -70.00; reading only the commitment with the negative row would give
            // -100.00.
            dm.Abrir_Medida(dm.CdsAux3,
                            QStringLiteral("SELECT DISTINCT so.pkemp FROM subord so WHERE so.ordpg IS NOT NULL")
                                + dasOrdens + dm.SQL_Da_Base(QStringLiteral("so")),
                            ordens);
            // The condition goes into `anulacoes` and its values into periodoDasAnulacoes, which
            // is why sources 1 and 2 are both opened with that set of values and not with
            // `periodo`.
            dasAnulacoes = AOP_::Entre_Chaves(QStringLiteral("rp.pkemp"), "EMPENHO",
                                              AOP_::Valores_Distintos(dm.CdsAux3, "PKEMP"), periodoDasAnulacoes);
        }
        // The distinct values have been copied out by now, and the set is free for the next use.
        dm.CdsAux3.Close();
    }
    // The annulled payments: the apportionment of the annulling parcel, the
    // order of the parcel it annuls (op) and the annulling order (opa). A
    // commitment of no kind (TPEM null) is no annulling one ("DA").
    const QString anulacoes =
        QStringLiteral(" FROM rateio_pagamento rp "
                       "LEFT JOIN despes dp ON dp.pkemp = rp.pkemp AND dp.db = rp.db "
                       "LEFT JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db "
                       "LEFT JOIN dessub ds ON ds.pkemp = rp.pkemp AND ds.numsub = rp.numsub AND ds.db = rp.db "
                       "LEFT JOIN viewliq v ON v.pkemp = ds.pkemp AND v.numsub = ds.numliq AND v.db = ds.db "
                       "LEFT JOIN subord so ON so.pkemp = ds.pkemp AND so.numsub = ds.numsuba AND so.db = ds.db "
                       "LEFT JOIN ordpag op ON op.ordpg = so.ordpg AND op.db = so.db "
                       "LEFT JOIN subord soa ON soa.pkemp = ds.pkemp AND soa.numsub = ds.numsub AND soa.db = ds.db "
                       "LEFT JOIN ordpag opa ON opa.ordpg = soa.ordpg AND opa.db = soa.db "
                       "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                       "LEFT JOIN tabunidade ta ON ta.codlo = dp.codlo_ant AND ta.db = dp.db "
                       "LEFT JOIN tce_restos r ON r.nro_emp_kwim = dp.nempg AND r.data_emp = dp.datae")
        + dm.SQL_Restos_Da_Base(QStringLiteral("r"), QStringLiteral("dp.db"))
        + QStringLiteral("WHERE opa.comp = 'S' AND dd.empresa = :EMPRESA AND rp.dtlan BETWEEN :INICIO AND :FIM "
                       "AND COALESCE(dp.tpem, '') <> 'DA' AND")
        + P::SQL_Dotacao_Tomada() + dm.SQL_Da_Base(QStringLiteral("rp")) + dasAnulacoes;
    // The returned advances: the advance's commitment (dp), its parcel, the
    // liquidation it paid (v), the commitment that took the money back (ae)
    // and the apportionment of the advance's payment (g).
    const QString devolucoes =
        QStringLiteral(" FROM adiant_devolucao a "
                       "JOIN adiantamento b ON b.idadiant = a.idadiant AND b.db = a.db "
                       "JOIN despes dp ON dp.pkemp = b.pkemp AND dp.db = b.db "
                       "JOIN dessub d ON d.pkemp = b.pkemp AND d.numsub = b.numsub AND d.db = b.db "
                       "JOIN viewliq v ON v.pkemp = d.pkemp AND v.numsub = d.numliq AND v.db = d.db "
                       "JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db AND dd.empresa = :EMPRESA "
                       "JOIN ordcre oc ON oc.iddev = a.iddev AND oc.db = a.db "
                       "JOIN despes ae ON ae.pkempa = dp.pkemp AND ae.ordcre = oc.ordcre AND ae.db = dp.db "
                       "JOIN viewliq al ON al.pkemp = ae.pkemp AND al.db = ae.db "
                       "LEFT JOIN rateio_pagamento g ON g.pkemp = d.pkemp AND g.numsub = d.numsub AND g.db = d.db "
                       "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                       "LEFT JOIN tabunidade ta ON ta.codlo = dp.codlo_ant AND ta.db = dp.db "
                       "WHERE a.data_devol BETWEEN :INICIO AND :FIM ")
        + dm.SQL_Da_Base(QStringLiteral("a"));

    // Source 1: the annulments.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT ") + P::SQL_Unidade()
            + QStringLiteral(" AS codunidade, op.ordpg AS nroop, CAST(op.dtpag AS DATE) AS dtpagamento, "
                             "opa.ordpg AS nroanulacaoop, CAST(opa.dtpag AS DATE) AS dtanulacaoop, "
                             "CAST(SUBSTRING(COALESCE(ds.produ, op.produ, opa.produ) FROM 1 FOR 500) AS VARCHAR(500)) "
                             "AS justificativaanulacao, SUM(rp.valor) * -1 AS vlanulacaoop")
            + anulacoes + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 HAVING SUM(rp.valor) < 0 UNION ALL SELECT ")
            + P::SQL_Unidade(true)
            + QStringLiteral(", g.ordpg, g.dtlan, ae.pkemp, a.data_devol, "
                             "CAST(SUBSTRING(al.produ FROM 1 FOR 500) AS VARCHAR(500)), a.valor_devol")
            + devolucoes + QStringLiteral(" ORDER BY 2, 3"),
        dm.CdsAux, periodoDasAnulacoes);
    // Besides the total for the later check against the documents, this call puts CdsAux on its
    // first row, where the main loop begins.
    const double totalAnulado = AOP_::totalAbsoluto(dm.CdsAux, "VLANULACAOOP");

    // Source 2: the annulments per commitment and liquidation.
    const QString colunas11 = QStringLiteral(
        "tipopagamento, codunidade, nroop, dtpagamento, nroempenho, nro_emp_kwim, dtempenho, nroliquidacao, "
        "dtliquidacao, nroanulacaoop, codfonterecursos, codco, restos, fonteanterior");
    // Marks a detail with S when the allotment's balco starts with 3211, and only then brings the
    // commitment's earlier source; otherwise the flag is N and the source null. Both halves of
    // source 2 use these two columns, in this order, as the last of `colunas11`.
    const QString restos = QStringLiteral("CASE WHEN dd.balco LIKE '3211%' THEN 'S' ELSE 'N' END AS restos, "
                                          "CASE WHEN dd.balco LIKE '3211%' THEN dp.fonte_tce_ant END AS fonteanterior");
    // Source 2 chooses between these two by row: the commitment's source for an allotment marked
    // extra, the allotment's own otherwise. For returned advances the commitment's is taken only
    // if balco also starts with 3211.
    const QString fonteEmpenho = dm.SQL_Fonte_Recurso(QStringLiteral("dp"), true);
    const QString fonteDotacao = dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false);
    // The halves are matched by position, so a new column must go into `colunas11`, into both
    // halves at the same place and into the first half's list of ordinals. The negative test
    // applies to each group of the first half before the outer sum: rows of -100.00 and 40.00 in
    // one group become 60.00, while a group of positive sum is dropped. The outer grouping then
    // joins an annulment and a returned advance that agree in all fourteen columns. The final sort
    // sets the order of records 11 within an annulment.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT '11' AS tiporegistro, ") + colunas11
            + QStringLiteral(", SUM(vlanulacaoop) AS vlanulacaoop FROM (SELECT ") + P::SQL_Tipo_Pagamento()
            + QStringLiteral(" AS tipopagamento, ") + P::SQL_Unidade()
            + QStringLiteral(" AS codunidade, op.ordpg AS nroop, CAST(op.dtpag AS DATE) AS dtpagamento, ")
            + P::SQL_Nro_Empenho()
            + QStringLiteral(" AS nroempenho, dp.nempg AS nro_emp_kwim, dp.datae AS dtempenho, ") + P::SQL_Nro_Liquidacao()
            + QStringLiteral(" AS nroliquidacao, ") + P::SQL_Dt_Liquidacao()
            + QStringLiteral(" AS dtliquidacao, opa.ordpg AS nroanulacaoop, CASE WHEN dd.extra = 'S' THEN ") + fonteEmpenho
            + QStringLiteral(" ELSE ") + fonteDotacao
            + QStringLiteral(" END AS codfonterecursos, CASE WHEN dd.extra = 'S' THEN dp.fonro ELSE dd.fonro END AS codco, ")
            + restos + QStringLiteral(", SUM(rp.valor) * -1 AS vlanulacaoop")
            + anulacoes
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 HAVING SUM(rp.valor) < 0 "
                             "UNION ALL SELECT '1', ")
            + P::SQL_Unidade(true)
            + QStringLiteral(", g.ordpg, g.dtlan, CAST(dp.nempg AS VARCHAR(22)), dp.nempg, dp.datae, "
                             "CASE WHEN dd.balco LIKE '3211%' AND dd.rproc = 'S' THEN 0 "
                             "ELSE COALESCE(v.liqseq_ordcronol, v.numsub) END, "
                             "CASE WHEN dd.balco LIKE '3211%' AND dd.rproc = 'S' THEN NULL ELSE v.datae END, "
                             "ae.pkemp, CASE WHEN dd.extra = 'S' AND dd.balco LIKE '3211%' THEN ")
            + fonteEmpenho + QStringLiteral(" ELSE ") + fonteDotacao
            + QStringLiteral(" END, CASE WHEN dd.extra = 'S' AND dd.balco LIKE '3211%' THEN dp.fonro ELSE dd.fonro END, ")
            + restos + QStringLiteral(", a.valor_devol")
            + devolucoes + QStringLiteral(") GROUP BY ") + colunas11
            + QStringLiteral(" ORDER BY nroop, nroempenho, nroliquidacao"),
        dm.CdsAux1, periodoDasAnulacoes);

    // The documents of the apportionment rows of `onde`; the annulment's own
    // (`credito`: through the commitment's credit order) or the payment's.
    const auto documentos = [&](bool credito, const QString& onde, const QString& soma) {
        // A credit order without a kind counts as 0 and so gets a description: its own text, or
        // the financial document's when that is blank. Kinds 2, 5 and 6 get none.
        const QString descricao =
            credito ? QStringLiteral("CASE WHEN COALESCE(oc.tipodocfinan, 0) NOT IN (2, 6, 5) "
                                     "THEN COALESCE(NULLIF(TRIM(oc.descr_tipodocfinan), ''), doc.descr) END")
                    : P::SQL_Descricao_Documento();
        // When the number is missing the description stands in for it, through the COALESCE in the
        // query below. `soma` completes the HAVING, which tests the plain sum of the amounts,
        // before the DESCONTO rows' discount is subtracted from the document's value.
        const QString numero = credito ? QStringLiteral("NULLIF(TRIM(oc.cheque), '')") : P::SQL_Numero_Documento();
        // The commitment is joined inner, as its liquidation's join already
        // requires it: so the year's documents of a few commitments start
        // from those commitments, not from the year's apportionments.
        return QStringLiteral("SELECT ") + P::SQL_Tipo_Pagamento() + QStringLiteral(" AS tipoop, dp.nempg AS nroempenho, ")
               + P::SQL_Nro_Liquidacao() + QStringLiteral(" AS nroliquidacao, rp.ordpg AS nroop, ")
               + P::SQL_Tipo_Documento(false) + QStringLiteral(" AS tipodocumentoop, ") + descricao
               + QStringLiteral(" AS desctipodocumentoop, COALESCE(") + numero + QStringLiteral(", ") + descricao
               + QStringLiteral(") AS nrodocumento2, ") + P::SQL_Conta()
               + QStringLiteral(" AS conta, rp.dtlan AS dtemissao, ") + dm.SQL_Fonte_Recurso(QStringLiteral("det"), false)
               + QStringLiteral(" AS codfonterecursos, SUM(rp.valor) - SUM(CASE WHEN rp.cheqn = 'DESCONTO' "
                                "THEN COALESCE(rp.desco, 0) ELSE 0 END) AS vldocumento "
                                "FROM rateio_pagamento rp "
                                "JOIN despes dp ON dp.pkemp = rp.pkemp AND dp.db = rp.db "
                                "LEFT JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db "
                                "JOIN viewliq v ON v.pkemp = dp.pkemp AND v.db = dp.db "
                                "JOIN dessub ds ON ds.pkemp = rp.pkemp AND ds.numliq = v.numsub "
                                "AND ds.numsub = rp.numsub AND ds.db = rp.db ")
               + (credito ? QStringLiteral("JOIN ordcre oc ON oc.ordcre = dp.ordcre AND oc.db = rp.db "
                                           "LEFT JOIN descon_detalhe det ON det.pk_descon_detalhe = oc.fk_descon_detalhe "
                                           "AND det.db = oc.db "
                                           "LEFT JOIN descon dc ON dc.conta = det.conta ")
                          : QStringLiteral("LEFT JOIN descon_detalhe det ON det.conta = rp.conta AND det.contad = rp.contad "
                                           "AND det.db = rp.db "
                                           "LEFT JOIN descon dc ON dc.conta = rp.conta "
                                           "LEFT JOIN ordpag op ON op.ordpg = rp.ordpg AND op.db = rp.db "))
               + QStringLiteral("LEFT JOIN cheqord cq ON cq.cheqord = rp.cheqordr AND cq.db = rp.db "
                                "LEFT JOIN tipo_doc_financeiro doc ON doc.codigo = cq.tipodocfinan AND doc.db = cq.db "
                                "WHERE rp.empresa = :EMPRESA AND COALESCE(dc.tipocontabancaria_ma, 1) <> 0 AND")
               + P::SQL_Dotacao_Tomada() + (credito ? QString() : QStringLiteral("AND op.comp = 'S' ")) + onde
               + dm.SQL_Da_Base(QStringLiteral("rp"))
               + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 HAVING SUM(rp.valor) ") + soma;
    };
    // The month's and the year's days by their ranges, which the payments'
    // apportionment's day index serves.
    const TValores noMes = dm.Valores_No_Mes({mes[0]});
    // Starts with AND and ends with a blank because it is glued between other conditions. Its
    // parameters are those of Valores_No_Mes, so a query using it must be opened with `noMes` or a
    // copy of it.
    const QString doMes = QStringLiteral(" AND ") + dm.SQL_No_Mes(QStringLiteral("rp.dtlan")) + QLatin1Char(' ');
    // Source 3: the annulments' documents. A document of negative sum has a
    // negative row of its order: the month's few orders with one are found
    // first, and only their rows are read.
    dm.Abrir_Medida(dm.CdsAux3,
                    QStringLiteral("SELECT DISTINCT rp.ordpg FROM rateio_pagamento rp "
                                   "WHERE rp.empresa = :EMPRESA AND rp.valor < 0")
                        + doMes + dm.SQL_Da_Base(QStringLiteral("rp")),
                    noMes);
    // A copy, since the orders' values are added to it for source 3, while source 5 still needs
    // `noMes` without them.
    TValores mesDasOrdens = noMes;
    // The list must be read from CdsAux3 before the set is closed, and source 5 later opens the
    // same set for the withholdings.
    const QString dasOrdens = doMes + AOP_::Entre_Chaves(QStringLiteral("rp.ordpg"), "ORDEM",
                                                         AOP_::Valores_Distintos(dm.CdsAux3, "ORDPG"), mesDasOrdens);
    dm.CdsAux3.Close();
    // UNION rather than UNION ALL: a document that both paths return with identical columns is
    // kept once and yields one record 12. The sort, by order, commitment, liquidation and date, is
    // the sequence in which an annulment's documents are written.
    dm.Abrir_Consulta(documentos(false, dasOrdens, QStringLiteral("< 0")) + QStringLiteral(" UNION ")
                          + documentos(true, dasOrdens, QStringLiteral("< 0")) + QStringLiteral(" ORDER BY 4, 2, 3, 9"),
                      dm.CdsAux2, mesDasOrdens);
    const double totalDocumentos = AOP_::totalAbsoluto(dm.CdsAux2, "VLDOCUMENTO");

    // Source 5: the withholdings reversed.
    dm.Abrir_Consulta(P::SQL_Retencoes_Descontadas(false, dm.SQL_Da_Base(QStringLiteral("a"))), dm.CdsAux3, noMes);

    // Source 4: the payments' own documents up to the month, which an
    // annulment's document takes its kind, number and account from: those
    // of the annulled commitments only, the only ones looked up.
    TValores mesDosEmpenhos = dm.Valores_Ate_O_Mes({mes[0]});
    // Must come after source 2, whose commitments narrow it. Sums above zero leave the payments
    // and exclude the annulments. The sort by order and date decides which document registro12
    // finds first.
    dm.Abrir_Consulta(documentos(false,
                                 QStringLiteral(" AND ") + dm.SQL_Ate_O_Mes(QStringLiteral("rp.dtlan")) + QLatin1Char(' ')
                                     + AOP_::Entre_Chaves(QStringLiteral("dp.nempg"), "EMPENHO",
                                                          AOP_::Valores_Distintos(dm.CdsAux1, "NRO_EMP_KWIM"),
                                                          mesDosEmpenhos),
                                 QStringLiteral("> 0"))
                          + QStringLiteral(" ORDER BY 4, 9"),
                      dm.CdsAux4, mesDosEmpenhos);

    // A period without annulments still yields a file, marked as empty. This early exit has to
    // clear the filters and close the file itself, as the end of the function does.
    if (dm.CdsAux.RecordCount() == 0) {
        dm.Gravar_Arquivo_Vazio();
        dm.Limpar_Filtros();
        dm.Fechar_Arquivo();
        return;
    }
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // The totals are compared as text with two decimals, so residue beyond the cents cannot raise
    // the message. A difference, say 150.00 against 120.00, is only logged, and the records are
    // written all the same.
    if (regras.conferirTotais && Formata_Valor(totalAnulado, 2) != Formata_Valor(totalDocumentos, 2))
        dm.Gravar_Log({QStringLiteral("Divergência nos valores de anulação entre Registro 10 e 12!"),
                       QStringLiteral("Efetuar o rateio de pagamento!"),
                       QStringLiteral("MÓDULO CONTAS >> CONTA CORRENTE >> ORDEM DE PAGAMENTO >> EFETUAR RATEIO DOS CHEQUES "
                                      "P/ OS EMPENHOS ATÉ O PERÍODO."),
                       true});
    // Without a table of the year's own, the common record 11 is used. The final 0 starts the
    // count of records 11; the count of annulments starts from its own default.
    AOP_::Escritor e{dm, regras.registro11 ? *regras.registro11 : Escritores::Campos_AOP11(), regras, 0};
    // Tells a file whose annulments were all left out from one with records; the row count tested
    // above cannot show that.
    bool escreveu = false;
    // Both ways through the body end in Proximo_Registro, which has to move CdsAux on; a new early
    // exit that forgot it would repeat the same row for ever.
    while (!dm.CdsAux.Eof()) {
        // These four values link an annulment to its details. The paid order alone is not enough:
        // if order 500 is annulled by 610 and by 622, CdsAux has two rows for it, and the
        // annulling order keeps their details apart.
        const QString unid = campo(dm.CdsAux, "CODUNIDADE");
        const QString ordem = campo(dm.CdsAux, "NROOP");
        const QString pagamento = digitosData(dm.CdsAux, "DTPAGAMENTO");
        const QString anulador = campo(dm.CdsAux, "NROANULACAOOP");
        // Without the annulled order its details cannot be found: this
        // annulment is left out, logged, and the next ones are written.
        if (ordem.trimmed().isEmpty()) {
            // Logged as an error, unlike the difference of totals above. The years that ask for it
            // also get the justification in the solution text, which helps to find the annulment
            // when its order is unknown.
            dm.Gravar_Log({QStringLiteral("DETALHAMENTOS NÃO SERÃO GERADOS!"), QStringLiteral("EFETUAR RATEIO DE PAGAMENTO!"),
                           QStringLiteral("MÓDULO CONTAS >> CONTA CORRENTE >> ORDEM DE PAGAMENTO >> EFETUAR RATEIO DOS "
                                          "CHEQUES P/ OS EMPENHOS")
                               + (regras.resolverComJustificativa
                                      ? QStringLiteral("/ Verificar: ") + campo(dm.CdsAux, "JUSTIFICATIVAANULACAO")
                                      : QString()),
                           false});
            dm.Proximo_Registro();
            continue;
        }
        // Comes before the details because registro11 passes the annulment count, raised here, to
        // the year's code rule.
        e.registro10();
        escreveu = true;

        // The details of all annulments are in one set, so it is read from the start for each
        // annulment and filtered by the comparison below.
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
            auto c = [&dm](const char* n) { return campo(dm.CdsAux1, n); };
            // Both dates pass through digitosData, so they are compared in the same form.
            if (c("NROOP") != ordem || digitosData(dm.CdsAux1, "DTPAGAMENTO") != pagamento
                || c("NROANULACAOOP") != anulador || c("CODUNIDADE") != unid)
                continue;
            // Has to run before the searches below, since the documents and withholdings written
            // there take the code it sets.
            e.registro11();
            // The documents and withholdings go by the suite's own number:
            // an earlier year's commitment may carry another court number.
            const QString kwim = c("NRO_EMP_KWIM");
            // The liquidation as the query read it, which is also how sources 3, 4 and 5 are
            // compared; record 11 may have written it in another form.
            const QString liqLida = c("NROLIQUIDACAO");

            // The annulment's documents: of the annulling order, else of any
            // order of the liquidation, else of none (order 0).
            const auto escolhe = [&](int passo) {
                // Row positions are gathered instead of writing at once, so that an empty result
                // can be noticed and the next, looser step tried.
                std::vector<int> linhas;
                int i = 0;
                for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next(), ++i) {
                    auto d = [&dm](const char* n) { return campo(dm.CdsAux2, n); };
                    // Step 0 asks for order, commitment and liquidation, step 1 drops the order,
                    // and step 2 asks for order 0 and the commitment, whatever the liquidation.
                    const bool ok = passo == 0   ? d("NROOP") == anulador && d("NROEMPENHO") == kwim
                                                       && d("NROLIQUIDACAO") == liqLida
                                       : passo == 1 ? d("NROEMPENHO") == kwim && d("NROLIQUIDACAO") == liqLida
                                                 : d("NROOP") == QLatin1String("0") && d("NROEMPENHO") == kwim;
                    if (ok)
                        linhas.push_back(i);
                }
                return linhas;
            };
            // The steps are not mixed: a looser one runs only if the one before found nothing. If
            // all three fail, the record 11 stands without a record 12.
            std::vector<int> linhas = escolhe(0);
            if (linhas.empty())
                linhas = escolhe(1);
            if (linhas.empty())
                linhas = escolhe(2);
            for (const int linha : linhas) {
                // Positions count from 0, so position 2 is First and two Next. This holds because
                // registro12 moves CdsAux4 and leaves CdsAux2 where it was placed.
                dm.CdsAux2.First();
                for (int i = 0; i < linha; ++i)
                    dm.CdsAux2.Next();
                e.registro12();
            }

            for (dm.CdsAux3.First(); !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
                auto d = [&dm](const char* n) { return campo(dm.CdsAux3, n); };
                // Withholdings have no looser steps: one that differs in order, commitment or
                // liquidation is not written under this detail.
                if (d("NROOP") == anulador && d("NROEMPENHO") == kwim && d("NROLIQUIDACAO") == liqLida)
                    e.registro13();
            }
        }
        // Moves to the next annulment only now, since registro11 reads CdsAux for each detail.
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
    dm.CdsAux2.Close();
    dm.CdsAux3.Close();
    dm.CdsAux4.Close();
    // Every annulment of the month was left out: the file says so.
    if (!escreveu)
        dm.Gravar_Arquivo_Vazio();
    dm.Limpar_Filtros();
    dm.Fechar_Arquivo();
}

namespace Escritores {

namespace AOP_Campos_ {
// One plain function per field, so that the table below can point to it. They return the text as
// registro11 prepared it and apply no rule of their own.
QString codigo(const TAnulado& a) { return a.codigo; }
QString orgao(const TAnulado& a) { return a.orgao; }
QString unidade(const TAnulado& a) { return a.unidade; }
QString ordem(const TAnulado& a) { return a.ordem; }
QString pagamento(const TAnulado& a) { return a.pagamento; }
QString anulacao(const TAnulado& a) { return a.anulacao; }
QString dtAnulacao(const TAnulado& a) { return a.dtAnulacao; }
QString tipo(const TAnulado& a) { return a.tipo; }
QString empenho(const TAnulado& a) { return a.empenho; }
QString dtEmpenho(const TAnulado& a) { return a.dtEmpenho; }
QString liquidacao(const TAnulado& a) { return a.liquidacao; }
QString dtLiquidacao(const TAnulado& a) { return a.dtLiquidacao; }
QString fonte(const TAnulado& a) { return a.fonte; }
QString co(const TAnulado& a) { return a.co; }
QString valor(const TAnulado& a) { return a.valor; }
} // namespace AOP_Campos_

// Built on the first call and kept until the program ends, so the reference the writer holds stays
// valid. The entries' order is the order of the fields in the line. TAnulado also carries
// `restos`, `fonteAnterior` and the module, which these fields do not read but a year's own table
// can.
const TTabelaCampos<TAnulado>& Campos_AOP11()
{
    namespace C = AOP_Campos_;
    static const TTabelaCampos<TAnulado> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = C::codigo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = C::orgao},
        {.nome = "codUnidade", .tipo = u"ST", .tamanho = 8, .valor = C::unidade},
        {.nome = "nroOP", .tipo = u"ST", .tamanho = 22, .valor = C::ordem},
        {.nome = "dtPagamento", .tipo = u"ST", .tamanho = 8, .valor = C::pagamento},
        {.nome = "nroAnulacaoOP", .tipo = u"ST", .tamanho = 22, .valor = C::anulacao},
        {.nome = "dtAnulacaoOP", .tipo = u"ST", .tamanho = 8, .valor = C::dtAnulacao},
        {.nome = "tipoPagamento", .tipo = u"ST", .tamanho = 1, .valor = C::tipo},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = C::empenho},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = C::dtEmpenho},
        {.nome = "nroLiquidacao", .tipo = u"ST", .tamanho = 22, .valor = C::liquidacao},
        {.nome = "dtLiquidacao", .tipo = u"ST", .tamanho = 8, .valor = C::dtLiquidacao},
        {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 7, .valor = C::fonte},
        {.nome = "codCO", .tipo = u"TF", .tamanho = 4, .valor = C::co},
        {.nome = "valorAnulacaoFonte", .tipo = u"VL", .tamanho = 14, .valor = C::valor},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas_AOP()
{
    // Only record 11 is described, being the one built from a table; records 10, 12 and 13 are
    // assembled in code, and a change to them does not show here.
    return {Descrever(QStringLiteral("AOP"), QStringLiteral("11"), Campos_AOP11())};
}

} // namespace Escritores

std::vector<TRegraLida> Escritores::Regras_AOP(const TRegrasAOP& regras)
{
    // A label in plain text, like the two names below: renaming the header, the type or a member
    // does not update it. The year's code rule and record 11 table are not listed among these
    // values.
    const QString p = QStringLiteral("arquivos/AM/AOP/AOP.h TRegrasAOP");
    return {Regra_Valor(p, "conferirTotais", regras.conferirTotais),
            Regra_Valor(p, "resolverComJustificativa", regras.resolverComJustificativa)};
}
