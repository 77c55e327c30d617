// 4.22 CTB: the entity's bank accounts. Unlike 2022: a detail's balance kind
// has no class "3" (a 1113 detail is "1" like any other 111 one); the
// balances go in the order of their account code, source and kind, each
// with its movements and revenues in the order they first came; the
// movements are summed per kind without the revenue entry and the payment
// order apart; a payment ("08") is a debit of a payment order; the
// month's postings dated before their account's opening are the ones
// flagged, read from the account ledger.
#include "generators/2021/TdmGera2021.h"

#include "generators/common/arquivos/AM/CTB/ContasTresFontes.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <map>
#include <vector>

namespace CTB_2021_ {

using namespace ContasBancarias;

// Each record line below is a plain join of these calls, so the order of the calls is the order of
// the fields in the file.
QString campo(const char* tipo, int largura, const QString& v)
{
    return Formata_Campo(QString::fromLatin1(tipo), largura, v);
}

// A detail's balance kind, one wording for balances and movements; none
// outside account types 1 and 2.
QString saldoCec(const char* d, const char* c)
{
    // The narrow 1141 test has to come before the wider 114 one, since the first match wins:
    // 114110100 with ISF 'F' gives '2', while 114210100 with ISF 'F' gives '1'. Among the 111
    // codes, 111130100 gives '1', but 111110100 is in the excluded list and falls to the ELSE,
    // '2'.
    return QStringLiteral("CAST(CASE WHEN %2 NOT IN (1, 2) THEN NULL"
                          " WHEN %1.BALCO_TCE LIKE '1141%' THEN '2'"
                          " WHEN (%1.BALCO_TCE LIKE '114%' AND %1.ISF = 'F') OR (%1.BALCO_TCE LIKE '111%'"
                          " AND %1.BALCO_TCE NOT IN ('111110100', '111110200', '111113000', '111210100')) THEN '1'"
                          " ELSE '2' END AS VARCHAR(1))")
        .arg(QLatin1String(d), Tipo_Conta(c));
}

// A transfer between two accounts, not made by a credit order.
QString transferencia()
{
    // The outer brackets let the text stand inside longer AND chains. It reads the aliases E and
    // T; when no transfer row is joined, the comparison of the accounts is null and the whole
    // condition does not hold.
    return QStringLiteral("(E.NTRANSF IS NOT NULL AND E.ORDCRE IS NULL AND T.CONTAORIGEM <> T.CONTADESTINO)");
}

// The kind of a cash-book entry E (TIPOENTRSAIDA), the first that holds.
QString tipoMovimento()
{
    // Order matters, since several tests overlap. A transfer gets one code on both sides when a
    // single account is of type 2: 500 moved from type 1 to type 2 is '09' as the debit of the
    // origin and '09' as the credit of the destination, and the way back is '07' on both. Between
    // two accounts not of type 2 the credit is '05' and the debit '06'. The FUNDEB return tests
    // (%F) stand ahead of these, or its transfers would take the ordinary codes. An entry with no
    // revenue row leaves the tests on D null and falls through to the later ones.
    return QStringLiteral(
               "CASE"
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
               " AND R.FICHADEDUZ IS NULL THEN CASE WHEN DD.BALCO_KWIM LIKE '3114%' THEN '10' ELSE '03' END"
               " WHEN E.DEBIT > 0 AND %T AND %F THEN '95'"
               " WHEN E.DEBIT > 0 AND %T AND %A <> 2 AND COALESCE(AD.TIPOCONTABANCARIA_MA, 1) = 2 THEN '09'"
               " WHEN E.DEBIT > 0 AND %T AND %A = 2 THEN '07'"
               " WHEN E.DEBIT > 0 AND %T THEN '06'"
               " WHEN (E.CHEQN IS NULL OR E.CHEQN <> 'DESCON') AND %S AND E.DEBIT > 0 AND E.ORDPG > 0 THEN '08'"
               " WHEN E.CREDIT > 0 AND %A = 2 AND DD.BALCO_TCE LIKE '114%' AND DD.ISF = 'P' THEN '19'"
               " WHEN E.CREDIT < 0 AND %A = 2 AND DD.BALCO_TCE LIKE '114%' AND DD.ISF = 'P' THEN '20'"
               " ELSE '99' END")
        .replace(QStringLiteral("%S"), QStringLiteral("E.NTRANSF IS NULL"))
        .replace(QStringLiteral("%T"), transferencia())
        .replace(QStringLiteral("%F"), QStringLiteral("T.DEVOLUCAO_FUNDEB = 'S' AND TOD.VINGRUPO IN ('018', '019')"))
        .replace(QStringLiteral("%N"), QStringLiteral("D.CODRE LIKE '9%'"))
        .replace(QStringLiteral("%A"), Tipo_Conta("DC"));
}

// The balances by account code, source and kind (Saldos' key), compared as
// spelled: two codes differing only in letter case are two accounts, in the
// order the selection sorts them.
using Saldos21 = std::map<QStringList, Saldo, MenorExato>;

// Called twice on the same map, once for each side of the balance. A key that only one pass finds
// keeps its other side at the starting value, so an account emptied or first used in the month
// still has its entry.
void somas(TModuloGerador& dm, const Periodo& p, const QString& limite, bool final_, Saldos21& saldos)
{
    // The limit is pasted into the query and names its own date parameter, which is why SINI is
    // bound only in the opening pass. The grouping repeats the three parts of the map's key.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT CODCTB, FONTE, SALDOCEC, SUM(VALOR) AS VALOR FROM (SELECT ") + Codigo_Conta("a")
            + QStringLiteral(" AS CODCTB, ") + dm.SQL_Fonte_Recurso(QStringLiteral("c"), false)
            + QStringLiteral(" AS FONTE, ") + saldoCec("c", "a")
            + QStringLiteral(" AS SALDOCEC, b.VALOR") + Livro_Somado_Por_Detalhe(limite)
            + QStringLiteral(") GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"),
        dm.CdsAux1,
        final_ ? p.valores({"EMPRESA", "MES", "ANO", "FIM"}) : p.valores({"EMPRESA", "MES", "ANO", "SINI", "FIM"}));
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux1.RecordCount(), false);
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        const QStringList chave{texto(dm.CdsAux1, "CODCTB"), texto(dm.CdsAux1, "FONTE"),
                                texto(dm.CdsAux1, "SALDOCEC")};
        // The lookup creates the entry when it is new. The query returns each key once per pass,
        // and the addition touches only the side that this pass fills.
        Saldo& s = saldos[chave];
        (final_ ? s.final_ : s.inicial) += dinheiro(dm.CdsAux1, "VALOR");
        // The closing pass must run second, because this test needs both sides. Amounts are
        // compared at two decimals, so 0.004 counts as zero. Only the FUNDEB sources are dropped
        // this way; other sources keep their entry even at zero. The reference s is dead after the
        // erase and must not be used below it.
        if (final_ && Fonte_Fundeb_Tres(chave[sFonte]) && s.inicial.rescaled(2).isZero() && s.final_.rescaled(2).isZero())
            saldos.erase(chave);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    dm.CdsAux1.Close();
}

// The month's postings on the entity's accounts (cash ones too) dated before
// their account's opening: one error each, the file written as usual. Read
// from the month's entries (the month's index), each one's account found by
// its key: "+ 0" keeps the engine from reading every entry of each account.
void movimentoAnteriorAbertura(TModuloGerador& dm, const Periodo& p)
{
    TClientDataSet& q = dm.CdsAux4;
    // DISTINCT folds postings alike in account, detail, dates, description and amount: two equal
    // charges of 10.00 on one day give a single message. The amount shown is the debit, or the
    // credit when the debit is null or zero.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT o.CONTA, o.CONTAD, CAST(o.DTLAN AS DATE) AS DTLAN, "
                                     "CAST(d.DTLAN AS DATE) AS DTABERTURA, o.NOME, "
                                     "CASE WHEN COALESCE(o.DEBIT, 0) = 0 THEN o.CREDI ELSE o.DEBIT END AS VALOR "
                                     "FROM ORDCAI o JOIN DESCON d ON d.CONTA = o.CONTA + 0 AND d.DB = o.DB "
                                     "WHERE d.EMPRESA = :EMPRESA AND o.DTLAN < d.DTLAN "
                                     "AND (COALESCE(o.DEBIT, 0) <> 0 OR COALESCE(o.CREDI, 0) <> 0) "
                                     "AND EXTRACT(MONTH FROM o.DTLAN) = :MES")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("o"))
                          + QStringLiteral(" ORDER BY 1, 2, 3"),
                      q, p.valores({"EMPRESA", "MES"}));
    const QString cr = Quebra_Linha();
    for (; !q.Eof(); q.Next()) {
        const auto v = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)).DisplayText(); };
        dm.Gravar_Log({QStringLiteral("MOVIMENTAÇÃO BANCÁRIA ANTERIOR À DATA DE ABERTURA"),
                       QStringLiteral("CONTA: ") + v("CONTA") + QStringLiteral(", CONTA DETALHE: ") + v("CONTAD")
                           + QStringLiteral(", ") + cr + QStringLiteral("DATA DE ABERTURA DA CONTA: ") + v("DTABERTURA")
                           + QStringLiteral(", DATA DA MOVIMENTAÇÃO: ") + v("DTLAN") + QStringLiteral(", ") + cr
                           + QStringLiteral("DESCRIÇÃO DA MOVIMENTAÇÃO: ") + v("NOME") + QStringLiteral(" , R$: ")
                           + v("VALOR") + cr,
                       QStringLiteral("VERIFICAR E CORRIGIR DATA DE ABERTURA DA CONTA"), false});
    }
    q.Close();
}

// A movement line (record 21) and its revenue lines (record 22), kept in
// the order they first came.
struct Linha21 {
    // Read through the enum below, whose order must stay that of the list built in movimentos;
    // otherwise values end up in the wrong fields of record 21.
    QStringList chave; // conta, fonte, tipoMov, tipoES, cec, outra, fonteOutra, cecOutra
    Movimento mov;
};
// The first item of its key is the number given to the movement line, the only link between a
// record 22 and its record 21. The key is read by bare positions 0 to 5, in the order noted beside
// it.
struct Linha22 {
    QStringList chave; // codReduzidoMov, deduction flag, identifier, nature, source, class
    Decimal valor;
};
// Positions in Linha21's key, not in the wider group key of movimentos, which carries two more
// items at its end.
enum { kConta, kFonte, kTipoMov, kTipoES, kCec, kOutra, kFonteOutra, kCecOutra };

// Finds the line with this key or appends an empty one, and tells which through nova. The search
// is linear so that the vector keeps the order of arrival. The reference returned holds only until
// the next append to the same vector. The type needs chave as its first member, followed by one
// that can start empty.
template <typename L>
L& achar(std::vector<L>& linhas, const QStringList& chave, bool& nova)
{
    for (L& l : linhas)
        if (l.chave == chave) {
            nova = false;
            return l;
        }
    nova = true;
    linhas.push_back({chave, {}});
    return linhas.back();
}

// The month's cash book by kind of movement, and the revenue natures of
// the revenue kinds.
void movimentos(TModuloGerador& dm, const Periodo& p, std::vector<Linha21>& linhas, std::vector<Linha22>& receitas)
{
    const QString transf = transferencia();
    const QString tipo = tipoMovimento();
    // Tells which end of a transfer the entry is. For 500 moved from A to B, the debit entry on A
    // looks up the destination B, and the credit entry on B looks up the origin A.
    const QString debito = QStringLiteral("COALESCE(E.DEBIT, 0) > 0");
    const QString outraConta = QStringLiteral("CASE WHEN %1 THEN T.CONTADESTINO ELSE T.CONTAORIGEM END").arg(debito);
    const QString outroDetalhe =
        QStringLiteral("CASE WHEN %1 THEN T.CONTADDESTINO ELSE T.CONTADORIGEM END").arg(debito);
    // The dots go before the cut, so that eight digits remain: 1.1.1.8.01.1.1 becomes 11180111.
    const QString naturezaDe = QStringLiteral("SUBSTRING(REPLACE(%1.CODRE_ORIGEM, '.', '') FROM 1 FOR 8)");
    TClientDataSet& cds = dm.CdsAux3;
    // A negative amount turns the direction round and is then taken as positive: a debit of -30
    // comes out as direction '1' with 30. The revenue, transfer and credit order tables are left
    // joins, so entries without them stay in; a credit order with several matching receipts gives
    // one row for each. The other account's columns are null outside transfers. Entries with both
    // amounts zero, accounts of type 0 and accounts opened after the end of the period are left
    // out.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT R.VAREC, "
                       "CASE WHEN E.DEBIT < 0 THEN '1' WHEN E.CREDIT < 0 THEN '2' WHEN E.DEBIT > 0 THEN '2' "
                       "ELSE '1' END AS TIPOMOV, "
                       "ABS(CASE WHEN COALESCE(E.DEBIT, 0) < 0 THEN E.DEBIT WHEN COALESCE(E.CREDIT, 0) < 0 "
                       "THEN E.CREDIT WHEN COALESCE(E.DEBIT, 0) > 0 THEN E.DEBIT ELSE E.CREDIT END) AS VALOR, ")
            + Codigo_Conta("DC") + QStringLiteral(" AS CONTA, ") + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
            + QStringLiteral(" AS FONTE, ") + saldoCec("DD", "DC") + QStringLiteral(" AS SALDOCEC, CASE WHEN ")
            + transf + QStringLiteral(" THEN ") + Codigo_Conta("OC") + QStringLiteral(" END AS OUTRACONTA, CASE WHEN ")
            + transf + QStringLiteral(" THEN ") + dm.SQL_Fonte_Recurso(QStringLiteral("OD"), false)
            + QStringLiteral(" END AS FONTEOUTRA, CASE WHEN ") + transf + QStringLiteral(" THEN ")
            + saldoCec("OD", "OC")
            + QStringLiteral(" END AS CECOUTRA, "
                             "CASE WHEN D.CODRE LIKE '9%' THEN SUBSTRING(D.CODRE FROM 1 FOR 2) END AS IDENT, "
                             "CASE WHEN R.FICHADEDUZ IS NOT NULL THEN ")
            + naturezaDe.arg(QStringLiteral("RT_DED")) + QStringLiteral(" ELSE ") + naturezaDe.arg(QStringLiteral("RT"))
            + QStringLiteral(" END AS NATUREZA, ") + tipo
            + QStringLiteral(" AS TIPO FROM LIVRO_CAIXA(:SINI, :FIM) E "
                             "JOIN DESCON_DETALHE DD ON DD.CONTA = E.CONTA AND DD.CONTAD = E.CONTAD AND DD.DB = E.DB"
                             " JOIN DESCON DC ON DC.CONTA = E.CONTA AND DC.DB = DD.DB LEFT JOIN RECEIT R ON ")
            + TModuloGerador::SQL_Igual_Chave(QStringLiteral("R.ORDCRE"), QStringLiteral("E.ORDCRE"))
            + QStringLiteral(" AND R.CONTA = E.CONTA AND R.CONTAD = E.CONTAD AND R.DB = DD.DB"
                             " LEFT JOIN RECDIS D ON D.FICHA = R.FICHA AND D.DB = DD.DB"
                             " LEFT JOIN RECDIS DED ON DED.FICHA = R.FICHADEDUZ AND DED.DB = DD.DB"
                             " LEFT JOIN RECTAB RT ON RT.PK_RECTAB = D.FK_RECTAB AND RT.DB = DD.DB"
                             " LEFT JOIN RECTAB RT_DED ON RT_DED.PK_RECTAB = DED.FK_RECTAB AND RT_DED.DB = DD.DB"
                             " LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = E.NTRANSF AND T.DB = DD.DB"
                             " LEFT JOIN DESCON_DETALHE TOD ON TOD.CONTA = T.CONTAORIGEM "
                             "AND TOD.CONTAD = T.CONTADORIGEM AND TOD.DB = DD.DB"
                             " LEFT JOIN ORDCRE C ON C.ORDCRE = E.ORDCRE AND C.CONTA = E.CONTA AND C.CONTAD = E.CONTAD"
                             " AND C.DB = DD.DB"
                             " LEFT JOIN DESCON AO ON AO.CONTA = T.CONTAORIGEM AND AO.DB = DD.DB"
                             " LEFT JOIN DESCON AD ON AD.CONTA = T.CONTADESTINO AND AD.DB = DD.DB"
                             " LEFT JOIN TABEMPRESA EMP ON EMP.EMPRESA = DC.EMPRESA AND EMP.DB = DD.DB"
                             " LEFT JOIN DESCON OC ON OC.CONTA = ")
            + outraConta + QStringLiteral(" AND OC.DB = DD.DB LEFT JOIN DESCON_DETALHE OD ON OD.CONTA = ") + outraConta
            + QStringLiteral(" AND OD.CONTAD = ") + outroDetalhe
            + QStringLiteral(" AND OD.DB = DD.DB"
                             " WHERE (COALESCE(E.DEBIT, 0) <> 0 OR COALESCE(E.CREDIT, 0) <> 0) "
                             "AND DC.EMPRESA = :EMPRESA AND ")
            + Tipo_Conta("DC") + QStringLiteral(" <> 0 AND CAST(DC.DTLAN AS DATE) <= :FIM") + Nao_Encerrada("DC")
            + TModuloGerador::SQL_Da_Base(QStringLiteral("E")),
        cds, p.valores({"EMPRESA", "MES", "ANO", "SINI", "FIM"}));

    // The groups in the order the movements are numbered: account, source,
    // direction, kind (as spelled).
    enum { gConta, gFonte, gTipoMov, gTipo, gCec, gOutra, gFonteOutra, gCecOutra, gIdent, gNatureza };
    // Identifier and nature are part of this key but not of a movement line's. Two natures of 100
    // and 50 under the same account, source, direction and kind make two groups here, then one
    // record 21 of 150 and two records 22 of 100 and 50.
    std::map<QStringList, Decimal, MenorExato> grupos;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (; !cds.Eof(); cds.Next()) {
        const QString codigo = texto(cds, "TIPO");
        const QStringList chave{texto(cds, "CONTA"),     texto(cds, "FONTE"),      texto(cds, "TIPOMOV"),
                                codigo,                  texto(cds, "SALDOCEC"),   texto(cds, "OUTRACONTA"),
                                texto(cds, "FONTEOUTRA"), texto(cds, "CECOUTRA"), texto(cds, "IDENT"),
                                texto(cds, "NATUREZA")};
        // The amount is chosen by the kind as the query gave it, before Tipo_Entre_Exercicios has
        // its say below.
        grupos[chave] += Valor_Do_Tipo(cds, codigo);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    cds.Close();

    int numero = 0;
    for (const auto& [g, soma] : grupos) {
        // Skipped before any line is made, so a group that sums to zero uses up no number.
        if (soma.isZero())
            continue;
        const QString& fonte = g[gFonte];
        const QString& outra = g[gFonteOutra];
        // The final kind depends on both sources and the direction, hence it is settled here and
        // not in the query. Groups of different first kinds that end in the same code can meet in
        // one line.
        const QString codigo = Tipo_Entre_Exercicios(g[gTipo], g[gTipoMov], fonte, outra);
        bool nova = false;
        Linha21& m = achar(linhas, {g[gConta], fonte, g[gTipoMov], codigo, g[gCec], g[gOutra], outra, g[gCecOutra]},
                           nova);
        // Only a new line takes a number, so a later group of the same line adds to its amount
        // under the number already given. The count runs through the whole file and does not
        // restart for each account.
        if (nova) {
            m.mov.codReduzido = QString::number(++numero);
            if (codigo == QLatin1String("10") || codigo == QLatin1String("99"))
                m.mov.descricao = QStringLiteral("Outras movimentações");
        }
        m.mov.valor += soma;
        if (Eh_Receita(codigo)) {
            // These are the kinds the query gives to revenue codes beginning with 9. They go out
            // with flag 1 and the first two digits of the code as identifier, for example 95; the
            // other revenue kinds have flag 2 and a blank identifier.
            const bool deducao = codigo == QLatin1String("02") || codigo == QLatin1String("16");
            // This call may grow receitas but never linhas, so m stays valid. It also overwrites
            // nova, which is why the numbering has to be done before it.
            achar(receitas,
                  {m.mov.codReduzido, deducao ? QStringLiteral("1") : QStringLiteral("2"),
                   deducao ? g[gIdent] : QString(), g[gNatureza], fonte, g[gCec]},
                  nova)
                .valor += soma;
        }
    }
}

// The key's positions are those of the columns somas selects: account, source, balance kind.
void registro20(TModuloGerador& dm, const QStringList& chave, const Saldo& s)
{
    dm.Gravar_Linha(campo("TF", 2, QStringLiteral("20")) + campo("TF", 2, dm.CodigoSicom) + campo("ST", 20, chave[sConta])
                        + campo("TF", 3, chave[sFonte]) + campo("ST", 1, chave[sCec])
                        + campo("VL", 14, valor(s.inicial)) + campo("VL", 14, valor(s.final_)),
                    true);
}

// The last three fields name the other side of a transfer and stay blank for the remaining
// movements.
void registro21(TModuloGerador& dm, const Linha21& l)
{
    const QStringList& m = l.chave;
    dm.Gravar_Linha(campo("TF", 2, QStringLiteral("21")) + campo("ST", 20, m[kConta]) + campo("TF", 3, m[kFonte])
                        + campo("ST", 15, l.mov.codReduzido) + campo("TF", 1, m[kTipoMov]) + campo("TF", 2, m[kTipoES])
                        + campo("ST", 50, l.mov.descricao) + campo("ST", 1, m[kCec])
                        + campo("VL", 14, valor(l.mov.valor)) + campo("ST", 20, m[kOutra])
                        + campo("ST", 3, m[kFonteOutra]) + campo("ST", 1, m[kCecOutra]),
                    true);
}

void registro22(TModuloGerador& dm, const Linha22& l)
{
    const QStringList& r = l.chave;
    dm.Gravar_Linha(campo("TF", 2, QStringLiteral("22")) + campo("ST", 15, r[0]) + campo("IN", 1, r[1])
                        + campo("ST", 2, r[2]) + campo("ST", 8, r[3]) + campo("ST", 3, r[4]) + campo("ST", 1, r[5])
                        + campo("VL", 14, valor(l.valor)),
                    true);
}

} // namespace CTB_2021_

// Everything that records 20 to 22 need is gathered before the first line is written, since their
// balances and movements come from separate queries and are matched in memory.
void TdmGera2021::GeraAM_CTB()
{
    using namespace CTB_2021_;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    const Periodo p = Periodo_Do_Mes(*this);

    const std::vector<QStringList> contas10 = Contas_Abertas_Tres(*this, p);
    Saldos21 saldos;
    // Opening balances take the ledger before the first day of the period, closing ones up to and
    // including its last day. Keep this order, as the closing pass judges the opening amounts.
    somas(*this, p, QStringLiteral("< :SINI"), false, saldos);
    somas(*this, p, QStringLiteral("<= :FIM"), true, saldos);

    movimentoAnteriorAbertura(*this, p);

    std::vector<Linha21> linhas;
    std::vector<Linha22> receitas;
    movimentos(*this, p, linhas, receitas);

    // An account registered in the month is a record: no "99;" after it.
    for (const QStringList& c : contas10) {
        Registro10_Tres(*this, c);
        ++Contador;
    }
    // Each balance is followed by its own movements, and each movement by its revenues. A movement
    // is written only beneath a balance with the same account, source and kind.
    for (const auto& [chave, s] : saldos) {
        registro20(*this, chave, s);
        ++Contador;
        for (const Linha21& l : linhas) {
            // Within one source the numbers may appear out of sequence, because movements were
            // numbered by direction and kind while the balances here are split by balance kind.
            if (l.chave[kConta] != chave[sConta] || l.chave[kFonte] != chave[sFonte] || l.chave[kCec] != chave[sCec]
                || l.mov.valor.isZero())
                continue;
            registro21(*this, l);
            ++Contador;
            if (!Eh_Receita(l.chave[kTipoES]))
                continue;
            for (const Linha22& r : receitas) {
                // The number is unique in the file, so it alone is enough to find the revenues of
                // this movement.
                if (r.chave[0] != l.mov.codReduzido)
                    continue;
                registro22(*this, r);
                ++Contador;
            }
        }
    }
    Gravar_Alteradas(*this, p);
    Gravar_Encerradas_Tres(*this, p);
    // Contador was set to zero at the start and goes up with each record written above, so the
    // empty-file mark is kept for a month where it never moved.
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
