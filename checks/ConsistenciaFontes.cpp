// The funding-source consistency report: missing source parts of extra codes
// filled from their fichas, then the fichas and bank-account details whose
// source parts are missing or disagree.
//
// Every repair of one run is written in one transaction on the class's own
// (audited) connection: a failure undoes them all and reaches the caller.
// Each list is read to its end before anything else runs on the connection.
#include "checks/TVerificacoesCadastro.h"

#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

#include <vector>

namespace ConsistenciaFontes_ {

using Linha = std::vector<Variant>;

// Null becomes an empty string, so the report lines and the comparisons below need no null test of
// their own.
QString Texto(const Variant& v) { return v.isNull() ? QString() : v.toString(); }
// The counterpart in memory of Branco: null, an empty text and a text of blanks all count as
// missing.
bool Vazio(const Variant& v) { return Texto(v).trimmed().isEmpty(); }

// Blank: null, empty or only blanks (the database compares padded with blanks).
QString Branco(const QString& coluna) { return QStringLiteral("COALESCE(%1, '') = ''").arg(coluna); }
// Strict opposite of Branco. COALESCE keeps the comparison from yielding null, so each row meets
// exactly one of the two conditions.
QString Preenchido(const QString& coluna) { return QStringLiteral("COALESCE(%1, '') <> ''").arg(coluna); }
// Budget ficha: not extra-budget, or numbered 9000 and above.
QString Orcamentaria(const QString& a) { return QStringLiteral("(%1.EXTRA = 'N' OR %1.FICHA >= 9000)").arg(a); }

// Each of the two sides: revenue and expense fichas.
struct Lado {
    // Goes into the SQL as a table name under the alias F, so both tables must have the columns
    // that the shared queries read.
    QString tabela;  // RECDIS, DESDIS
    QString palavra; // receita, despesa
    QString prefixo; // "Ficha Rec. n.º ", "Ficha Desp. n.º "
};

// The order matches the columns of the first repair query: kPartes[i] names the value at p[3 + i]
// in the extra code and at p[7 + i] in the ficha.
const QString kPartes[] = {QStringLiteral("FONINDUSO"), QStringLiteral("FONGRUPO"), QStringLiteral("FONCODIGO"),
                           QStringLiteral("FONRO")};

} // namespace ConsistenciaFontes_

// Copies the whole result into memory and closes the query, which lets callers run updates while
// they walk through the rows. Values are bound by position, so their order must follow the
// parameters in the SQL, as with :MODULO and then :PARAMETRO. No rows gives an empty vector.
std::vector<std::vector<Variant>> TVerificacoesCadastro::LeLinhas(TFDQuery& q, const QString& sql,
                                                                 const std::vector<Variant>& valores)
{
    q.Close();
    q.setSQL(sql);
    // The parameters belong to the SQL text, so they are filled after setSQL and before Open.
    for (size_t i = 0; i < valores.size(); ++i)
        q.Params()[int(i)].setValue(valores[i]);
    q.Open();
    std::vector<std::vector<Variant>> r;
    const int n = q.Fields().Count();
    for (; !q.Eof(); q.Next()) {
        std::vector<Variant> l;
        for (int i = 0; i < n; ++i)
            l.push_back(q.Fields()[i].Value());
        r.push_back(std::move(l));
    }
    q.Close();
    return r;
}

// Repairs come before the lists that depend on them, so a gap just filled is not reported. The
// result is flat, with header lines followed by their rows. An empty result means that no list had
// rows, not that nothing was written, since repairs leave no line in it.
QStringList TVerificacoesCadastro::VERIFICACOES_DESCON_DETALHE()
{
    using namespace ConsistenciaFontes_;
    QStringList lista;
    // Each filter is built for one alias and begins with AND, so it can only follow an existing
    // condition in a query that uses that alias: E for EXTRA, F for the fichas.
    const QString filtroE = FiltroDB(QStringLiteral("E"), QStringLiteral("AND"));
    const QString filtroF = FiltroDB(QStringLiteral("F"), QStringLiteral("AND"));
    const int exercicio = Contexto().Exercicio();

    // A list: the header (or headers) once, then one line per row.
    auto listagem = [&](const QStringList& cabecalho, const QString& sql, auto linha) {
        const std::vector<Linha> linhas = LeLinhas(Qrx, sql);
        // Without rows the header is left out too, so a header in the result is always followed by
        // at least one line.
        if (linhas.empty())
            return;
        // Appends each header as an entry of its own; some lists have two, the second giving the
        // remedy or an explanation.
        lista << cabecalho;
        for (const Linha& l : linhas)
            lista << linha(l);
    };
    // Relies on the column order of the SELECT, number first and entity second: a row with 12 and
    // 1 gives "Ficha n.º 12 --- Entidade: 1".
    auto fichaEntidade = [](const Linha& l) {
        return QStringLiteral("Ficha n.º ") + Texto(l[0]) + QStringLiteral(" --- Entidade: ") + Texto(l[1]);
    };

    try {
        // Both queries use the connection that writes the repairs, so they read inside the same
        // transaction and see values not yet committed.
        Qrx.setConnection(&Conexao);
        QAUX.setConnection(&Conexao);
        // Work already pending on Conexao is committed first. A later rollback then undoes this
        // run's writes and not the earlier ones, which stay even if this run fails.
        if (Conexao.InTransaction())
            Conexao.Commit();
        Conexao.StartTransaction();

        // The parameter of the detail-code synchronisation; not the cached one of the extra control.
        const std::vector<Linha> parametro =
            LeLinhas(Qrx,
               QStringLiteral("SELECT VALOR FROM CONFIG_KWIM WHERE MODULO = :MODULO AND PARAMETRO = :PARAMETRO ")
                   + FiltroDB(QString(), QStringLiteral("AND")),
               {Variant(QStringLiteral("CONTAS")), Variant(QStringLiteral("HABIL_FONRO"))});
        // RO synchronises whatever the parameter says. Elsewhere the first row must hold "S" after
        // trimming; no row, a null or any other text means no. The test for an empty list must
        // come before front().
        const bool sincronizaFonro =
            UF == QLatin1String("RO")
            || (!parametro.empty() && Texto(parametro.front()[0]).trimmed() == QLatin1String("S"));

        // Extra codes missing a source part take it from their linked fichas;
        // the expense fichas only when some revenue ficha gave something.
        for (const QString& tabela : {QStringLiteral("RECDIS"), QStringLiteral("DESDIS")}) {
            // Columns 0 to 2 are the key of the extra code, 3 to 6 its own parts and 7 to 10 those
            // of the ficha. A blank FONRO alone does not select a pair, but it is filled when the
            // pair is selected for another part. The DESDIS query runs after the RECDIS updates,
            // so codes completed by a revenue ficha no longer appear in it.
            const std::vector<Linha> pares = LeLinhas(
                Qrx, QStringLiteral("SELECT E.EMPRESA, E.EXTRA, E.DB, E.FONINDUSO, E.FONGRUPO, E.FONCODIGO, E.FONRO, "
                                    "F.FONINDUSO AS F_FONINDUSO, F.FONGRUPO AS F_FONGRUPO, F.FONCODIGO AS F_FONCODIGO, "
                                    "F.FONRO AS F_FONRO FROM EXTRA E JOIN %1 F ON "
                                    "F.EMPRESA = E.EMPRESA AND F.FICHA_EXTRA = E.EXTRA AND F.DB = E.DB WHERE (")
                         .arg(tabela)
                         + Branco(QStringLiteral("E.FONINDUSO")) + QStringLiteral(" OR ")
                         + Branco(QStringLiteral("E.FONGRUPO")) + QStringLiteral(" OR ")
                         + Branco(QStringLiteral("E.FONCODIGO")) + QStringLiteral(") AND (")
                         + Preenchido(QStringLiteral("F.FONINDUSO")) + QStringLiteral(" OR ")
                         + Preenchido(QStringLiteral("F.FONGRUPO")) + QStringLiteral(" OR ")
                         + Preenchido(QStringLiteral("F.FONCODIGO")) + QStringLiteral(")") + filtroE);
            // The test is on pairs found, not on values written: a revenue pair that fills nothing
            // still lets DESDIS be read.
            if (pares.empty())
                break;
            // Each part is tested again, because the query only promises some blank on one side
            // and some value on the other. If the extra code lacks FONGRUPO and FONCODIGO and the
            // ficha has only FONGRUPO, one update runs. With several fichas for one code the
            // blanks were read beforehand, so each ficha with a value writes it and the last one
            // read stays.
            for (const Linha& p : pares)
                for (int i = 0; i < 4; ++i)
                    if (Vazio(p[3 + i]) && !Vazio(p[7 + i]))
                        Conexao.ExecSQL(QStringLiteral("UPDATE EXTRA SET %1 = :VALOR WHERE EMPRESA = :EMPRESA AND "
                                                       "EXTRA = :EXTRA AND DB = :DB")
                                            .arg(kPartes[i]),
                                        {p[7 + i], p[0], p[1], p[2]});
        }

        const Lado lados[] = {
            {QStringLiteral("RECDIS"), QStringLiteral("receita"), QStringLiteral("Ficha Rec. n.º ")},
            {QStringLiteral("DESDIS"), QStringLiteral("despesa"), QStringLiteral("Ficha Desp. n.º ")},
        };
        // The steps inside run in full for revenue before expense, which also sets the order of
        // the report.
        for (const Lado& lado : lados) {
            // Ends in WHERE, so a condition must follow; the filter and the ordering come after
            // it.
            const QString de = QStringLiteral("SELECT F.FICHA, F.EMPRESA FROM ") + lado.tabela + QStringLiteral(" F WHERE ");
            const QString ordem = QStringLiteral(" ORDER BY F.EMPRESA, F.FICHA");
            // The texts hold accented letters and arrive as bytes, hence the UTF-8 reading. The
            // side's word then replaces %1, giving "fichas de receita" or "fichas de despesa".
            auto cabecalho = [&](const char* texto) { return QString::fromUtf8(texto).arg(lado.palavra); };
            // Lists the budget fichas of this side that meet one condition. For revenue and
            // FONGRUPO the query reads RECDIS with (F.EXTRA = 'N' OR F.FICHA >= 9000) AND
            // COALESCE(F.FONGRUPO, '') = ''. The parentheses keep the OR apart from what follows,
            // and a condition containing an OR would need its own.
            auto vazia = [&](const char* texto, const QString& condicao) {
                listagem({cabecalho(texto)}, de + Orcamentaria(QStringLiteral("F")) + QStringLiteral(" AND ") + condicao
                                                 + filtroF + ordem,
                         fichaEntidade);
            };
            vazia("As seguintes fichas de %1 estão com a fonte iduso vazio !!!", Branco(QStringLiteral("F.FONINDUSO")));
            vazia("As seguintes fichas de %1 estão com a fonte grupo vazio !!!", Branco(QStringLiteral("F.FONGRUPO")));
            vazia("As seguintes fichas de %1 estão com a fonte código vazio !!!", Branco(QStringLiteral("F.FONCODIGO")));

            // The detail code goes to whichever side of an extra code and its budget ficha lacks it.
            if (sincronizaFonro) {
                // Selects pairs where exactly one side lacks FONRO. Pairs with both sides blank or
                // both filled are left as they are, even when the two values differ.
                const std::vector<Linha> pares = LeLinhas(
                    Qrx, QStringLiteral("SELECT E.EMPRESA, E.EXTRA, E.DB, E.FONRO, F.FONRO AS F_FONRO FROM EXTRA E JOIN %1 F ON "
                                        "F.EMPRESA = E.EMPRESA AND F.FICHA_EXTRA = E.EXTRA AND F.DB = E.DB WHERE ")
                                 .arg(lado.tabela)
                             + Orcamentaria(QStringLiteral("F")) + QStringLiteral(" AND ((")
                             + Branco(QStringLiteral("E.FONRO")) + QStringLiteral(" AND ")
                             + Preenchido(QStringLiteral("F.FONRO")) + QStringLiteral(") OR (")
                             + Preenchido(QStringLiteral("E.FONRO")) + QStringLiteral(" AND ")
                             + Branco(QStringLiteral("F.FONRO")) + QStringLiteral("))") + filtroE);
                for (const Linha& p : pares) {
                    // The query leaves one side blank and the other filled, so testing the extra
                    // code is enough to know the direction: if its value at p[3] is blank, p[4] is
                    // written to it, otherwise p[3] goes to the fichas.
                    if (Vazio(p[3]))
                        Conexao.ExecSQL(QStringLiteral("UPDATE EXTRA SET FONRO = :FONRO WHERE EMPRESA = :EMPRESA AND "
                                                       "EXTRA = :EXTRA AND DB = :DB"),
                                        {p[4], p[0], p[1], p[2]});
                    else
                        Conexao.ExecSQL(QStringLiteral("UPDATE %1 SET FONRO = :FONRO WHERE EMPRESA = :EMPRESA AND "
                                                       "FICHA_EXTRA = :EXTRA AND DB = :DB")
                                            .arg(lado.tabela),
                                        {p[3], p[0], p[1], p[2]});
                }
            }
            // Placed after the synchronisation, which RO always runs, so only fichas still without
            // a detail code are listed.
            if (UF == QLatin1String("RO"))
                vazia("As seguintes fichas de %1 estão com a fonte detalhada vazia !!!", Branco(QStringLiteral("F.FONRO")));
            vazia("As seguintes fichas de %1 estão com a vínculo grupo vazio !!!", Branco(QStringLiteral("F.VINGRUPO")));
            vazia("As seguintes fichas de %1 estão com a vínculo código vazio !!!", Branco(QStringLiteral("F.VINCODIGO")));
            // Unlike the lists above, this one is not limited to budget fichas. TRIM lets padded
            // codes match.
            if (UF == QLatin1String("SP"))
                listagem({cabecalho("As seguintes fichas de %1 estão com a vínculo 001 001. Este vínculo é inválido "
                                    "para o AUDESP !!!")},
                         de + QStringLiteral("TRIM(F.VINGRUPO) = '001' AND TRIM(F.VINCODIGO) = '001'") + filtroF + ordem,
                         fichaEntidade);

            // Fichas from 9000 linked to an extra code that disagree with it.
            auto difere = [](const QString& parte) {
                // Counts as a difference only when both sides are filled: a blank beside '05' does
                // not, '05' beside '06' does, and '05' beside a padded '05 ' does not.
                return QStringLiteral("(%1 AND %2 AND TRIM(F.%3) <> TRIM(E.%3))")
                    .arg(Preenchido(QStringLiteral("F.") + parte), Preenchido(QStringLiteral("E.") + parte), parte);
            };
            auto difereMenosUm = [](const QString& parte) {
                // Here a blank stands for '-1', so a blank and '-1' agree while a blank and '1'
                // differ. COALESCE leaves no null, which would otherwise drop the row from the
                // comparison.
                return QStringLiteral("COALESCE(NULLIF(TRIM(F.%1), ''), '-1') <> COALESCE(NULLIF(TRIM(E.%1), ''), '-1')")
                    .arg(parte);
            };
            // One differing part is enough to list a ficha. The columns are the ficha, its extra
            // code and the entity, and the loop below reads them in that order.
            const std::vector<Linha> divergentes = LeLinhas(
                Qrx, QStringLiteral("SELECT F.FICHA, F.FICHA_EXTRA, F.EMPRESA FROM ") + lado.tabela
                         + QStringLiteral(" F JOIN EXTRA E ON E.EMPRESA = F.EMPRESA AND E.EXTRA = F.FICHA_EXTRA AND "
                                          "E.DB = F.DB WHERE F.FICHA >= 9000 AND (")
                         + difere(QStringLiteral("VINGRUPO")) + QStringLiteral(" OR ") + difere(QStringLiteral("VINCODIGO"))
                         + QStringLiteral(" OR ") + difereMenosUm(QStringLiteral("FONINDUSO")) + QStringLiteral(" OR ")
                         + difere(QStringLiteral("FONGRUPO")) + QStringLiteral(" OR ") + difere(QStringLiteral("FONCODIGO"))
                         + QStringLiteral(" OR ") + difere(QStringLiteral("FONTE_STN")) + QStringLiteral(" OR ")
                         + difereMenosUm(QStringLiteral("FONRO")) + QStringLiteral(")") + filtroF + ordem);
            if (!divergentes.empty()) {
                lista << cabecalho("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes "
                                   "fichas de %1 !!!");
                // The ficha line and the advice after the line break form a single list entry.
                // SolucaoDivergencia queries the database for each row through QAUX, and the rows
                // walked here are already in memory.
                for (const Linha& l : divergentes)
                    lista << lado.prefixo + Texto(l[0]) + QStringLiteral(" --- Ficha Extra: ") + Texto(l[1])
                                 + QStringLiteral(" --- Entidade: ") + Texto(l[2]) + QStringLiteral("  \r\n")
                                 + SolucaoDivergencia(Texto(l[0]), Texto(l[1]));
            }
        }

        // Applies from exercise 2019 on.
        if (exercicio > 2018) {
            // A null BALCO is turned into an empty text first. Otherwise NOT LIKE would yield null
            // and the extra code would drop out of the list.
            listagem({QStringLiteral("As seguintes Fichas Extras estão com a Fonte STN vazia!!! ")},
                     QStringLiteral("SELECT E.EXTRA, E.EMPRESA FROM EXTRA E WHERE ") + Branco(QStringLiteral("E.FONTE_STN"))
                         + QStringLiteral(" AND COALESCE(E.BALCO, '') NOT LIKE '3211%'") + filtroE
                         + QStringLiteral(" ORDER BY E.EMPRESA, E.EXTRA"),
                     [](const Linha& l) {
                         return QStringLiteral("Extra n.º ") + Texto(l[0]) + QStringLiteral(" --- Entidade: ") + Texto(l[1]);
                     });
            listagem({QStringLiteral("As seguintes Fichas Extras de Receitas estão com a Fonte STN vazia!!! ")},
                     QStringLiteral("SELECT F.FICHA, F.EMPRESA FROM RECDIS F WHERE ") + Branco(QStringLiteral("F.FONTE_STN"))
                         + filtroF + QStringLiteral(" ORDER BY F.EMPRESA, F.FICHA"),
                     fichaEntidade);
            // Limited to extra-budget fichas by EXTRA = 'S', and accounts starting with 3211 are
            // left out as in the list of extra codes.
            listagem({QStringLiteral("As seguintes Fichas Extras de Despesas estão com a Fonte STN vazia!!! ")},
                     QStringLiteral("SELECT F.FICHA, F.EMPRESA FROM DESDIS F WHERE F.EXTRA = 'S' AND ")
                         + Branco(QStringLiteral("F.FONTE_STN")) + QStringLiteral(" AND COALESCE(F.BALCO, '') NOT LIKE '3211%'")
                         + filtroF + QStringLiteral(" ORDER BY F.EMPRESA, F.FICHA"),
                     fichaEntidade);
            // Bank accounts are read for every client base.
            listagem({QStringLiteral("Detalhamentos de Contas Bancárias estão com a Fonte STN vazia!!! "),
                      QStringLiteral("Solução: Informe a Fonte STN para o Detalhamento da Conta através do cadastro de "
                                     "Conta Bancária.")},
                     QStringLiteral("SELECT DISTINCT C.CONTA, C.EMPRESA FROM DESCON C JOIN DESCON_DETALHE D ON "
                                    "D.FK_DESCON = C.PK_DESCON WHERE ")
                         + Branco(QStringLiteral("D.FONTE_STN")) + QStringLiteral(" ORDER BY C.EMPRESA, C.CONTA"),
                     [](const Linha& l) {
                         // DISTINCT reduces the details to one row per account and entity, so an
                         // account with three details lacking the source gives one line.
                         return QStringLiteral("Conta n.º ") + Texto(l[0]) + QStringLiteral(" --- Entidade: ") + Texto(l[1]);
                     });
        }

        // Applies from exercise 2023 on, except in MT and MG. A P on either side is enough, in the
        // detail or in its court account, but the inner join leaves out details whose court
        // account is not in CONPLA_TCE.
        if (UF != QLatin1String("MT") && UF != QLatin1String("MG") && exercicio > 2022)
            listagem({QStringLiteral("ERRO: Existe Detalhamento de Aplicação Financeira (Conta Bancária) ou sua Conta "
                                     "Contábil com \"Identificador Superávit Financeiro\" igual a \"P\" "),
                      QStringLiteral("A partir de 2023 não é mais permitido!")},
                     QStringLiteral("SELECT D.CONTA, D.CONTADNUM FROM DESCON_DETALHE D JOIN CONPLA_TCE P ON "
                                    "P.BALCO = D.BALCO_TCE AND P.DB = D.DB WHERE D.BALCO_KWIM LIKE '3114%' AND "
                                    "(D.ISF = 'P' OR P.IDENTIFICADOR_SUP_FINAN = 'P') ORDER BY D.CONTA, D.CONTADNUM"),
                     [](const Linha& l) {
                         return QStringLiteral("Conta Bancária n.º ") + Texto(l[0])
                                + QStringLiteral(" --- Detalhamento Número: ") + Texto(l[1]);
                     });

        // Reached only when every list has been read, so a failing report query also undoes the
        // repairs.
        Conexao.Commit();
    } catch (...) {
        // The rollback can fail as well. Its error ends in the inner handler, after which the
        // first one is current again and the bare throw below passes that one on.
        try {
            // The failure may have come before StartTransaction, when there is nothing to undo.
            if (Conexao.InTransaction())
                Conexao.Rollback();
        } catch (...) {
            // The first error is the one to report.
        }
        // Called on this path and on the normal one, so the method never ends without it.
        FechaConexoes();
        throw;
    }
    FechaConexoes();
    return lista;
}

// Builds the advice for one divergent ficha, adding at most one line per source part. It returns
// an empty text when no part yields a row.
QString TVerificacoesCadastro::SolucaoDivergencia(const QString& ficha, const QString& extra)
{
    using namespace ConsistenciaFontes_;
    // For each part: the expense ficha's value, its extra code's, and the code table's.
    struct Parte {
        // Used both as the column name in DESDIS and EXTRA and as the word shown to the user.
        const char* nome;
        // Must define the alias C, whose column is read as the third value; it may refer to F,
        // which is joined before it.
        const char* tabela; // the code table's join
    };
    // The parts are handled in this order, which is also the order of the advice. VINGRUPO uses an
    // inner join, so a group absent from its table yields no row and no advice. The others use
    // LEFT JOIN, so a missing entry arrives as null and can be reported. VINCODIGO needs a
    // subquery because its code is tied to the group through a key.
    const Parte partes[] = {
        {"VINGRUPO", "JOIN VINGRUPO C ON C.VINGRUPO = F.VINGRUPO AND C.DB = F.DB"},
        {"VINCODIGO", "LEFT JOIN (SELECT VC.VINCODIGO AS CODIGO, G.VINGRUPO, VC.DB FROM VINCODIGO VC JOIN VINGRUPO G ON "
                      "G.PK_VINGRUPO = VC.FK_VINGRUPO) C ON C.VINGRUPO = F.VINGRUPO AND C.CODIGO = F.VINCODIGO AND "
                      "C.DB = F.DB"},
        {"FONINDUSO", "LEFT JOIN FONINDUSO C ON C.FONINDUSO = F.FONINDUSO"},
        {"FONGRUPO", "LEFT JOIN FONGRUPO C ON C.FONGRUPO = F.FONGRUPO"},
        {"FONCODIGO", "LEFT JOIN FONCODIGO C ON C.FONCODIGO = F.FONCODIGO"},
        {"FONTE_STN", "LEFT JOIN FONTE_STN C ON C.FONTE_STN = F.FONTE_STN"},
        {"FONRO", "LEFT JOIN FONRO C ON C.FONRO = F.FONRO"},
    };
    const QString crlf = QStringLiteral("\r\n");
    QString r;
    for (const Parte& p : partes) {
        const QString parte = QString::fromLatin1(p.nome);
        // For the group, a ficha without a matching extra code yields no row; for the other parts
        // it yields one with a null second value.
        const bool exigeExtra = parte == QLatin1String("VINGRUPO");
        // The subquery for VINCODIGO renames its code column to CODIGO, so the third value is read
        // as C.CODIGO there and under the part's own name elsewhere.
        const QString coluna = parte == QLatin1String("VINCODIGO") ? QStringLiteral("CODIGO") : parte;
        // Runs on QAUX, leaving Qrx to the caller. An empty extra code is bound as null, which
        // equals nothing in SQL, so the ficha number alone selects the rows.
        const std::vector<Linha> linhas =
            LeLinhas(QAUX,
               QStringLiteral("SELECT F.%1 AS A, E.%1 AS B, C.%2 AS C FROM DESDIS F %3 EXTRA E ON E.EMPRESA = F.EMPRESA AND "
                              "E.EXTRA = F.FICHA_EXTRA AND E.DB = F.DB %4 WHERE (F.FICHA = :FICHA OR F.FICHA_EXTRA = :EXTRA)")
                       .arg(parte, coluna, exigeExtra ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN"),
                            QString::fromLatin1(p.tabela))
                   + FiltroDB(QStringLiteral("F"), QStringLiteral("AND")),
               {Variant(Regional::StrToInt(ficha)), Variant(extra.isEmpty() ? Variant() : Variant(Regional::StrToInt(extra)))});
        if (linhas.empty())
            continue;
        // Only the first row is judged, even when the ficha and extra-code conditions select
        // several.
        const Linha& l = linhas.front();
        // Written once, at the first part that yields a row, whether or not that part then adds
        // advice.
        if (r.isEmpty())
            r = QStringLiteral("Solução Ficha Desp. n° ") + ficha + QStringLiteral(" - ");
        // Trimmed so that padding does not count as a difference; what remains is compared as
        // text, so '5' and '05' differ.
        const QString a = Texto(l[0]).trimmed(), b = Texto(l[1]).trimmed(), c = Texto(l[2]).trimmed();
        // The tests go from the ficha to the extra code, then to the code table, and the first
        // that applies gives the only message. With '110' in the ficha and a blank in the extra
        // code, the user is asked to fill the extra code. The disagreement message is reached only
        // when all three values are filled, for instance '05' against '06'.
        if (a.isEmpty())
            r += QStringLiteral("Informe o ") + parte
                 + QStringLiteral(" nos dados da Ficha, em: menu Despesa -> 5 - Fichas de Despesa -> 1 - Manutenção de Ficha ")
                 + crlf;
        else if (b.isEmpty())
            r += QStringLiteral("Informe o ") + parte
                 + QStringLiteral(" nos dados da Ficha Extra, em: menu Despesa -> 5 - Fichas de Despesa -> 3 - Ficha Extra - "
                                  "Manutenção")
                 + crlf;
        else if (c.isEmpty())
            r += QStringLiteral("O ") + parte
                 + QStringLiteral(" informado nas Ficha não existe em: menu Cadastros Auxiliares -> 6 - Vínculos (Código de "
                                  "Aplicação)")
                 + crlf;
        else if (a != b)
            r += QStringLiteral("Verrifique, os dados do ") + parte
                 + QStringLiteral(" da Ficha e da Ficha Extra, os mesmo estão em desacordo. ") + parte
                 + QStringLiteral(" Ficha: ") + a + QStringLiteral(", Ficha Extra: ") + b + crlf;
    }
    return r;
}
