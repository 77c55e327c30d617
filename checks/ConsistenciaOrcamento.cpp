// The budget and commitment consistency report: negative balances,
// commitment situations that do not add up, entries outside the exercise,
// misfiled commitments and orders, divergent revenue settings, withholdings
// missing from instalments, and the source differences between the
// accounting and the budget module; with, once per client base, the
// correction of the fichas of extra-budget commitments carried over.
#include "checks/TVerificacoesCadastro.h"

#include "core/Configuracao.h"
#include "platform/base/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/Regional.h"

#include <map>

namespace ConsistenciaOrcamento_ {

using Linha = std::vector<Variant>;

// A null column becomes an empty text, so report lines can be joined without testing each value.
QString Texto(const Variant& v) { return v.isNull() ? QString() : v.toString(); }
// A null amount becomes a default Decimal, which lets the situation arithmetic run on sums that
// came back null.
Decimal Valor(const Variant& v) { return v.isNull() ? Decimal() : v.toDecimal(); }
QString Formata(const char* mascara, const Decimal& v) { return Regional::FormatDecimal(QString::fromLatin1(mascara), v); }

const QString kAsteriscos = QStringLiteral("  ********************    URGENTE ***************************");

// The six source parts the two modules keep for a ficha, in the report's order.
struct ParteFonte {
    // Goes into the SQL as it stands, so it must name a column present in both tables that are
    // compared.
    const char* coluna;
    // Starts with a space and ends with its own punctuation, because the parts are appended one
    // after another to the line of a ficha. The accents are why it is read as UTF-8 and not as
    // Latin-1 like the column name.
    const char* texto;
};
// The position in this table decides the result columns: entry i is read from columns 1 + 2i and 2
// + 2i. The SELECT list is built from the same table, so a new entry extends both at once.
const ParteFonte kPartesFonte[] = {
    {"FONINDUSO", " \"Identificador de Uso\" da Fonte de Recurso (IDUSO),"},
    {"FONCODIGO", " \"Código\" da Fonte de Recurso,"},
    {"FONGRUPO", " \"Grupo\" da Fonte de Recurso,"},
    {"FONRO", " \"Detalhamento\" da Fonte de Recurso (FONRO),"},
    {"VINGRUPO", " \"Grupo\" do Código de Aplicação,"},
    {"VINCODIGO", " \"Código\" do Código de Aplicação."},
};

} // namespace ConsistenciaOrcamento_

// Runs the checks in a fixed order, each appending its heading and rows to one list only when it
// finds something, so an empty list means no findings. There is no try block here: an exception
// that leaves a query ends the report and loses the lines gathered so far. The call is not purely
// a read, because step 10 may change commitments and commits a transaction already open on the
// main connection.
QStringList TVerificacoesCadastro::VERIFICACOES_COM_ERRO()
{
    using namespace ConsistenciaOrcamento_;
    // Must stay a named local: it then lives until the function is left, by return or by
    // exception, and is destroyed after the query declared below it. A temporary would end with
    // this statement.
    FechaAoFim encerra(*this);
    QStringList lista;
    TFDQuery q(&Conexao);
    const int ano = Contexto().Exercicio();
    // Both days belong to the exercise, since the checks use strict comparisons: 1 January and 31
    // December are accepted. A row with a null date satisfies neither comparison and is not
    // listed.
    const QDate inicio(ano, 1, 1), fim(ano, 12, 31);
    // Read only by checks 2 and 8. Blank means no restriction by entity; other text must be an
    // integer, as it goes through StrToInt.
    const QString empresa = Empresa.trimmed();

    // 1. Negative appropriation balances.
    {
        // The cast to two decimals comes before the comparison, so a residue such as -0.001
        // becomes 0.00 and is not reported, while -0.01 is.
        const std::vector<Linha> linhas = LeLinhas(
            q, QStringLiteral("SELECT D.FICHA, D.EMPRESA, D.SATUA FROM DESDIS D WHERE D.EXTRA = 'N' AND "
                              "CAST(D.SATUA AS NUMERIC(18,2)) < 0")
                   + FiltroDB(QStringLiteral("D"), QStringLiteral("AND")) + QStringLiteral(" ORDER BY D.FICHA"));
        if (!linhas.empty()) {
            lista << kAsteriscos
                  << QStringLiteral("  As seguintes fichas de despesa estão com SALDOS DE DOTAÇÃO NEGATIVOS!!!")
                  << QStringLiteral("  Providencie a correção da dotação através de decretos de suplementação ou com "
                                    "anulação de empenhos!!!")
                  << QStringLiteral("  Esse erro só ocorre em casos que o banco de dados esta com problemas estruturais e "
                                    "com triggers de verificação de saldos desligadas ou com mal funcionamento!!!")
                  << QStringLiteral("  O banco deve ser enviado ao suporte técnico ou Representação para correção e "
                                    "inspeção para verificar possível correção do problema!!!")
                  << QStringLiteral("  Após corrigir os saldos o script 8943 deve ser executado novamente até que o banco "
                                    "possa ser enviado para correção !!!")
                  << kAsteriscos;
            for (const Linha& l : linhas)
                lista << QStringLiteral("Ficha n.º ") + Texto(l[0]) + QStringLiteral(" --- Entidade: ") + Texto(l[1])
                             + QStringLiteral(" --SALDO DE DOTAÇÃO ") + Formata("#.0,00", Valor(l[2]));
        }
    }

    // 2. Commitment situations at the end of the year.
    {
        // The sums bring the rows of one commitment together per entity, number and type before
        // anything is compared. The outer parentheses around the OR are needed because more AND
        // conditions are appended: without them those conditions would bind only to the 'S' half
        // and fichas with 'N' would escape the filter.
        QString sql = QStringLiteral(
            "SELECT C.NEMPG, C.TPEM, D.EMPRESA, SUM(C.VADEM) AS E, SUM(C.VALIQ) AS L, SUM(C.VAPAG) AS P FROM CALCULA_SITUACAO(:DATA) C "
            "JOIN DESDIS D ON D.FICHA = C.FICHA WHERE (D.EXTRA = 'N' OR (D.EXTRA = 'S' AND D.BALCO LIKE '3211%'))");
        sql += FiltroDB(QStringLiteral("D"), QStringLiteral("AND"));
        // Values are added in the order in which their markers appear in the text: the date first,
        // then the entity if there is one.
        std::vector<Variant> valores{Variant(fim)};
        if (!empresa.isEmpty()) {
            sql += QStringLiteral(" AND D.EMPRESA = :EMPRESA");
            valores.push_back(Variant(Regional::StrToInt(empresa)));
        }
        // Appended last because both optional conditions belong to the WHERE clause, which has to
        // be complete before the grouping.
        sql += QStringLiteral(" GROUP BY D.EMPRESA, C.NEMPG, C.TPEM ORDER BY D.EMPRESA, C.NEMPG, C.TPEM");
        struct Situacao {
            QString numero, tipo, entidade;
            int nempg;
            Decimal e, l, p, aPagar, processado, naoProcessado;
            bool a, b, c;
        };
        // Holds the faulty commitments once, so that the three blocks below can print them under
        // separate headings from a single query.
        std::vector<Situacao> situacoes;
        const Decimal zero;
        for (const Linha& r : LeLinhas(q, sql, valores)) {
            Situacao s;
            s.numero = Texto(r[0]);
            // The number is kept as an integer too, since the third block pads it with zeros; null
            // counts as 0.
            s.nempg = r[0].isNull() ? 0 : int(r[0].toInt64());
            s.tipo = Texto(r[1]);
            s.entidade = Texto(r[2]);
            s.e = Valor(r[3]);
            s.l = Valor(r[4]);
            s.p = Valor(r[5]);
            // The differences are brought to two decimals before their sign is tested, so that
            // fractions below a cent do not decide it.
            const Decimal lp = (s.l - s.p).rescaled(2), ep = (s.e - s.p).rescaled(2), el = (s.e - s.l).rescaled(2);
            s.aPagar = ep;
            // Works out as settled minus paid, because the committed amount cancels. With 100
            // committed, 80 settled and 90 paid, ep is 10 and el is 20, which gives -10.
            s.processado = ep - el;
            // Works out as committed minus settled. In the same case lp is -10, so the result is
            // 10 + 10 = 20.
            s.naoProcessado = ep - lp;
            // The flags overlap, so one commitment can appear in more than one block. With 100, 80
            // and 90 the negative -10 sets both a and b; with 100 committed, 120 settled and 90
            // paid, the unprocessed part is -20 and sets a and c.
            s.a = s.aPagar < zero || s.processado < zero || s.naoProcessado < zero;
            s.b = lp < zero;
            s.c = el < zero;
            if (s.a || s.b || s.c)
                situacoes.push_back(s);
        }
        // Takes the flag as a pointer to member and the line format as a callable, so the three
        // blocks share one loop. The heading is written at the first match, hence a block without
        // matches leaves no trace in the list.
        auto bloco = [&](bool Situacao::*flag, const QString& cabecalho, auto linha) {
            bool primeiro = true;
            for (const Situacao& s : situacoes)
                if (s.*flag) {
                    if (primeiro)
                        lista << cabecalho;
                    primeiro = false;
                    lista << linha(s);
                }
        };
        bloco(&Situacao::a,
              QStringLiteral("Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a situação do "
                             "empenho e verifique a possível solução!"),
              [](const Situacao& s) {
                  return QStringLiteral("EMPENHO:") + s.numero + QStringLiteral(" A PAGAR:") + Formata("#,##0.00", s.aPagar)
                         + QStringLiteral(" A PAGAR PROCESSADO:") + Formata("#,##0.00", s.processado)
                         + QStringLiteral(" A PAGAR NÃO PROCESSADO: ") + Formata("#,##0.00", s.naoProcessado);
              });
        bloco(&Situacao::b,
              QStringLiteral("Inconsistência encontrada com o valor a pagar processado dos seguintes empenhos! Tire a "
                             "situação do empenho e verifique a possível solução!"),
              [](const Situacao& s) {
                  // Prints the processed amount, which is the same settled minus paid that flag b
                  // tested through lp.
                  return QStringLiteral("ENTIDADE:") + s.entidade + QStringLiteral("->   EMPENHO:") + s.numero
                         + QStringLiteral("     VALOR A PAGAR PROCESSADO ESTÁ NEGATIVO:")
                         + Formata("#,##0.00", s.processado);
              });
        bloco(&Situacao::c,
              QStringLiteral("Inconsistência encontrada com o valor Liquidado maior que o empenhado dos seguintes "
                             "empenhos! Tire a situação do empenho e verifique a possível solução!"),
              [](const Situacao& s) {
                  // Number 123 is shown as 000123. The carriage returns keep the amounts inside
                  // one list entry, so whoever counts or splits the entries sees a single item per
                  // commitment.
                  return QStringLiteral("ENTIDADE:") + s.entidade + QStringLiteral("->   EMPENHO:")
                         + QStringLiteral("%1").arg(s.nempg, 6, 10, QLatin1Char('0')) + QStringLiteral("/") + s.tipo
                         + QStringLiteral("\r     EMPENHADO:") + Formata("#,##0.00", s.e)
                         + QStringLiteral("\r     LIQUIDADO:") + Formata("#,##0.00", s.l) + QStringLiteral("\r\r");
              });
    }

    // 3. Revenues outside the exercise.
    for (const Linha& l : LeLinhas(q,
                                   QStringLiteral("SELECT R.NLANC, R.DTLAN FROM RECEIT R WHERE (R.DTLAN < :INICIO OR "
                                                  "R.DTLAN > :FIM)")
                                       + FiltroDB(QStringLiteral("R"), QStringLiteral("AND"))
                                       + QStringLiteral(" ORDER BY R.NLANC"),
                                   {Variant(inicio), Variant(fim)}))
        lista << QStringLiteral("Receita Numero ") + Texto(l[0]) + QStringLiteral(" no dia ")
                     + Regional::DateToStr(l[1].toDate())
                     + QStringLiteral("! Não podem haver receitas efetuadas fora do exercício! Altere a data ou zere a "
                                      "receita!");

    // 4. Commitments outside the exercise, listed once.
    {
        // Unlike the revenue check above, this one joins the ficha and keeps only those with EXTRA
        // = 'N', so extra-budget commitments dated outside the year are not listed here.
        const std::vector<Linha> linhas = LeLinhas(
            q, QStringLiteral("SELECT E.NEMPG, E.TPEM, E.VADEM FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE "
                              "D.EXTRA = 'N' AND (E.DATAE < :INICIO OR E.DATAE > :FIM)")
                   + FiltroDB(QStringLiteral("E"), QStringLiteral("AND")) + QStringLiteral(" ORDER BY E.NEMPG, E.TPEM"),
            {Variant(inicio), Variant(fim)});
        if (!linhas.empty()) {
            lista << QString() << QStringLiteral("ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!")
                  << QStringLiteral("SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do "
                                    "empenho!");
            for (const Linha& l : linhas)
                lista << QStringLiteral("Empenho Numero ") + Texto(l[0]) + QStringLiteral("-") + Texto(l[1])
                             + QStringLiteral(" no valor de ") + Formata("#,0.00", Valor(l[2])) + QStringLiteral(" !");
            lista << QString();
        }
        // The gap depends on the whole list so far, not on this check alone: findings of any of
        // the first four checks cause it, and an empty list stays empty.
        if (!lista.isEmpty())
            lista << QString() << QString() << QString();
    }

    // 5. Budget fichas with extra-budget commitments.
    {
        // Looks for a contradiction between two tables: the type 'EX' is on the commitment, while
        // the 'N' is on the ficha it points to.
        const std::vector<Linha> linhas =
            LeLinhas(q, QStringLiteral("SELECT E.NEMPG, D.EMPRESA FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                                       "WHERE E.TPEM = 'EX' AND D.EXTRA = 'N'")
                            + FiltroDB(QStringLiteral("E"), QStringLiteral("AND"))
                            + QStringLiteral(" ORDER BY E.FICHA, E.NEMPG"));
        if (!linhas.empty()) {
            lista << QStringLiteral("Os seguintes empenhos estão classificadas com fichas Orçamentárias e com o Tipo do "
                                    "Empenho Extra-Orçamentário!!! ")
                  << QStringLiteral("Entre na tela de empenho e efetue a alteração ou reincorpore!!! ");
            for (const Linha& l : linhas)
                lista << QStringLiteral("Empenho n.º ") + Texto(l[0]) + QStringLiteral(" - Entidade: ") + Texto(l[1]);
        }
    }

    // 6. Paid payment orders without commitments.
    {
        // NOT EXISTS gives one row for each paid order that has no line at all in SUBORD; a single
        // line there is enough to leave the order out.
        const std::vector<Linha> linhas = LeLinhas(
            q, QStringLiteral("SELECT O.ORDPGSEQ, O.EMPRESA FROM ORDPAG O WHERE O.COMP = 'S' AND NOT EXISTS (SELECT 1 "
                              "FROM SUBORD S WHERE S.ORDPG = O.ORDPG)")
                   + FiltroDB(QStringLiteral("O"), QStringLiteral("AND"))
                   + QStringLiteral(" ORDER BY O.EMPRESA, O.ORDPGSEQ"));
        if (!linhas.empty()) {
            lista << QStringLiteral("As seguintes Ordens de Pagamento estão pagas e não constam os empenhos!!! ")
                  << QStringLiteral("Entre na Ordem de Pagamento (tecla F10) e efetue a correção!!! ");
            for (const Linha& l : linhas)
                lista << QStringLiteral("Ordem de Pagamento n.º ") + Texto(l[0]) + QStringLiteral(" - Entidade: ")
                             + Texto(l[1]);
        }
    }

    // 7. Variation control of revenue fichas, accounting against budget.
    if (PCASP == QLatin1String("S")) {
        // Null, blank and '0' count as the same setting on both sides, so null against '0' is no
        // divergence, while blank against '1' is. The inner join also requires the same DB, and a
        // ficha without a row in RECORC is not compared.
        const std::vector<Linha> linhas = LeLinhas(
            q, QStringLiteral("SELECT R.FICHA, R.CODRE, R.EMPRESA FROM RECDIS R JOIN RECORC O ON O.FICHA = R.FICHA AND "
                              "O.DB = R.DB WHERE COALESCE(NULLIF(TRIM(R.CONTR_VARIACAO), ''), '0') <> "
                              "COALESCE(NULLIF(TRIM(O.CONTR_VARIACAO), ''), '0')")
                   + FiltroDB(QStringLiteral("R"), QStringLiteral("AND")) + QStringLiteral(" ORDER BY R.FICHA"));
        if (!linhas.empty()) {
            lista << QStringLiteral("As seguintes Fichas de Receita estão com o Controle de Variação divergente do "
                                    "Orçamento com o Contas!!! ");
            for (const Linha& l : linhas)
                lista << QStringLiteral("Ficha n.º ") + Texto(l[0]) + QStringLiteral("-") + Texto(l[1])
                             + QStringLiteral(" --- Entidade: ") + Texto(l[2]);
        }
    }

    // 8. Withdrawn economic categories, AUDESP of 2020.
    if (UF == QLatin1String("SP") && ano == 2020) {
        // Left without an ORDER BY at first, because the entity condition may still have to be
        // added to the WHERE clause; the ordering is joined on when the query is run.
        QString sql = QStringLiteral("SELECT E.NEMPG, E.FICHA, E.CATEC FROM DESPES E JOIN TABCATEC T ON T.CATEC = E.CATEC "
                                     "JOIN DESDIS D ON D.FICHA = E.FICHA WHERE T.EXCLUIDO = 'S'")
                      + FiltroDB(QStringLiteral("E"), QStringLiteral("AND"));
        std::vector<Variant> valores;
        if (!empresa.isEmpty()) {
            sql += QStringLiteral(" AND D.EMPRESA = :EMPRESA");
            valores.push_back(Variant(Regional::StrToInt(empresa)));
        }
        const std::vector<Linha> linhas = LeLinhas(q, sql + QStringLiteral(" ORDER BY E.NEMPG"), valores);
        if (!linhas.empty()) {
            lista << QStringLiteral("Os Empenhos abaixo estão com Categoria Econômica inválida para o AUDESP!!! ");
            for (const Linha& l : linhas)
                lista << QStringLiteral("Empenho n.º ") + Texto(l[0]) + QStringLiteral("- Ficha: ") + Texto(l[1])
                             + QStringLiteral(" --- Categoria: ") + Texto(l[2]);
        }
    }

    // 9. Withholdings of the settlement missing from its instalments.
    {
        // The LEFT JOIN keeps instalments whose entity has no row in TABEMPRESA, and COALESCE then
        // treats that entity as not incorporated; an inner join would drop them. The test is for
        // the presence of rows in DESCSUB, not for their amount: one row for the instalment is
        // enough to leave it out.
        const std::vector<Linha> linhas = LeLinhas(
            q, QStringLiteral("SELECT D.EMPRESA, E.TPEM, E.NEMPG, L.NUMSUB AS LIQUIDACAO, S.NUMSUB AS PARCELA, S.DESCO FROM DESSUB S "
                              "JOIN VIEWLIQ L ON L.PK_VIEWLIQ = S.FK_VIEWLIQ JOIN DESPES E ON E.PKEMP = L.FK_DESPES "
                              "JOIN DESDIS D ON D.FICHA = E.FICHA LEFT JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA AND "
                              "T.DB = D.DB WHERE S.DESCO > 0 AND COALESCE(T.INCORPORADO, 'N') <> 'S' AND NOT EXISTS "
                              "(SELECT 1 FROM DESCSUB C WHERE C.FK_DESSUB = S.PK_DESSUB)")
                   + FiltroDB(QStringLiteral("S"), QStringLiteral("AND"))
                   + QStringLiteral(" ORDER BY D.EMPRESA, E.NEMPG, L.NUMSUB, S.NUMSUB"));
        if (!linhas.empty()) {
            // Separates the banner from earlier findings without putting a blank line at the top
            // of a report that starts here.
            if (!lista.isEmpty())
                lista << QString();
            lista << kAsteriscos
                  << QStringLiteral("      As Liquidações e Parcelas listadas abaixo apresentam divergências nas retenções ")
                  << QStringLiteral("  a princípio informadas na liquidação e que NÃO foram transportadas para a Parcela. ")
                  << QStringLiteral("  Favor revisar as mesmas e fazer os ajustes na(s) Parcela(s) incluindo a(s) "
                                    "retenção(ões) ")
                  << QStringLiteral("  necessária(s). Essa divergência afeta a Ordem de Pagamento, Baixa Empenho e Borderô "
                                    "também.");
            // The six texts go into one arg call, which fills the markers in a single pass, so a
            // percent sign inside a value is not taken for another marker.
            for (const Linha& l : linhas)
                lista << QStringLiteral("  - Entidade: %1 Liquidação %2 %3/%4 Parc. %5, valor descontos não encontrados na "
                                        "parcela R$ %6 ")
                             .arg(Texto(l[0]), Texto(l[1]), Texto(l[2]), Texto(l[3]), Texto(l[4]),
                                  Formata("0.00", Valor(l[5])));
            lista << kAsteriscos;
        }
    }

    // 10. The carry-over of extra-budget commitments, once per client base.
    if (ano > 2011 && CORR_EXTRA != QLatin1String("C") && CORR_EXTRA != QLatin1String("V"))
        if (!CorrigeEmpenhosExtras())
            lista << QStringLiteral("*** ERRO ao efetuar a conferência dos empenhos extras ***");

    // 11. Source parts of the accounting module against the budget module's.
    if (UF == QLatin1String("RR") && ano > 2017) {
        // Each piece begins with a comma because it follows A.FICHA directly, for example ",
        // A.FONGRUPO AS A_FONGRUPO, B.FONGRUPO AS B_FONGRUPO". The accounting value comes first in
        // each pair, and the reading below relies on that.
        QString colunas;
        for (const ParteFonte& p : kPartesFonte)
            colunas += QStringLiteral(", A.%1 AS A_%1, B.%1 AS B_%1").arg(QString::fromLatin1(p.coluna));
        // Compares two tables ficha by ficha and writes one line for each ficha that differs,
        // naming the differing parts. Captures the list and the query by reference, so the two
        // calls must run one after the other.
        auto compara = [&](const char* contas, const char* orcamento, const QString& cabecalho) {
            // The arg call belongs to the last literal only and fills in the two table names; the
            // column list is already finished at that point.
            const std::vector<Linha> linhas = LeLinhas(
                q, QStringLiteral("SELECT A.FICHA") + colunas + QStringLiteral(" FROM %1 A JOIN %2 B ON B.FICHA = A.FICHA "
                                                                              "ORDER BY A.FICHA")
                                                          .arg(QString::fromLatin1(contas), QString::fromLatin1(orcamento)));
            bool primeiro = true;
            for (const Linha& l : linhas) {
                QString linha = QStringLiteral("Ficha ") + Texto(l[0]) + QStringLiteral(":");
                bool difere = false;
                for (int i = 0; i < int(std::size(kPartesFonte)); ++i) {
                    // Column 0 is the ficha, so FONRO, at index 3, is read from columns 7 and 8.
                    // Trimming keeps padding from counting as a difference.
                    const QString a = Texto(l[1 + 2 * i]).trimmed(), b = Texto(l[2 + 2 * i]).trimmed();
                    // A part left blank on either side is not a divergence: blank against "05"
                    // passes, "01" against "05" is reported.
                    if (!a.isEmpty() && !b.isEmpty() && a != b) {
                        linha += QString::fromUtf8(kPartesFonte[i].texto);
                        difere = true;
                    }
                }
                if (!difere)
                    continue;
                // The heading waits for the first real difference, since the query also returns
                // the fichas that agree.
                if (primeiro) {
                    if (!lista.isEmpty())
                        lista << QString();
                    lista << cabecalho;
                    primeiro = false;
                }
                // Closes the sentence when the last differing part is not the final table entry. A
                // ficha that differs only in FONGRUPO ends in a comma, which becomes a full stop;
                // one that differs in VINCODIGO already ends in one.
                if (linha.endsWith(QLatin1Char(',')))
                    linha[linha.size() - 1] = QLatin1Char('.');
                lista << linha;
            }
        };
        // The accounting table goes first, matching alias A and the first value of each pair.
        compara("DESDIS", "DESORC",
                QStringLiteral("As seguintes Fichas da Despesa estão com informações divergentes no módulo contas e no "
                               "módulo orçamento:"));
        compara("RECDIS", "RECORC",
                QStringLiteral("As seguintes Fichas da Receita estão com informações divergentes no módulo contas e no "
                               "módulo orçamento:"));
    }
    return lista;
}

// Moves commitments that refer to one of the previous year to the ficha now holding the same extra
// code. If commitment 500 sat on a ficha with extra code 12, and this year's EXTRA row with
// EXTRA_ANT 12 belongs to ficha 907, the commitment whose PKEMPE is 500 goes to 907. Returns true
// also when the old database does not open or nothing needs moving; false means that an exception
// interrupted the work.
bool TVerificacoesCadastro::CorrigeEmpenhosExtras()
{
    using namespace ConsistenciaOrcamento_;
    const int ano = Contexto().Exercicio();
    const QString anterior = QString::number(ano - 1);
    // The previous year's database where the suite keeps it; one that will
    // not open skips the correction without a word.
    try {
        // Closed first, because the connection may still be open on another database when its
        // target is changed.
        ConexaoAnt.Close();
        ConexaoAnt.Params().SetDatabase(Retorna_Caminho(QStringLiteral("BA1")) + QStringLiteral("KWIM") + anterior
                                        + QStringLiteral(".FDB"));
        ConexaoAnt.Open();
        // Has to follow the opening and precede the reads. A failure here is handled like a failed
        // opening and skips the correction.
        ConexaoAnt.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', :DB)"), {Variant(QString::number(FDB))});
    } catch (const Exception&) {
        // Closing gets its own guard, so that a second failure cannot turn the silent skip into an
        // exception for the report.
        try {
            ConexaoAnt.Close();
        } catch (const Exception&) {
        }
        return true;
    }

    // Every change of the correction, the marks of CADCLI included, in one
    // transaction of the main connection: all of it or nothing.
    try {
        // Work already pending on the connection is committed first. Otherwise the rollback used
        // below when nothing changes would take that work with it.
        if (Conexao.InTransaction())
            Conexao.Commit();
        Conexao.StartTransaction();
        // COALESCE is what makes rows with a null mark match, since null compared with 'V' is not
        // true. The statement has no table alias, hence the empty one passed to the filter.
        Conexao.ExecSQL(QStringLiteral("UPDATE CADCLI SET CORR_EXTRA = 'V' WHERE COALESCE(CORR_EXTRA, '') <> 'V'")
                        + FiltroDB(QString(), QStringLiteral("AND")));
        TFDQuery q(&Conexao);
        // The rows are gathered in a vector before the loop, so the updates to DESPES do not run
        // while it is being read. Rows with a null PKEMPE are left out, which allows the later
        // conversion without a test.
        const std::vector<Linha> empenhos =
            LeLinhas(q, QStringLiteral("SELECT E.PKEMP, E.PKEMPE, E.FICHA FROM DESPES E WHERE E.PKEMPE IS NOT NULL")
                            + FiltroDB(QStringLiteral("E"), QStringLiteral("AND")) + QStringLiteral(" ORDER BY E.PKEMP"));
        std::map<qint64, qint64> extraAnterior; // previous year's commitment -> extra code of its ficha
        // Keeps only commitments with a remaining balance: 100 with 60 paid and 40 cancelled
        // leaves 0 and is skipped, 100 with 60 paid leaves 40 and stays. A null BALCO is turned
        // into blank, because NOT LIKE on null would drop the row.
        for (const Linha& l : LeLinhas(
                 Qra, QStringLiteral("SELECT E.PKEMP, D.FICHA_EXTRA FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                                     "WHERE D.EXTRA = 'S' AND COALESCE(D.BALCO, '') NOT LIKE '3237%' AND "
                                     "COALESCE(D.BALCO, '') NOT LIKE '3211%' AND E.VADEM > 0 AND "
                                     "E.VADEM - (COALESCE(E.VAPAG, 0) + COALESCE(E.ANULA, 0)) <> 0")
                          + FiltroDB(QStringLiteral("E"), QStringLiteral("AND"))))
            if (!l[1].isNull())
                extraAnterior[l[0].toInt64()] = l[1].toInt64();
        std::map<qint64, qint64> fichaAtual; // previous year's extra code -> this year's ficha
        // emplace does not overwrite, and the rows arrive ordered by ficha, so if several fichas
        // share one previous code the lowest number wins.
        for (const Linha& l : LeLinhas(
                 q, QStringLiteral("SELECT D.FICHA, X.EXTRA_ANT FROM DESDIS D JOIN EXTRA X ON X.EXTRA = D.FICHA_EXTRA AND "
                                   "X.EMPRESA = D.EMPRESA AND X.DB = D.DB WHERE X.EXTRA_ANT IS NOT NULL")
                        + FiltroDB(QStringLiteral("D"), QStringLiteral("AND")) + QStringLiteral(" ORDER BY D.FICHA")))
            fichaAtual.emplace(l[1].toInt64(), l[0].toInt64());

        bool alterou = false;
        for (const Linha& e : empenhos) {
            // No entry means that the earlier commitment failed one of the conditions of the query
            // above or had no extra code; this year's commitment then keeps its ficha.
            const auto anteriorEmp = extraAnterior.find(e[1].toInt64());
            if (anteriorEmp == extraAnterior.end())
                continue;
            const auto ficha = fichaAtual.find(anteriorEmp->second);
            // A commitment already on the right ficha is not written again, which keeps alterou
            // false when everything is in order. One with a null ficha does receive the value
            // found.
            if (ficha == fichaAtual.end() || (!e[2].isNull() && e[2].toInt64() == ficha->second))
                continue;
            Conexao.ExecSQL(QStringLiteral("UPDATE DESPES SET FICHA = :FICHA WHERE PKEMP = :PKEMP"),
                            {Variant(ficha->second), e[0]});
            alterou = true;
        }
        // Undoes the 'V' written at the start, the only change made by then.
        if (!alterou) {
            // Nothing to correct: the mark goes back, so that the next run looks again.
            Conexao.Rollback();
        } else {
            // Replaces the 'V' within the same transaction, so the mark and the moved commitments
            // become permanent together.
            Conexao.ExecSQL(QStringLiteral("UPDATE CADCLI SET CORR_EXTRA = 'C' WHERE COALESCE(CORR_EXTRA, '') <> 'C'")
                            + FiltroDB(QString(), QStringLiteral("AND")));
            Conexao.Commit();
            // Set only after the commit succeeded, so the member does not announce a correction
            // that was not stored. The report tests it and will not call the correction again on
            // this object.
            CORR_EXTRA = QStringLiteral("C");
        }
        ConexaoAnt.Close();
        return true;
    } catch (const Exception&) {
        try {
            // The exception may have come before the transaction started or after it was
            // committed, so a rollback is attempted only if one is open.
            if (Conexao.InTransaction())
                Conexao.Rollback();
            ConexaoAnt.Close();
        } catch (const Exception&) {
        }
        return false;
    }
}
