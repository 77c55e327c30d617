// The bank and cash checks the bank-accounts file runs: the month's cash
// book against the documents behind each movement, transfers between
// different funding sources, and movements before an account's opening.
#include "generators/common/modulo/TModuloGerador.h"

#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

#include <QDate>
#include <initializer_list>
#include <optional>

namespace Banco_ {

// Puts an amount on two decimals before it is compared, so that 10.004 and 10.00 count as equal. A
// NULL expression stays NULL through the cast; a <> on it is then unknown and the row is not
// brought as a difference.
QString Dinheiro(const char* expressao)
{
    return QStringLiteral("CAST(%1 AS NUMERIC(14,2))").arg(QLatin1String(expressao));
}

// Reads the row CdsAux8 stands on, so it makes sense only while a result with that column is open
// and positioned. The texts use it to leave out the side of a movement that has no amount.
bool Zero(TModuloVerificacoes& dm, const QString& campo)
{
    return dm.CdsAux8.FieldByName(campo).AsCurrency().isZero();
}

// The number of a detail account, from the pairs loaded into cdsAux7.
QString NumeroDetalhe(TModuloVerificacoes& dm, const QString& contad)
{
    // The text has to parse as an integer before the lookup: toLongLong gives 0 on failure, and
    // without the ok test that 0 would be searched as if it were a detail account. Text that is no
    // number, or a number not among the loaded pairs, gives an empty string, so a finding still
    // comes out with nothing after its slash.
    bool ok = false;
    const qint64 v = contad.trimmed().toLongLong(&ok);
    if (!ok || !dm.cdsAux7.Locate(QStringLiteral("CONTAD"), Variant(v)))
        return QString();
    return dm.cdsAux7.FieldByName(QStringLiteral("CONTADNUM")).DisplayText();
}

// Picks the label of the document in a finding's text and tells whether the row is expected to
// carry CHEQORD.
enum class Documento { OrdemCredito, Transferencia, OrdemPagamento };

// How a finding names its movement. The row carries DOC (the document's
// number), CONTA_EXIB and CONTAD_EXIB (the account and detail shown), DTLAN,
// NOME, DEBIT, CREDI, REG and, for cheque orders, CHEQORD.
QString TextoMovimento(TModuloVerificacoes& dm, Documento doc)
{
    // Builds the text from the current row of CdsAux8, with the detail number taken from cdsAux7.
    // Both must be open, and a query that feeds it must give its columns these aliases: DOC is
    // O.ORDCRE, O.NTRANSF or P.ORDPGSEQ according to the check.
    QString t;
    switch (doc) {
    case Documento::OrdemCredito: t = QStringLiteral(" OrdCre : "); break;
    case Documento::Transferencia: t = QStringLiteral(" Transferência : "); break;
    case Documento::OrdemPagamento: t = QStringLiteral(" Ordem Pagto : "); break;
    }
    t += dm.Aux8(QStringLiteral("DOC")) + QStringLiteral(", Conta/Num Det: ") + dm.Aux8(QStringLiteral("CONTA_EXIB"))
         + QLatin1Char('/') + NumeroDetalhe(dm, dm.Aux8(QStringLiteral("CONTAD_EXIB"))) + QStringLiteral(", Data: ")
         + dm.Aux8(QStringLiteral("DTLAN")) + QStringLiteral(", Descrição: ") + dm.Aux8(QStringLiteral("NOME"));
    // Only the sides with an amount are named: a movement with DEBIT 0 and CREDI 150.00 reads
    // "Crédito" and no "Débito".
    if (!Zero(dm, QStringLiteral("DEBIT")))
        t += QStringLiteral(", Débito: ") + dm.Aux8(QStringLiteral("DEBIT"));
    if (!Zero(dm, QStringLiteral("CREDI")))
        t += QStringLiteral(", Crédito: ") + dm.Aux8(QStringLiteral("CREDI"));
    // The document kind is tested first because only the payment order query selects O.CHEQORD.
    // The short circuit keeps the field from being asked of the other queries' rows, which have no
    // such column.
    if (doc == Documento::OrdemPagamento && dm.CdsAux8.FieldByName(QStringLiteral("CHEQORD")).AsLargeInt() != 0)
        t += QStringLiteral(", CheqOrd: ") + dm.Aux8(QStringLiteral("CHEQORD"));
    return t + QStringLiteral(", Ordcai reg: ") + dm.Aux8(QStringLiteral("REG"));
}

QDate Data(const QString& texto)
{
    // Accepts day, month and year with dots and nothing else, apart from blanks around them.
    // "31.05.2031" passes, while "31/05/2031" and "31.02.2031" give an invalid date and raise the
    // conversion error, which shows the text as it was received.
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw EConvertError(Regional::InvalidDateText(texto));
    return d;
}

} // namespace Banco_

// Runs in three stages: it loads the detail numbers into cdsAux7, reads the month once for one
// flag per kind of check, then runs the detailed query of each flagged check and logs its rows.
// Both datasets are the module's shared ones. CdsAux8 holds one result at a time, and the advice
// functions read it while their query is being walked.
void TModuloVerificacoes::Verificar_Movimento_Caixa()
{
    const QString CR = Quebra_Linha();
    const QString titulo = QStringLiteral("Detalhamentos não serão gerados!");
    // The same two values go to the flag query and to every check, so each of those texts must
    // contain both :EMPRESA and :MES. They get them from the account join and from the month
    // condition.
    TValores valores = {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                        {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}};

    // The detail numbers of the client base, looked up by detail account.
    cdsAux7.Close();
    // The WHERE 1 = 1 is there for the text that follows: what SQL_Da_Base returns is appended to
    // an existing condition here and in the joins, so it needs one before it.
    cdsAux7.setCommandText(QStringLiteral("SELECT DD.CONTADNUM, DD.CONTAD FROM DESCON_DETALHE DD WHERE 1 = 1")
                           + SQL_Da_Base({"DD"}));
    cdsAux7.Open();
    cdsAux7.setIndexFieldNames(QStringLiteral("CONTAD"));

    // The month's movements on the entity's accounts (the cash book has no
    // entity of its own: it is its account's).
    const auto contaPor = [&](const QString& coluna) {
        // An inner join, so a movement on an account that is not one of the entity's drops out of
        // every check. The column is a parameter because the flag query passes an expression in
        // place of the plain O.CONTA.
        return QStringLiteral(" JOIN DESCON DC ON DC.CONTA = ") + coluna + QStringLiteral(" AND DC.EMPRESA = :EMPRESA")
               + SQL_Da_Base({"DC"});
    };
    const QString conta = contaPor(QStringLiteral("O.CONTA"));
    // Closes the FROM part of each query: joins go before it, and every further test is appended
    // after it starting with AND.
    const QString doMes = QStringLiteral(" WHERE EXTRACT(MONTH FROM O.DTLAN) = :MES") + SQL_Da_Base({"O"});
    const QString movimento = QStringLiteral("O.REG, O.DTLAN, O.NOME, O.DEBIT, O.CREDI");

    // What each check looks for in a movement O of its credit order C, of a
    // revenue entry R of that order, of its transfer T, of its cheque order Q.
    const QString valorOrdem = Banco_::Dinheiro("C.VALOR");
    // COALESCE makes a NULL credit count as no credit; the same is done for the debit below.
    const QString credito = QStringLiteral("COALESCE(O.CREDI, 0) <> 0");
    // Each side is compared only when it has an amount. With an order line of 100.00, a movement
    // with CREDI 90.00 differs, and one with CREDI 0 and DEBIT 100.00 does not, since its empty
    // credit is never compared. The outer parentheses keep the OR together when other conditions
    // are joined to it with AND.
    const QString valorDifere = QStringLiteral("((") + credito + QStringLiteral(" AND ") + valorOrdem
                                + QStringLiteral(" <> ") + Banco_::Dinheiro("O.CREDI")
                                + QStringLiteral(") OR (COALESCE(O.DEBIT, 0) <> 0 AND ") + valorOrdem
                                + QStringLiteral(" <> ") + Banco_::Dinheiro("O.DEBIT") + QStringLiteral("))");
    const QString algumLado = QStringLiteral("(") + credito + QStringLiteral(" OR COALESCE(O.DEBIT, 0) <> 0)");
    const QString receitaDifere = Banco_::Dinheiro("R.VAREC") + QStringLiteral(" <> ") + valorOrdem;
    // A debit is the leg that leaves, so it is held against the origin account, and a credit
    // against the destination. For a transfer of 500.00 from account 10 to account 20, the debit
    // movement has to be on 10 and the credit movement on 20, both with 500.00 and with the
    // transfer's detail accounts.
    const QString saidaDifere = QStringLiteral("COALESCE(O.DEBIT, 0) <> 0 AND (O.CONTA <> T.CONTAORIGEM OR O.CONTAD <> "
                                               "T.CONTADORIGEM OR O.DEBIT <> T.VALOR)");
    const QString entradaDifere = credito + QStringLiteral(" AND (O.CONTA <> T.CONTADESTINO OR O.CONTAD <> "
                                                           "T.CONTADDESTINO OR O.CREDI <> T.VALOR)");
    // No test for a nonzero debit here, unlike the credit order checks: a movement with DEBIT 0
    // against a cheque order of 50.00 is a difference. A NULL debit is not brought, as the
    // comparison is unknown.
    const QString chequeDifere = Banco_::Dinheiro("O.DEBIT") + QStringLiteral(" <> ") + Banco_::Dinheiro("Q.VALOR");

    // One pass over the month's movements tells which checks can find
    // anything (each test a looser form of its check's own); only those run
    // their query, so a month without findings reads its cash book once.
    enum Sinal { sValor, sConta, sDetalhe, sReceitaValor, sReceitaConta, sReceitaDetalhe, sTransferencia,
                 // The values are indexes: number i is the position of its test in testes, the i
                 // in the column name S0, S1 and so on, and the position in pode. A new one needs
                 // its test at the same position, and kSinais has to stay last because it is the
                 // count.
                 sChequeConta, sChequeValor, sRepasse, kSinais };
    // The flag query joins the credit order by client base, so the checks that want the order in
    // the movement's own DB add that condition here. For a movement without an order C.DB is NULL,
    // the test is not true and the flag stays down.
    const QString daOrdem = QStringLiteral("C.DB = O.DB AND ");
    // EXISTS asks for one revenue entry that differs without multiplying the movement's row by the
    // entries of its order. It leaves out the matching by line and the sum that the detailed
    // checks add, so it can raise a flag for nothing but not miss a finding.
    const auto receita = [&](const QString& ligacao, const QString& condicao) {
        return QStringLiteral("C.ORDCRE IS NOT NULL AND ") + credito
               + QStringLiteral(" AND EXISTS (SELECT 1 FROM RECEIT R WHERE R.ORDCRE = C.ORDCRE") + ligacao
               + QStringLiteral(" AND ") + condicao + QStringLiteral(")");
    };
    // The payment order is reached through the cheque order, so this one test shows that both were
    // found, as the inner joins of checks 8 and 9 require.
    const QString pago = QStringLiteral("P.ORDPG IS NOT NULL AND ");
    // Kept in the order of the enum. The last test asks only for an order with a value: the
    // funding sources are left to the queries of checks 10 and 11, which share this flag. When a
    // check is widened its test here must be widened too, or its query will be skipped.
    const QString testes[kSinais] = {
        daOrdem + valorDifere,
        daOrdem + algumLado + QStringLiteral(" AND C.CONTA <> O.CONTA"),
        daOrdem + algumLado + QStringLiteral(" AND C.CONTAD <> O.CONTAD"),
        daOrdem + receita(QStringLiteral(" AND R.DB = C.DB"), receitaDifere),
        receita(SQL_Da_Base({"R"}), QStringLiteral("R.CONTA <> C.CONTA")),
        receita(SQL_Da_Base({"R"}), QStringLiteral("R.CONTAD <> C.CONTAD")),
        QStringLiteral("T.NTRANSF IS NOT NULL AND ((") + saidaDifere + QStringLiteral(") OR (") + entradaDifere
            + QStringLiteral("))"),
        pago + QStringLiteral("O.CONTA <> Q.CONTA"),
        pago + chequeDifere,
        daOrdem + QStringLiteral("C.VALOR <> 0"),
    };
    QString sinais = QStringLiteral("SELECT ");
    // MAX turns the rows into one flag: 1 when at least one movement passes the test. Over a month
    // without movements MAX is NULL, and the outer COALESCE makes it 0. The three texts go into
    // arg together, so a percent sign inside a test would not be taken for another marker.
    for (int i = 0; i < kSinais; ++i)
        sinais += QStringLiteral("%1COALESCE(MAX(CASE WHEN %2 THEN 1 ELSE 0 END), 0) AS S%3")
                      .arg(i ? QStringLiteral(", ") : QString(), testes[i], QString::number(i));
    // The credit order as checks 5 and 6 take it: of the client base, not
    // of the movement's. The pass starts from the month's entries (the
    // month's index) and finds each one's account by its key: "+ 0" keeps
    // the engine from reading every entry of each account for the month's.
    Abrir_Medida(CdsAux8,
                 sinais + QStringLiteral(" FROM ORDCAI O")
                     + contaPor(QStringLiteral("O.CONTA + 0"))
                     + QStringLiteral(" LEFT JOIN ORDCRE C ON C.ORDCRE = O.ORDCRE") + SQL_Da_Base({"C"})
                     + QStringLiteral(" LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = O.NTRANSF AND T.DB = O.DB "
                                      "LEFT JOIN CHEQORD Q ON Q.CHEQORD = O.CHEQORD AND Q.DB = O.DB "
                                      "LEFT JOIN ORDPAG P ON P.ORDPG = Q.ORDPG AND P.DB = Q.DB")
                     + doMes,
                 valores);
    // The flag query is an aggregate without GROUP BY and so returns exactly one row, even for an
    // empty month. That is why the columns are read without looking for the end of the data first.
    bool pode[kSinais];
    for (int i = 0; i < kSinais; ++i)
        pode[i] = CdsAux8.FieldByName(QStringLiteral("S%1").arg(i)).AsInteger() != 0;
    // The flags are copied out by now, and the checks need this dataset for their own rows.
    CdsAux8.Close();

    // A group counts when its query brings a movement of positive number.
    const auto grupo = [&](Sinal sinal, const QString& sql, const std::function<std::optional<QString>()>& conselho) {
        // An unflagged check returns false without running its query, the same answer as a check
        // that found nothing.
        if (!pode[sinal])
            return false;
        return Para_Cada_Linha_Achada(sql, valores, QStringLiteral("REG"), [&] {
            // An empty optional means that the advice function looked at the row again and dropped
            // it. Nothing is logged for it, but the walk goes on with the next row, and the value
            // returned by grupo does not depend on it.
            if (const std::optional<QString> c = conselho())
                Gravar_Log({titulo, Descricao_Padrao(), *c, false});
        });
    };

    // A credit order has a line per account and detail. A movement is
    // compared with the line on its own account and detail; only when the
    // order has none is it compared with every line (a single-line order
    // always is). A revenue entry likewise belongs to the line on its own
    // account and detail when the order has one.
    const QString linha = QStringLiteral("((C.CONTA = O.CONTA AND C.CONTAD = O.CONTAD) OR NOT EXISTS (SELECT 1 FROM "
                                         "ORDCRE CL WHERE CL.ORDCRE = C.ORDCRE AND CL.CONTA = O.CONTA "
                                         "AND CL.CONTAD = O.CONTAD AND CL.DB = C.DB))");
    const auto daLinha = [](const QString& r) {
        // The argument is the alias of a RECEIT row, R for the entry itself or R2 inside the sum,
        // and arg replaces every %1 with it. If the order has lines on 10/1 and 20/1, an entry on
        // 10/1 is compared with the first line only, and an entry on 30/1 with both.
        return QStringLiteral("((%1.CONTA = C.CONTA AND %1.CONTAD = C.CONTAD) OR NOT EXISTS (SELECT 1 FROM ORDCRE CLR "
                              "WHERE CLR.ORDCRE = C.ORDCRE AND CLR.CONTA = %1.CONTA AND CLR.CONTAD = %1.CONTAD "
                              "AND CLR.DB = C.DB))")
            .arg(r);
    };

    // 1 to 3: the cash book against its credit order.
    const QString ordemCredito = QStringLiteral("SELECT ") + movimento
                                 + QStringLiteral(", O.ORDCRE AS DOC, C.CONTA AS CONTA_EXIB, C.CONTAD AS CONTAD_EXIB "
                                                  "FROM ORDCAI O JOIN ORDCRE C ON C.ORDCRE = O.ORDCRE AND C.DB = O.DB")
                                 + conta + doMes + QStringLiteral(" AND ") + linha;
    // The shared advice of checks 1 to 3. It is called once per row and reads the row then
    // current, so the text cannot be built before the query runs.
    const auto altereOrdem = [&]() -> std::optional<QString> {
        return QStringLiteral("Verificar: ") + Banco_::TextoMovimento(*this, Banco_::Documento::OrdemCredito) + CR + CR
               + QStringLiteral(" Altere e salve a Ordem de Crédito nº: ") + Aux8(QStringLiteral("DOC"));
    };
    const QString algumDe = ordemCredito + QStringLiteral(" AND ") + algumLado;
    grupo(sValor, ordemCredito + QStringLiteral(" AND ") + valorDifere + QStringLiteral(" ORDER BY O.REG"),
          altereOrdem);
    grupo(sConta, algumDe + QStringLiteral(" AND C.CONTA <> O.CONTA ORDER BY O.REG"), altereOrdem);
    grupo(sDetalhe, algumDe + QStringLiteral(" AND C.CONTAD <> O.CONTAD ORDER BY O.REG"), altereOrdem);

    // 4 to 6: the revenue entries of the credit order, credit legs only.
    const QString receitas = QStringLiteral("SELECT DISTINCT ") + movimento
                             + QStringLiteral(", O.ORDCRE AS DOC, C.CONTA AS CONTA_EXIB, C.CONTAD AS CONTAD_EXIB, "
                                              "C.VALOR, R.NLANC, R.VAREC, R.CONTA AS CONTA_REC, R.CONTAD AS CONTAD_REC ");
    // Ends the advice of checks 4 to 6, 10 and 11 with the movement it concerns. Their rows all
    // carry DOC, CONTA_EXIB and CONTAD_EXIB from the credit order.
    const auto fimMovimento = [&] {
        return CR + CR + Banco_::TextoMovimento(*this, Banco_::Documento::OrdemCredito);
    };
    // An entry is reported only if it differs from the order line and the sum of the line's
    // entries differs too. A line of 100.00 split into entries of 60.00 and 40.00 is accepted,
    // since they add up. With 60.00 and 30.00 the sum is 90.00 and both entries are reported.
    grupo(sReceitaValor,
          receitas
              + QStringLiteral("FROM ORDCAI O JOIN ORDCRE C ON C.ORDCRE = O.ORDCRE AND C.DB = O.DB "
                               "JOIN RECEIT R ON R.ORDCRE = C.ORDCRE AND R.DB = C.DB")
              + conta + doMes + QStringLiteral(" AND ") + credito + QStringLiteral(" AND ") + linha
              + QStringLiteral(" AND ") + daLinha(QStringLiteral("R")) + QStringLiteral(" AND ") + receitaDifere
              + QStringLiteral(" AND ")
              + QStringLiteral("CAST((SELECT SUM(R2.VAREC) FROM RECEIT R2 WHERE R2.ORDCRE = C.ORDCRE")
              + SQL_Da_Base({"R2"}) + QStringLiteral(" AND ") + daLinha(QStringLiteral("R2"))
              + QStringLiteral(") AS NUMERIC(14,2))")
              + QStringLiteral(" <> ") + valorOrdem + QStringLiteral(" ORDER BY O.REG"),
          [&]() -> std::optional<QString> {
              return QStringLiteral(" Valor da Receita deve ser igual da Ordem de Crédito! Verifique receita nº ")
                     + Aux8(QStringLiteral("NLANC")) + QStringLiteral(" de R$ ") + Aux8(QStringLiteral("VAREC"))
                     + QStringLiteral(" Ordem de Crédito nº: ") + Aux8(QStringLiteral("DOC"))
                     + QStringLiteral(" de R$ ") + Aux8(QStringLiteral("VALOR")) + fimMovimento();
          });
    // Order and entry are both taken by client base here, not by the movement's DB, which is why
    // the flags of these two checks have no DB condition either. Changing the join in one place
    // means changing it in the other.
    const QString semBase = QStringLiteral("FROM ORDCAI O JOIN ORDCRE C ON C.ORDCRE = O.ORDCRE")
                            + SQL_Da_Base({"C"}) + QStringLiteral(" JOIN RECEIT R ON R.ORDCRE = C.ORDCRE")
                            + SQL_Da_Base({"R"}) + conta + doMes + QStringLiteral(" AND ") + credito
                            + QStringLiteral(" AND ") + linha + QStringLiteral(" AND ") + daLinha(QStringLiteral("R"));
    // An entry with a line on its own account and detail is compared with that line alone and
    // cannot differ from it. What is left for this check and the next is an entry for which the
    // order has no such line.
    grupo(sReceitaConta, receitas + semBase + QStringLiteral(" AND R.CONTA <> C.CONTA ORDER BY O.REG"),
          [&]() -> std::optional<QString> {
              return QStringLiteral(" Conta informada na Receita e na Ordem de Crédito estão diferentes! Verifique a "
                                    "Receita nº ")
                     + Aux8(QStringLiteral("NLANC")) + QStringLiteral(" de R$ ") + Aux8(QStringLiteral("VAREC"))
                     + QStringLiteral(" Conta da Receita ") + Aux8(QStringLiteral("CONTA_REC"))
                     + QStringLiteral(" Conta na Ordem de Crédito ") + Aux8(QStringLiteral("CONTA_EXIB"))
                     + fimMovimento();
          });
    grupo(sReceitaDetalhe, receitas + semBase + QStringLiteral(" AND R.CONTAD <> C.CONTAD ORDER BY O.REG"),
          [&]() -> std::optional<QString> {
              return QStringLiteral(" Conta Detalhe informada na Receita e na Ordem de Crédito estão diferentes! "
                                    "Verifique a Receita nº ")
                     + Aux8(QStringLiteral("NLANC")) + QStringLiteral(" de R$ ") + Aux8(QStringLiteral("VAREC"))
                     + QStringLiteral(" Conta/Num det. da Receita ") + Aux8(QStringLiteral("CONTA_REC"))
                     + QLatin1Char('/') + Banco_::NumeroDetalhe(*this, Aux8(QStringLiteral("CONTAD_REC")))
                     + QStringLiteral(" Conta/Num Det. na Ordem de Crédito ") + Aux8(QStringLiteral("CONTA_EXIB"))
                     + QLatin1Char('/') + Banco_::NumeroDetalhe(*this, Aux8(QStringLiteral("CONTAD_EXIB")))
                     + fimMovimento();
          });

    // 7: the cash book against its transfer; each leg is tested again here
    // with the account texts trimmed and the amounts exact.
    const QString transferencia =
        QStringLiteral("SELECT O.REG, O.NTRANSF AS DOC, O.CONTA AS CONTA_EXIB, O.CONTAD AS CONTAD_EXIB, O.DTLAN, "
                       "T.NOME, O.DEBIT, O.CREDI, T.CONTAORIGEM, T.CONTADORIGEM, T.CONTADESTINO, T.CONTADDESTINO, "
                       "T.VALOR FROM ORDCAI O JOIN TRANSFERENCIA T ON T.NTRANSF = O.NTRANSF AND T.DB = O.DB")
        + conta + doMes;
    // Each leg is a query of its own and UNION joins them, dropping repeated rows. The order is
    // given by column position: 2 is the transfer number and 1 the movement, so the legs of one
    // transfer come together. Moving a column in the shared SELECT changes what is sorted.
    grupo(sTransferencia,
          transferencia + QStringLiteral(" AND ") + saidaDifere + QStringLiteral(" UNION ") + transferencia
              + QStringLiteral(" AND ") + entradaDifere + QStringLiteral(" ORDER BY 2, 1"),
          [&]() -> std::optional<QString> {
              const auto igual = [&](const char* a, const char* b) {
                  // Compares two columns of the current row as displayed, without the blanks
                  // around them, so that padding alone is not a difference.
                  return Aux8(QLatin1String(a)).trimmed() == Aux8(QLatin1String(b)).trimmed();
              };
              const Decimal valor = CdsAux8.FieldByName(QStringLiteral("VALOR")).AsCurrency();
              const QString texto = QStringLiteral("Verificar: ")
                                    + Banco_::TextoMovimento(*this, Banco_::Documento::Transferencia) + CR + CR;
              // No debit means the credit leg, tested against the destination. A row whose
              // accounts match once trimmed and whose amount is equal is dropped; a difference in
              // account, detail or amount keeps it.
              if (Banco_::Zero(*this, QStringLiteral("DEBIT"))) {
                  if (igual("CONTA_EXIB", "CONTADESTINO") && igual("CONTAD_EXIB", "CONTADDESTINO")
                      && CdsAux8.FieldByName(QStringLiteral("CREDI")).AsCurrency() == valor)
                      return std::nullopt;
                  return texto + QStringLiteral(" Altere e salve a transferência nº ") + Aux8(QStringLiteral("DOC"));
              }
              // A row with a debit is judged by its debit leg alone, against the origin, even when
              // it also has a credit.
              if (igual("CONTA_EXIB", "CONTAORIGEM") && igual("CONTAD_EXIB", "CONTADORIGEM")
                  && CdsAux8.FieldByName(QStringLiteral("DEBIT")).AsCurrency() == valor)
                  return std::nullopt;
              return texto + QStringLiteral(" SUGESTÕES: Altere e salve a transferência nº ")
                     + Aux8(QStringLiteral("DOC"));
          });

    // 8 and 9: the cash book against its cheque order and payment order.
    const QString cheque = QStringLiteral("SELECT ") + movimento
                           + QStringLiteral(", P.ORDPGSEQ AS DOC, Q.CONTA AS CONTA_EXIB, Q.CONTAD AS CONTAD_EXIB, "
                                            "O.CHEQORD, O.CONTA AS CONTA_MOV FROM ORDCAI O "
                                            "JOIN CHEQORD Q ON Q.CHEQORD = O.CHEQORD AND Q.DB = O.DB "
                                            "JOIN ORDPAG P ON P.ORDPG = Q.ORDPG AND P.DB = Q.DB")
                           + conta + doMes;
    // Shared by checks 8 and 9. DOC is here the payment order's ORDPGSEQ, the number the user is
    // told to undo, while the cheque order's number appears separately in the movement's text.
    const auto baixeOrdem = [&] {
        return QStringLiteral("Verificar: ") + Banco_::TextoMovimento(*this, Banco_::Documento::OrdemPagamento) + CR
               + CR + QStringLiteral(" Desfazer e baixar novamente a Ordem de Pagto: ") + Aux8(QStringLiteral("DOC"));
    };
    grupo(sChequeConta, cheque + QStringLiteral(" AND O.CONTA <> Q.CONTA ORDER BY O.REG"),
          [&]() -> std::optional<QString> {
              // The accounts are compared again without their blanks, as in the transfer check.
              // The document's account is the one shown as CONTA_EXIB, so the movement's own comes
              // under the alias CONTA_MOV.
              if (Aux8(QStringLiteral("CONTA_MOV")).trimmed() == Aux8(QStringLiteral("CONTA_EXIB")).trimmed())
                  return std::nullopt;
              return baixeOrdem();
          });
    grupo(sChequeValor, cheque + QStringLiteral(" AND ") + chequeDifere + QStringLiteral(" ORDER BY O.REG"),
          [&]() -> std::optional<QString> { return baixeOrdem(); });

    // 10 and 11: revenue passed on whose detail account and revenue account
    // no longer carry the same funding source, for the entry or its share.
    const auto fonteDifere = [](const char* d, const char* f) {
        // IS DISTINCT FROM treats two NULLs as equal and a NULL against a value as different,
        // where <> would give unknown and lose the row. One differing column of the four is
        // enough. The result is a bare chain of ORs, so whoever uses it has to put it in
        // parentheses.
        QStringList c;
        for (const char* col : {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"})
            c << QStringLiteral("%1.%3 IS DISTINCT FROM %2.%3")
                     .arg(QLatin1String(d), QLatin1String(f), QLatin1String(col));
        return c.join(QStringLiteral(" OR "));
    };
    // R is the revenue entry and RZ the share passed on from it. Each is joined to its detail
    // account (DR, DZ) and to its revenue account (FR, FZ), the pairs whose sources are compared.
    // The joins are inner: an entry without a share, or whose share goes to an account that is no
    // destination in RECDIS_REPASSE, is not looked at. The text starts with a comma because each
    // check puts two columns of its own before it.
    const QString repasse =
        QStringLiteral(", O.ORDCRE AS DOC, C.CONTA AS CONTA_EXIB, C.CONTAD AS CONTAD_EXIB FROM ORDCAI O "
                       "JOIN ORDCRE C ON C.ORDCRE = O.ORDCRE AND C.DB = O.DB "
                       "JOIN RECEIT R ON R.FK_ORDCRE = C.PK_ORDCRE "
                       "JOIN RECEIT RZ ON RZ.FK_RECEIT = R.PK_RECEIT "
                       "JOIN DESCON_DETALHE DR ON DR.PK_DESCON_DETALHE = R.FK_DESCON_DETALHE "
                       "JOIN RECDIS FR ON FR.PK_RECDIS = R.FK_FICHA "
                       "JOIN DESCON_DETALHE DZ ON DZ.PK_DESCON_DETALHE = RZ.FK_DESCON_DETALHE "
                       "JOIN RECDIS FZ ON FZ.PK_RECDIS = RZ.FK_FICHA "
                       "JOIN RECDIS_REPASSE RP ON RP.FK_FICHADESTINO = RZ.FK_FICHA");
    const QString condicaoRepasse = QStringLiteral(" AND C.VALOR <> 0 AND R.REPASSOU > 0 AND (")
                                    + fonteDifere("DR", "FR") + QStringLiteral(" OR ") + fonteDifere("DZ", "FZ")
                                    + QStringLiteral(")")
                                    + SQL_Da_Base({"R", "RZ", "DR", "FR", "DZ", "FZ", "RP"});
    const QString alteracoes =
        QStringLiteral(" Alterações nas configurações de repasse da receita após a movimentação ocasionam esse erro!");
    // Check 10 takes the entries tied to a commitment through FK_DESSUB_RET, and its answer
    // decides whether the accounting parameter is touched. ORDER BY 8, 1 counts columns: five of
    // the movement, then NEMPG and TPEM, so 8 is DOC and 1 is REG. Check 11 also adds two columns
    // before DOC, and a third in either would shift the sort.
    const bool retidas = grupo(
        sRepasse,
        QStringLiteral("SELECT DISTINCT ") + movimento + QStringLiteral(", P.NEMPG, P.TPEM") + repasse
            + QStringLiteral(" JOIN DESSUB S ON S.PK_DESSUB = R.FK_DESSUB_RET JOIN DESPES P ON P.PKEMP = S.PKEMP")
            + conta + doMes + condicaoRepasse + SQL_Da_Base({"S", "P"}) + QStringLiteral(" ORDER BY 8, 1"),
        [&]() -> std::optional<QString> {
            return QStringLiteral(" Desfaça e baixe novamente a OP do empenho/tipo: ") + Aux8(QStringLiteral("NEMPG"))
                   + QLatin1Char('/') + Aux8(QStringLiteral("TPEM")) + CR + alteracoes + fimMovimento();
        });
    if (retidas) {
        // The accounting module must not pay discounts into the account
        // again until the payment orders are redone.
        const QString onde = QStringLiteral(" WHERE MODULO = 'CONTAS' AND PARAMETRO = 'CTA_PAG_DESCO' "
                                            "AND (VALOR <> 'N' OR VALOR IS NULL)")
                             + SQL_Da_Base(QStringLiteral("CONFIG_KWIM"));
        // Without avisoParametroDescontos this stays true and the update runs uncounted and
        // unannounced; its own WHERE leaves rows already at 'N' alone. With it, the rows to change
        // are counted first, so a count of 0 means neither an update nor a notice.
        bool muda = true;
        if (perfil().avisoParametroDescontos) {
            sqlBusca.Close();
            sqlBusca.setSQL(QStringLiteral("SELECT COUNT(*) AS QTD FROM CONFIG_KWIM") + onde);
            Vincular_Base(sqlBusca);
            sqlBusca.Open();
            // The count has to be taken before the update: afterwards the same condition would no
            // longer find the rows that were changed, and the notice would never be given.
            muda = sqlBusca.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
            sqlBusca.Close();
        }
        if (muda)
            Executar_Reparo({{QStringLiteral("UPDATE CONFIG_KWIM SET VALOR = 'N'") + onde, {}}});
        if (muda && perfil().avisoParametroDescontos)
            // A setting of the accounting module changed by a check: the user is told.
            Gravar_Log({QStringLiteral("Parâmetro CTA_PAG_DESCO alterado para 'N'!"),
                        QStringLiteral("O pagamento de descontos na conta bancária foi desligado no Módulo Contas por "
                                       "causa dos repasses de receitas retidas apontados acima."),
                        QStringLiteral("Refazer as Ordens de Pagamento apontadas e religar o parâmetro no Módulo "
                                       "Contas."),
                        true});
    }
    // The other half of the passed-on revenue: entries with no commitment of their own (PKEMP
    // NULL), for which there is no payment order to redo. The advice names the entry and its share
    // instead, and the parameter is left as it is.
    grupo(sRepasse, QStringLiteral("SELECT DISTINCT ") + movimento
              + QStringLiteral(", R.NLANC, RZ.NLANC AS NLANC_REPASSE") + repasse + conta + doMes + condicaoRepasse
              + QStringLiteral(" AND R.PKEMP IS NULL ORDER BY 8, 1"),
          [&]() -> std::optional<QString> {
              return QStringLiteral(" Verificar as receitas: ") + Aux8(QStringLiteral("NLANC")) + QStringLiteral(", ")
                     + Aux8(QStringLiteral("NLANC_REPASSE")) + CR + alteracoes + QLatin1Char(' ') + fimMovimento();
          });

    CdsAux8.Close();
    cdsAux7.Close();
    // The index on CONTAD served only the detail number lookups. Clearing it leaves the shared
    // dataset without a sort field that its next query may not have.
    cdsAux7.setIndexFieldNames(QString());
}

// Compares the funding source of the two detail accounts of each transfer of the month, and logs
// those that differ, NULL against a value included. The entity is tested with EXISTS and not with
// a join, so a transfer between two accounts of the same entity comes out once and not twice.
void TModuloVerificacoes::Verificar_Transferencia_Fontes()
{
    TValores valores = {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                        {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}};
    // The entity's transfers: those that leave or reach one of its accounts.
    Para_Cada_Linha(
        QStringLiteral("SELECT T.NTRANSF, T.CONTAORIGEM, T.CONTADESTINO, T.VALOR, "
                       "O.FONINDUSO AS FONINDUSO_O, O.FONGRUPO AS FONGRUPO_O, O.FONCODIGO AS FONCODIGO_O, "
                       "D.FONINDUSO AS FONINDUSO_D, D.FONGRUPO AS FONGRUPO_D, D.FONCODIGO AS FONCODIGO_D "
                       "FROM TRANSFERENCIA T "
                       "JOIN DESCON_DETALHE O ON O.PK_DESCON_DETALHE = T.FK_FK_TRANSFERENCIA_CONTADORIG "
                       "JOIN DESCON_DETALHE D ON D.PK_DESCON_DETALHE = T.FK_FK_TRANSFERENCIA_CONTADDEST "
                       "WHERE EXTRACT(MONTH FROM T.DTLAN) = :MES AND T.CONTADESTINO <> T.CONTAORIGEM "
                       "AND (O.FONINDUSO IS DISTINCT FROM D.FONINDUSO OR O.FONGRUPO IS DISTINCT FROM D.FONGRUPO "
                       "OR O.FONCODIGO IS DISTINCT FROM D.FONCODIGO) "
                       "AND EXISTS (SELECT 1 FROM DESCON DC WHERE DC.CONTA IN (T.CONTAORIGEM, T.CONTADESTINO) "
                       "AND DC.EMPRESA = :EMPRESA")
            + SQL_Da_Base({"DC"}) + QStringLiteral(")") + SQL_Da_Base({"T", "O", "D"})
            + QStringLiteral(" ORDER BY T.NTRANSF"),
        valores, [&] {
            // The query gives the source columns of both accounts under one name with _O for the
            // origin and _D for the destination, and the suffix picks the side. Values 1, 5 and 00
            // are shown as 1.5.00. The three columns shown are the three compared.
            const auto fonte = [&](const QString& lado) {
                return Aux8(QStringLiteral("FONINDUSO_") + lado) + QLatin1Char('.')
                       + Aux8(QStringLiteral("FONGRUPO_") + lado) + QLatin1Char('.')
                       + Aux8(QStringLiteral("FONCODIGO_") + lado);
            };
            Gravar_Log({QStringLiteral("Transferência Bancária com fontes diferentes!"),
                        QStringLiteral("Erro 693 - Não é permitido transferências entre contas com fontes de recursos "
                                       "diferentes"),
                        QStringLiteral("Verificar a fonte da transf. nº: ") + Aux8(QStringLiteral("NTRANSF"))
                            + QStringLiteral(" - ") + Aux8(QStringLiteral("CONTAORIGEM")) + QStringLiteral(" - (")
                            + fonte(QStringLiteral("O")) + QStringLiteral(") => ")
                            + Aux8(QStringLiteral("CONTADESTINO")) + QStringLiteral(" - (")
                            + fonte(QStringLiteral("D")) + QStringLiteral(") ") + QStringLiteral(" de R$ ")
                            + Regional::DecimalToStr(CdsAux8.FieldByName(QStringLiteral("VALOR")).AsCurrency()),
                        false});
        });
    CdsAux8.Close();
}

// Condition for a movement that is a real transfer between accounts, for queries using the aliases
// E, C and T. It wants a transfer number, no credit order found by the outer join, and two
// different accounts. If the transfer itself was not found, its accounts are NULL and the
// condition is not met. The parentheses let it be joined to other tests with AND.
QString TModuloVerificacoes::SQL_Transferencia_Banco()
{
    return QStringLiteral("(COALESCE(E.NTRANSF, 0) <> 0 AND C.PK_ORDCRE IS NULL AND "
                          "T.CONTAORIGEM <> T.CONTADESTINO)");
}

// Returns a CASE expression, not a value: the calling query must supply the aliases E, DC, DD,
// EMP, C, R, D, T, TOD, AO and AD, as Verificar_Data_Abertura_Conta does. The argument affects
// only the revenue reversal: '03' for every account, or, when true, '10' for accounts whose
// BALCO_KWIM starts with 3114 and '03' for the rest.
QString TModuloVerificacoes::SQL_Tipo_Movimento_Banco(bool estornoPorConta)
{
    // An account without a type counts as type 1. Left NULL, it would satisfy neither <> 2 nor =
    // 2, and its movements would slip to later branches.
    const QString A = QStringLiteral("COALESCE(DC.TIPOCONTABANCARIA_MA, 1)");
    const QString semTransf = QStringLiteral("COALESCE(E.NTRANSF, 0) = 0");
    const QString transf = SQL_Transferencia_Banco();
    const QString fundeb = QStringLiteral("T.DEVOLUCAO_FUNDEB = 'S' AND TOD.VINGRUPO IN ('018', '019')");
    const QString receitaNove = QStringLiteral("D.CODRE LIKE '9%'");
    // The first branch that holds wins, so narrow cases stand before wide ones: '96', '07' and
    // '09' before the plain transfer '05'. Both legs of a transfer into a type 2 account get '09',
    // the credit by its own account's type and the debit by the destination's. The markers are
    // replaced by plain text search; the percent signs of the LIKE patterns survive because a
    // quote follows them, not a marker letter.
    return QStringLiteral("CASE"
                       " WHEN E.CREDIT > 0 AND %S AND %A <> 2 AND D.CODRE NOT LIKE '9%' AND D.EXTRA = 'N' THEN '01'"
                       " WHEN E.CREDIT > 0 AND %S AND %A = 2 AND D.EXTRA = 'N' THEN '04'"
                       " WHEN E.CREDIT > 0 AND %T AND %F THEN '96'"
                       " WHEN E.CREDIT > 0 AND %T AND %A <> 2 AND COALESCE(AO.TIPOCONTABANCARIA_MA, 1) = 2 THEN '07'"
                       " WHEN E.CREDIT > 0 AND %T AND %A = 2 THEN '09'"
                       " WHEN E.CREDIT > 0 AND %T THEN '05'"
                       " WHEN (E.CREDIT > 0 OR E.DEBIT < 0) AND EMP.TIPO = 1 AND C.TRANSFENTIDADE IS NOT NULL THEN '12'"
                       " WHEN (E.CREDIT < 0 OR E.DEBIT > 0) AND EMP.TIPO = 1 AND C.TRANSFENTIDADE IS NOT NULL THEN '13'"
                       " WHEN E.CREDIT < 0 AND %S AND %N AND %A <> 2 AND D.EXTRA = 'N' THEN '02'"
                       " WHEN E.CREDIT > 0 AND %S AND %N AND %A <> 2 AND D.EXTRA = 'N' THEN '16'"
                       " WHEN E.CREDIT < 0 AND %S AND %N AND %A = 2 AND D.EXTRA = 'N' THEN '10'"
                       " WHEN E.CREDIT < 0 AND %S AND D.CODRE NOT LIKE '1325%' AND D.CODRE NOT LIKE '1326%'"
                       " AND D.CODRE NOT LIKE '1327%' AND D.CODRE NOT LIKE '1328%' AND D.EXTRA = 'N'"
                       " AND R.FICHADEDUZ IS NULL THEN %E"
                       " WHEN E.DEBIT > 0 AND %T AND %F THEN '95'"
                       " WHEN E.DEBIT > 0 AND %T AND %A <> 2 AND COALESCE(AD.TIPOCONTABANCARIA_MA, 1) = 2 THEN '09'"
                       " WHEN E.DEBIT > 0 AND %T AND %A = 2 THEN '07'"
                       " WHEN E.DEBIT > 0 AND %T THEN '06'"
                       " WHEN (E.CHEQN IS NULL OR E.CHEQN <> 'DESCON') AND %S AND E.DEBIT > 0 THEN '08'"
                       " WHEN E.CREDIT > 0 AND %A = 2 AND DD.BALCO_TCE LIKE '114%' AND DD.ISF = 'P' THEN '19'"
                       " WHEN E.CREDIT < 0 AND %A = 2 AND DD.BALCO_TCE LIKE '114%' AND DD.ISF = 'P' THEN '20'"
                       " ELSE '99' END")
        .replace(QStringLiteral("%E"), estornoPorConta
                                           ? QStringLiteral("CASE WHEN DD.BALCO_KWIM LIKE '3114%' THEN '10' ELSE '03' END")
                                           : QStringLiteral("'03'"))
        .replace(QStringLiteral("%S"), semTransf)
        .replace(QStringLiteral("%T"), transf)
        .replace(QStringLiteral("%F"), fundeb)
        .replace(QStringLiteral("%N"), receitaNove)
        .replace(QStringLiteral("%A"), A);
}

// Flags movements of the period on accounts whose opening date is on or after DataFim. For
// 01.05.2031 to 31.05.2031, a movement of 10.05.2031 on an account opened on 02.06.2031 is logged.
// The entity must be an integer and the dates in the dd.MM.yyyy form; otherwise a conversion error
// is raised before the database is used.
void TModuloVerificacoes::Verificar_Data_Abertura_Conta(const QString& Entidade, const QString& DataInicio,
                                                const QString& DataFim)
{
    bool numero = false;
    const qint64 entidade = Entidade.trimmed().toLongLong(&numero);
    if (!numero)
        throw EConvertError(Regional::InvalidIntegerText(Entidade));
    // The order counts: the account query below takes the entity from position 0 and the period's
    // end from position 2, while the main query binds all three by name.
    TValores valores = {{QStringLiteral("EMPRESA"), Variant(entidade)},
                        {QStringLiteral("INICIO"), Variant(Banco_::Data(DataInicio))},
                        {QStringLiteral("FIM"), Variant(Banco_::Data(DataFim))}};

    const QString tipo = SQL_Tipo_Movimento_Banco(false);

    if (!DM->Conexao.Connected())
        DM->Conexao.Open();
    // Only an account opened on or after the period's end can be flagged:
    // without one the month's whole cash book is not walked for nothing.
    {
        TFDQuery contas;
        contas.setConnection(&DM->Conexao);
        // These conditions on the account repeat those in the WHERE of the main query. They have
        // to change together: if this one became stricter, the early return would hide movements
        // that the main query would log. One account is enough, hence FIRST 1.
        contas.setSQL(QStringLiteral("SELECT FIRST 1 1 AS ACHOU FROM DESCON DC WHERE DC.EMPRESA = :EMPRESA "
                                     "AND COALESCE(DC.TIPOCONTABANCARIA_MA, 1) <> 0 AND CAST(DC.DTLAN AS DATE) >= :FIM")
                      + SQL_Da_Base({"DC"}));
        contas.ParamByName(QStringLiteral("EMPRESA")).setValue(valores[0].second);
        contas.ParamByName(QStringLiteral("FIM")).setValue(valores[2].second);
        Vincular_Base(contas);
        contas.Open();
        const bool alguma = !contas.Eof();
        contas.Close();
        if (!alguma)
            return;
    }
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    // LIVRO_CAIXA gives the period's movements. The account is an inner join since its date and
    // entity are tested, while the rest are outer joins, because a movement may have no credit
    // order, revenue or transfer and must still be listed. They also supply the aliases that the
    // type expression reads. Several matches can repeat a movement, and DISTINCT removes the rows
    // that are then identical. The sort is by date, account and detail.
    q.setSQL(
        QStringLiteral("SELECT DISTINCT E.DATA, E.CONTA, E.CONTAD, DD.CONTADNUM, CAST(DC.DTLAN AS DATE) AS ABERTURA, "
                       "E.HISTO, ")
        + tipo
        + QStringLiteral(" AS TIPO, R.NLANC, E.ORDPG FROM LIVRO_CAIXA(:INICIO, :FIM) E "
                         "JOIN DESCON DC ON DC.CONTA = E.CONTA")
        + SQL_Da_Base({"DC"})
        + QStringLiteral(" LEFT JOIN DESCON_DETALHE DD ON DD.CONTA = E.CONTA AND DD.CONTAD = E.CONTAD")
        + SQL_Da_Base({"DD"}) + QStringLiteral(" LEFT JOIN TABEMPRESA EMP ON EMP.EMPRESA = DC.EMPRESA")
        + SQL_Da_Base({"EMP"})
        + QStringLiteral(" LEFT JOIN ORDCRE C ON C.ORDCRE = E.ORDCRE AND C.CONTA = E.CONTA AND C.CONTAD = E.CONTAD")
        + SQL_Da_Base({"C"})
        + QStringLiteral(" LEFT JOIN RECEIT R ON R.ORDCRE = C.ORDCRE AND R.CONTA = E.CONTA AND R.CONTAD = E.CONTAD")
        + SQL_Da_Base({"R"}) + QStringLiteral(" LEFT JOIN RECDIS D ON D.FICHA = R.FICHA") + SQL_Da_Base({"D"})
        + QStringLiteral(" LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = E.NTRANSF") + SQL_Da_Base({"T"})
        + QStringLiteral(" LEFT JOIN DESCON_DETALHE TOD ON TOD.CONTA = T.CONTAORIGEM AND TOD.CONTAD = T.CONTADORIGEM")
        + SQL_Da_Base({"TOD"}) + QStringLiteral(" LEFT JOIN DESCON AO ON AO.CONTA = T.CONTAORIGEM")
        + SQL_Da_Base({"AO"}) + QStringLiteral(" LEFT JOIN DESCON AD ON AD.CONTA = T.CONTADESTINO")
        + SQL_Da_Base({"AD"})
        + QStringLiteral(" WHERE (COALESCE(E.DEBIT, 0) <> 0 OR COALESCE(E.CREDIT, 0) <> 0) AND DC.EMPRESA = :EMPRESA "
                         "AND COALESCE(DC.TIPOCONTABANCARIA_MA, 1) <> 0 AND CAST(DC.DTLAN AS DATE) >= :FIM")
        + SQL_Da_Base({"E"}) + QStringLiteral(" ORDER BY 1, 2, 3"));
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome).setValue(valor);
    Vincular_Base(q);
    q.Open();
    const QString CR = Quebra_Linha();
    for (; !q.Eof(); q.Next()) {
        const auto campo = [&](const char* nome) { return q.FieldByName(QLatin1String(nome)).DisplayText(); };
        const QString codigo = campo("TIPO");
        QString referencia;
        // The revenue entry takes precedence over the payment order when a movement has both. With
        // neither, the reference stays empty and the finding ends after the description.
        if (!q.FieldByName(QStringLiteral("NLANC")).IsNull())
            referencia = QStringLiteral("NRO. LANÇAMENTO DA RECEITA: ") + campo("NLANC");
        else if (!q.FieldByName(QStringLiteral("ORDPG")).IsNull())
            referencia = QStringLiteral("NRO. ORDEM DE PAGAMENTO: ") + campo("ORDPG");
        Gravar_Log({QStringLiteral("MOVIMENTAÇÃO BANCÁRIA ANTERIOR À DATA DE ABERTURA"),
                    QStringLiteral("CONTA: ") + campo("CONTA") + QStringLiteral(", CONTA DETALHE: ") + campo("CONTAD")
                        + QStringLiteral(", NÚMERO DETALHE: ") + campo("CONTADNUM") + QStringLiteral(", ") + CR
                        + QStringLiteral("DATA DE ABERTURA DA CONTA: ") + campo("ABERTURA")
                        + QStringLiteral(", DATA DA MOVIMENTAÇÃO: ") + campo("DATA") + QStringLiteral(", ") + CR
                        + QStringLiteral("TIPO DA MOVIMENTAÇÃO: ") + codigo + QStringLiteral(" - ")
                        + Descricao_Tipo_Movimentacao(codigo) + QStringLiteral(", ") + CR
                        + QStringLiteral("DESCRIÇÃO DA MOVIMENTAÇÃO: ") + campo("HISTO") + CR + referencia,
                    QStringLiteral("VERIFICAR E CORRIGIR DATA DE ABERTURA DA CONTA"), false});
    }
    q.Close();
}

// Turns the code made by the CASE expression into the text shown beside it. It is read as a
// number, so "05" and "5" give the same text. Text that is not a number, or a number without a
// case here, gives an empty string, and the finding then shows the code with nothing after the
// dash.
QString TModuloVerificacoes::Descricao_Tipo_Movimentacao(const QString& codigo)
{
    bool numero = false;
    const int c = codigo.trimmed().toInt(&numero);
    if (!numero)
        return QString();
    switch (c) {
    case 1: return QStringLiteral("Receita orçamentária arrecadada no mês");
    case 2: return QStringLiteral("Dedução de receita orçamentária");
    case 3: return QStringLiteral("Estorno de receita orçamentária");
    case 4: return QStringLiteral("Rendimentos de aplicações financeiras");
    case 5: return QStringLiteral("Transferência de outras contas bancárias para essa conta no mês");
    case 6: return QStringLiteral("Transferência dessa para outras contas bancárias no mês");
    case 7: return QStringLiteral("Resgate de Aplicação Financeira no mês");
    case 8: return QStringLiteral("Pagamentos efetuados no mês");
    case 9: return QStringLiteral("Aplicações Financeiras realizadas no mês");
    case 10: return QStringLiteral("Outros estornos realizados no mês");
    case 11: return QStringLiteral("Saques realizados no mês");
    case 12: return QStringLiteral("Transferência financeira recebida de outro órgão");
    case 13: return QStringLiteral("Transferência financeira para outro órgão");
    case 14: return QStringLiteral("Receita a classificar");
    case 15: return QStringLiteral("Receita orçamentária arrecadada em meses anteriores classificada no mês atual");
    case 16: return QStringLiteral("Estorno de dedução de receita orçamentária");
    case 17: return QStringLiteral("Estorno de pagamento");
    case 18: return QStringLiteral("Transferência da conta caixa para esta conta");
    case 95:
        return QStringLiteral("Devolução de recursos do Fundeb, recebidos em atraso, para outras contas bancárias "
                              "(Consulta GAVRO 1.047.710/2018)");
    case 96:
        return QStringLiteral("Recebimento de devolução da conta bancária do Fundeb para essa conta (Consulta GAVRO "
                              "1.047.710/2018)");
    case 97: return QStringLiteral("Ajuste da fonte de recurso do Fundeb (Consulta GAVRO 1.047.710/2018)");
    case 98: return QStringLiteral("Correção de fonte de recurso");
    case 99: return QStringLiteral("Outras movimentações realizadas no mês");
    default: return QString();
    }
}
