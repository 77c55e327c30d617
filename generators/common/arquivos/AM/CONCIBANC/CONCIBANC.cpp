// 5.12 CONCIBANC: per bank account of the entity its bank and book balances
// at the month end (10) and the items still open between them (11).
// Records: registro10 (the account's balances), registro11 (an open item).
#include "generators/common/arquivos/AM/CONCIBANC/CONCIBANC.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "platform/text/Regional.h"

#include <QDate>
#include <vector>

namespace CONCIBANC_ {

using Pendencia = Escritores::TPendenciaConcibanc;

// The account code the court knows: its court code, else the suite's number.
QString codigoConta(const char* alias)
{
    const QString a = QString::fromLatin1(alias);
    // A code of spaces only is trimmed to an empty text, turned into null and replaced by the
    // number: blank with account 1234 gives "1234". The number is cast so that both choices are
    // text. Records 10 and 11 must both take their code from here, since the items are matched to
    // the accounts by it.
    return QStringLiteral("COALESCE(NULLIF(TRIM(") + a + QStringLiteral(".CODIGO_TCE), ''), CAST(") + a
           + QStringLiteral(".CONTA AS VARCHAR(20)))");
}

// The document type of an item; `outro` is its part's own default.
QString tipoDocumento(const char* alias, const char* outro)
{
    const QString a = QString::fromLatin1(alias);
    // The first condition that holds decides: kind 5 stays "05" even if its description contains
    // PIX, and only the kinds not listed are judged by the description, in upper or lower case.
    // Without a description the default in `outro` applies. The text relies on the alias TD, which
    // `parte` joins.
    return QStringLiteral("CASE WHEN ") + a + QStringLiteral(".TIPODOCFINAN = 2 THEN '01' WHEN ") + a
           + QStringLiteral(".TIPODOCFINAN IN (1, 5, 6) THEN '05' "
                            "WHEN UPPER(TD.DESCR) LIKE '%PIX%' THEN '06' ELSE '")
           + QString::fromLatin1(outro) + QStringLiteral("' END");
}

// One part of the open items: `tipo` 1 to 4, `livro` the cash book or the
// bank statement, `lado` the side (CREDI or DEBIT) that must be set.
QString parte(const char* tipo, bool livro, const char* lado, const QString& condicao, const QString& data,
              const QString& numero, const char* outro, const QString& base)
{
    // The alias chosen here must agree with the one used in `condicao`, `data` and `numero`, which
    // the caller writes by hand: O for the cash book, B for the bank statement.
    const char* t = livro ? "O" : "B";
    // Every part gives the same eight columns in the same order, as UNION ALL needs. The first
    // seven are grouped, so entries of one account alike in date, document type, number and
    // description go out as one item: 30 and 20 become 50. The amount is the sum of the credits,
    // or that of the debits when the credits are nil or null. An account whose kind is null fails
    // the `<> 0` and is left out.
    return QStringLiteral("SELECT '") + QString::fromLatin1(tipo) + QStringLiteral("' AS TIPOCONC, ")
           + codigoConta("D") + QStringLiteral(" AS CODCTB, D.CONTA AS CONTA_KWIM, ") + data
           + QStringLiteral(" AS DATA_OPERACAO, ") + tipoDocumento(t, outro) + QStringLiteral(" AS TIPODOC_CONC, ")
           + numero + QStringLiteral(" AS NRODOC_CONC, ") + QString::fromLatin1(t)
           + QStringLiteral(".NOME AS DESC_OPERACAO, "
                            "CASE WHEN SUM(") + QString::fromLatin1(t) + QStringLiteral(".CREDI) <> 0 THEN SUM(")
           + QString::fromLatin1(t) + QStringLiteral(".CREDI) ELSE SUM(") + QString::fromLatin1(t)
           + QStringLiteral(".DEBIT) END AS VALOR_OPERACAO FROM ")
           + (livro ? QStringLiteral("ORDCAI O") : QStringLiteral("ORDCAIBANCO B"))
           + QStringLiteral(" JOIN DESCON D ON D.CONTA = ") + QString::fromLatin1(t)
           + QStringLiteral(".CONTA LEFT JOIN TIPO_DOC_FINANCEIRO TD ON TD.CODIGO = ") + QString::fromLatin1(t)
           + QStringLiteral(".TIPODOCFINAN AND TD.DB = ") + QString::fromLatin1(t)
           + QStringLiteral(".DB WHERE D.EMPRESA = :EMPRESA AND D.TIPOCONTABANCARIA_MA <> 0 AND ")
           + QString::fromLatin1(t) + QLatin1Char('.') + QString::fromLatin1(lado) + QStringLiteral(" <> 0 AND ")
           + condicao + base + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7");
}

// A missing date becomes an empty text rather than some default date, so that registro11 can
// notice it and log it.
QString data(TClientDataSet& cds, const char* campo)
{
    const QDate d = cds.FieldByName(QString::fromLatin1(campo)).AsDate();
    return d.isValid() ? Regional::DateToStr(d) : QString();
}

} // namespace CONCIBANC_

// The text holds accented letters and is read with fromUtf8; fromLatin1, used for the plain field
// names, would garble them.
const char* const Escritores::kConsertoConcibanc =
    "VERIFICAR NO MÓDULO CONTAS > CONTA CORRENTE > CONCILIAÇÃO BANCÁRIA > CONCILIAÇÃO BANCÁRIA";

// Names the account by its number in DESCON, not by the code sent in the file, which may be a
// different one.
QString Escritores::Descricao_CONCIBANC(const TPendenciaConcibanc& p)
{
    return QStringLiteral("NÃO INFORMADO. CONTA KWIM: ") + p.conta;
}

// Reads the current row of CdsAux and does not move on. The code returned is the key under which
// Por_Conta_CONCIBANC files the account's items.
QString Escritores::Registro10_CONCIBANC(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString codigo = cds.FieldByName(QStringLiteral("CODCTB")).AsString();
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 20, codigo)
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        Formata_Valor(cds.FieldByName(QStringLiteral("SALDO_BANCO")).AsFloat(), 2))
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        Formata_Valor(cds.FieldByName(QStringLiteral("SALDO_CONTABIL")).AsFloat(), 2)),
                    true);
    return codigo;
}

// Writes the item as it is, with no checks; the local registro11 makes them first and then calls
// this, and a layout with other checks can call it directly.
void Escritores::Registro11_CONCIBANC(TModuloGerador& dm, const QString& codigo, const TPendenciaConcibanc& p)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 20, codigo)
                        + Formata_Campo(QStringLiteral("ST"), 2, p.tipo)
                        + Formata_Campo(QStringLiteral("DS"), 8, p.data)
                        + Formata_Campo(QStringLiteral("ST"), 2, p.tipoDoc)
                        + Formata_Campo(QStringLiteral("ST"), 15, p.numero)
                        + Formata_Campo(QStringLiteral("ST"), 50, p.descricao)
                        + Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(p.valor, 2)),
                    true);
}

namespace CONCIBANC_ {

// An item's checks in the layouts that check each of its fields, then its line.
void registro11(TModuloGerador& dm, const QString& codigo, const Pendencia& p)
{
    // The checks only log: whatever is missing, the line is still written at the end, so the file
    // keeps all the items. One item may log several messages, one for each field.
    const QString conserto = QString::fromUtf8(Escritores::kConsertoConcibanc);
    const QString descricao = Escritores::Descricao_CONCIBANC(p);
    if (p.tipo.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) TIPO DE CONCILIAÇÃO BANCÁRIA"), descricao, conserto, false});
    // The number is asked for only in kinds 1 and 2; an item of kind 3 or 4 may go without one and
    // logs nothing.
    if ((p.tipo == QLatin1String("1") || p.tipo == QLatin1String("2")) && p.numero.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) NÚMERO DO DOCUMENTO"), descricao, conserto, false});
    if (Data_Vazia(p.data))
        dm.Gravar_Log({QStringLiteral("(11) DATA DA OPERAÇÃO"), descricao, conserto, false});
    if (p.tipoDoc.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) TIPO DE DOCUMENTO DA CONCILIAÇÃO"), descricao, conserto, false});
    if (p.descricao.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DA OPERAÇÃO"), descricao, conserto, false});
    Escritores::Registro11_CONCIBANC(dm, codigo, p);
}

} // namespace CONCIBANC_

// Returns the items and, as a second result, leaves CdsAux open on the accounts for record 10. The
// caller must go through CdsAux before opening another query there.
std::vector<Escritores::TPendenciaConcibanc> Escritores::Contas_E_Pendencias_CONCIBANC(TModuloGerador& dm,
                                                                                   const TRegrasConcibanc& regras)
{
    using namespace CONCIBANC_;
    const int mes = dm.mesAtu.toInt();
    const int ano = dm.AnoAtu.toInt();
    const QDate fim(ano, mes, ::Ultimo_Dia_Mes(mes, ano));
    // Used only to leave out closed accounts: in March an account closed on 28 February is out and
    // one closed on 5 March is in. In January the limit is the 2nd, so one closed on the 1st is
    // out.
    const QDate inicioSaldo(ano, mes, mes == 1 ? 2 : 1);
    // The bank balance takes only entries reconciled from 1 January on, while the book balance
    // sums all entries up to :FIM, whatever their year.
    const QDate inicioAno(ano, 1, 1);

    // Record 10: the bank accounts (a kind left blank takes no part).
    dm.Abrir_Consulta(QStringLiteral("SELECT D.CONTA, ") + codigoConta("D")
                          + QStringLiteral(" AS CODCTB, "
                                           "CAST(COALESCE((SELECT SUM(COALESCE(P.CREDI, 0) - COALESCE(P.DEBIT, 0)) "
                                           "FROM PROCEDURE_ORDCAIBANCO(D.CONTA, :INIANO, :FIM) P "
                                           "WHERE P.DTCONCILIA BETWEEN :INIANO AND :FIM "
                                           "AND (P.DTCONTABILIZADO IS NULL OR P.DTCONTABILIZADO > :FIM "
                                           "OR EXTRACT(YEAR FROM P.DTCONTABILIZADO) < :ANO)), 0) AS NUMERIC(18,2)) "
                                           "AS SALDO_BANCO, "
                                           "CAST(COALESCE((SELECT SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) "
                                           "FROM ORDCAI O WHERE O.CONTA = D.CONTA AND O.DTLAN <= :FIM), 0) "
                                           "AS NUMERIC(18,2)) AS SALDO_CONTABIL "
                                           "FROM DESCON D "
                                           "WHERE D.EMPRESA = :EMPRESA AND D.TIPOCONTABANCARIA_MA <> 0 "
                                           "AND D.DTLAN <= :FIM "
                                           "AND (D.DATA_ENCERRA IS NULL OR D.DATA_ENCERRA >= :INISALDO)")
                          + dm.SQL_Da_Base(QStringLiteral("D")) + QStringLiteral(" ORDER BY 2"),
                      dm.CdsAux,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("INIANO"), Variant(inicioAno)},
                       {QStringLiteral("FIM"), Variant(fim)},
                       {QStringLiteral("ANO"), Variant(qint64(ano))},
                       {QStringLiteral("INISALDO"), Variant(inicioSaldo)}});

    // Record 11: the open items of both sides, read once for every account.
    // The accounts' court codes are unique only within an entity, so the
    // items are the entity's as well.
    const QString base = dm.SQL_Da_Base(QStringLiteral("D"));
    // Not reconciled by the month end (never, or later) as the expression the
    // cash book's pending index holds: the year's few open items are read,
    // not every entry of the year.
    const QString naoConciliado = QStringLiteral("COALESCE(O.DTCONCILIA, DATE '9999-12-31') > :FIM AND O.DTLAN <= :FIM "
                                                 "AND (O.NOME IS NULL OR O.NOME NOT LIKE 'Saldo de B%')");
    // For March 2024 this takes a bank entry not reconciled at all, or one booked in 2023 or
    // before and reconciled after 31 March. The outer parentheses are needed: `parte` puts it
    // between other conditions, and without them the OR would let in entries of other entities.
    const QString pendenteBanco = QStringLiteral(
        "(B.DTCONCILIA IS NULL OR (EXTRACT(YEAR FROM B.DTCONTABILIZADO) < :ANO AND B.DTCONCILIA > :FIM))");
    // The opposite case, on the bank's side already but not yet in the book: an entry reconciled
    // on 28 March and booked on 2 April, or not booked at all, is open at the end of March.
    const QString conciliadoAntes = QStringLiteral(
        "B.DTCONCILIA <= :FIM AND (B.DTCONTABILIZADO > :FIM OR B.DTCONTABILIZADO IS NULL)");
    // With the rule on, an entry without a document number sends its posting number, so the check
    // of registro11 for kinds 1 and 2 finds one. It also changes the grouping: two entries without
    // a number, of 30 and 20 on the same day and alike in the rest, are one item of 50 with the
    // rule off and two items with it on.
    const QString numLivro = regras.numeroDoLancamento
                                 ? QStringLiteral("COALESCE(NULLIF(TRIM(O.CHEQN), ''), CAST(O.REG AS VARCHAR(20)))")
                                 : QStringLiteral("O.CHEQN");
    const QString numBanco = regras.numeroDoLancamento
                                 ? QStringLiteral("COALESCE(NULLIF(TRIM(B.CHEQN), ''), CAST(B.NLANC AS VARCHAR(20)))")
                                 : QStringLiteral("B.CHEQN");
    // Kinds 1 and 2 join what is open in the book and in the bank, credits in 1 and debits in 2;
    // kinds 3 and 4 come from the bank alone, dated by the reconciliation and with the document
    // number as it stands. UNION ALL is needed because a book item and a bank item may be equal in
    // all columns, and a plain UNION would keep just one. The final order goes by account code,
    // kind, date, number and description.
    const QString sqlItens =
        parte("1", true, "CREDI", naoConciliado, QStringLiteral("O.DTLAN"), numLivro, "05", base)
        + QStringLiteral(" UNION ALL ")
        + parte("1", false, "CREDI", pendenteBanco, QStringLiteral("B.DTCONTABILIZADO"), numBanco, "05", base)
        + QStringLiteral(" UNION ALL ")
        + parte("2", true, "DEBIT", naoConciliado, QStringLiteral("O.DTLAN"), numLivro, "01", base)
        + QStringLiteral(" UNION ALL ")
        + parte("2", false, "DEBIT", pendenteBanco, QStringLiteral("B.DTCONTABILIZADO"), numBanco, "01", base)
        + QStringLiteral(" UNION ALL ")
        + parte("3", false, "CREDI", conciliadoAntes, QStringLiteral("B.DTCONCILIA"), QStringLiteral("B.CHEQN"),
                "05", base)
        + QStringLiteral(" UNION ALL ")
        + parte("4", false, "DEBIT", conciliadoAntes, QStringLiteral("B.DTCONCILIA"), QStringLiteral("B.CHEQN"),
                "02", base)
        + QStringLiteral(" ORDER BY 2, 1, 4, 6, 7");
    // Goes to CdsAux1 because CdsAux still holds the accounts.
    dm.Abrir_Consulta(sqlItens, dm.CdsAux1,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("FIM"), Variant(fim)},
                       {QStringLiteral("ANO"), Variant(qint64(ano))}});
    std::vector<Pendencia> itens;
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        auto campo = [&dm](const char* n) { return dm.CdsAux1.FieldByName(QString::fromLatin1(n)).AsString(); };
        // The item is filled by position, so the order of these values must follow that of the
        // fields in TPendenciaConcibanc.
        itens.push_back({campo("TIPOCONC"), campo("CODCTB"), campo("CONTA_KWIM"), data(dm.CdsAux1, "DATA_OPERACAO"),
                         campo("TIPODOC_CONC"), campo("NRODOC_CONC"), campo("DESC_OPERACAO"),
                         dm.CdsAux1.FieldByName(QStringLiteral("VALOR_OPERACAO")).AsFloat()});
    }
    return itens;
}

Escritores::TPendenciasPorConta Escritores::Por_Conta_CONCIBANC(std::vector<TPendenciaConcibanc> itens)
{
    // Items are added in the order they come, so within each account the query's order by kind,
    // date and number is kept.
    TPendenciasPorConta porConta;
    // The list is taken by value so that its items can be moved out instead of copied. The key is
    // looked up before the move takes place inside push_back, so `p.codigo` is still whole at that
    // point.
    for (TPendenciaConcibanc& p : itens)
        porConta[p.codigo].push_back(std::move(p));
    return porConta;
}

void Escritores::GeraAM_CONCIBANC(TModuloGerador& dm, const TRegrasConcibanc& regras)
{
    using namespace CONCIBANC_;
    dm.Contador = 0;
    // If the file does not open, nothing has been read or written yet and there is nothing to
    // close.
    if (!dm.Abrir_Arquivo())
        return;
    // Has to come before the loop, which walks the accounts this call leaves in CdsAux. Items are
    // selected without the limits on the account's opening and closing, so those of an account
    // outside CdsAux find no record 10 and are not written.
    const TPendenciasPorConta porConta = Por_Conta_CONCIBANC(Contas_E_Pendencias_CONCIBANC(dm, regras));
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // Counts accounts and items together: two accounts with three items in all make 5. The loop
    // relies on Proximo_Registro to go on to the next account, so any early `continue` added above
    // it would repeat the same one.
    while (!dm.CdsAux.Eof()) {
        ++dm.Contador;
        const QString codigo = Registro10_CONCIBANC(dm);
        // An account without open items is normal and sends just its record 10. Looking it up with
        // constFind leaves the map unchanged.
        if (const auto itens = porConta.constFind(codigo); itens != porConta.cend())
            for (const Pendencia& p : *itens) {
                ++dm.Contador;
                registro11(dm, codigo, p);
            }
        dm.Proximo_Registro();
    }
    // The counter is still 0 only when the entity had no bank account in the period; accounts
    // without items do not make the file empty.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

std::vector<TRegraLida> Escritores::Regras_CONCIBANC(const TRegrasConcibanc& regras)
{
    // The rule's name is given as text beside the field it reads, so renaming the field or adding
    // a rule to TRegrasConcibanc means changing this list by hand.
    return {Regra_Valor(QStringLiteral("arquivos/AM/CONCIBANC/CONCIBANC.h TRegrasConcibanc"), "numeroDoLancamento",
                        regras.numeroDoLancamento)};
}
