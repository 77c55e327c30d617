/*
 * Turns one period of an entity's bank accounts into account, balance, movement, revenue and
 * collecting-agent lines. Contas_Abertas, Saldos_Do_Mes and Movimentos_Do_Mes first gather rows
 * from SQL into memory; Gravar_Contas_E_Saldos then walks what they gathered and writes parents
 * before children, while Gravar_Agentes queries and writes by itself. Balances and movements must
 * be built with the same TRegras and TCamposSaldo, because a movement finds its balance by
 * comparing account, source and balance kind. Revenues hang on a movement by the number it got
 * when grouped. The queries share the module's datasets CdsAux to CdsAux4.
 */
#include "generators/common/arquivos/AM/CTB/ContasSeteFontes.h"
#include "generators/common/arquivos/AM/FonteDetalhe.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include "platform/dataset/TClientDataSet.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>


namespace ContasBancarias {

namespace ContasBancarias_ {

// An entry of the month and its value, in the order read; its description
// follows from its kind, a field of the key, and so takes no part in the
// order.
struct TEntrada {
    // The fields stand in the order of the enum in Movimentos_Do_Mes; Por_Grupo knows nothing of
    // their meaning and only compares them from first to last.
    QStringList chave;
    // The value carries a sign, so entries of one key can cancel out when they are summed.
    Decimal valor;
    // Empty except for kinds "10" and "99". The group takes the text of its first entry, which is
    // right because the kind is part of the key and so the same for the whole group.
    QString descricao;
};

// The entries' groups in the order of the keys' set (`menor`), each once
// with the first entry read of it and the sum of its values in the order
// read, as a map of the keys would hold them. Keys of ASCII fields alone,
// nearly all of them, are sorted as one text each of their fields folded
// as `menor` folds them, each field closed by a NUL that sorts before any
// character: the same order, compared at once instead of field by field.
template <typename Grupo>
void Por_Grupo(const std::vector<TEntrada>& entradas, const MenorChave& menor, Grupo&& grupo)
{
    // Positions are sorted instead of the entries, so the string lists and decimals stay where
    // they are and only integers move.
    std::vector<int> ordem(entradas.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = int(i);
    // The keys lie end to end in one buffer and `inicio` holds where each starts. Offsets are kept
    // rather than views because the buffer may move in memory while it grows.
    std::string textos;
    std::vector<size_t> inicio;
    // One place more than the entries, for the closing offset pushed after the loop.
    inicio.reserve(entradas.size() + 1);
    bool ascii = true;
    for (const TEntrada& e : entradas) {
        inicio.push_back(textos.size());
        for (const QString& campo : e.chave) {
            for (const QChar ch : campo) {
                char16_t u = ch.unicode();
                // A NUL inside a field would be mistaken for the end of the field, and the folding
                // below knows only A to Z. One such character in one key sends the whole sort to
                // `menor`: two ways of comparing mixed in one sort could contradict each other.
                if (u == 0 || u >= 0x80) {
                    ascii = false;
                    break;
                }
                // Capitals become small letters by adding 32, as 'A' (65) gives 'a' (97), and only
                // when the year's order ignores case.
                if (menor.semCaixa && u >= u'A' && u <= u'Z')
                    u = char16_t(u + 32);
                textos.push_back(char(u));
            }
            if (!ascii)
                break;
            // The closing NUL keeps the field borders. Without it {"1", "23"} and {"12", "3"}
            // would both read "123" and fall into one group; with it the first sorts before the
            // second, as "1" sorts before "12".
            textos.push_back('\0');
        }
        if (!ascii)
            break;
    }
    // With this last offset the length of entry i is inicio[i + 1] - inicio[i] for the final entry
    // too. After an early break the offsets are incomplete, which does no harm because `ascii` is
    // then false and `texto` is not called.
    inicio.push_back(textos.size());
    // The view points into `textos`, which must not change from here on.
    const auto texto = [&](int i) {
        return std::string_view(textos.data() + inicio[size_t(i)], inicio[size_t(i) + 1] - inicio[size_t(i)]);
    };
    const auto antes = [&](int a, int b) {
        return ascii ? texto(a) < texto(b) : menor(entradas[size_t(a)].chave, entradas[size_t(b)].chave);
    };
    // The sort has to be stable: equal keys stay in the order read, so the first position of a run
    // is the first entry read and the values are added in that order.
    std::stable_sort(ordem.begin(), ordem.end(), antes);
    for (size_t i = 0; i < ordem.size();) {
        Decimal soma;
        size_t j = i;
        // In sorted order a later key is either equal or greater, so "not before" means equal and
        // one comparison is enough. For keys a, a, b the run from 0 stops at 2, and the next run
        // starts there.
        for (; j < ordem.size() && (j == i || !antes(ordem[i], ordem[j])); ++j)
            soma += entradas[size_t(ordem[j])].valor;
        // The group is handed over even when its sum is zero; leaving it out is the caller's
        // decision. An empty list makes no call.
        grupo(entradas[size_t(ordem[i])], soma);
        i = j;
    }
}

// The movements' statement of the year's rules: `fonte` the source
// code of a detail's alias, `condicao` the year's own condition on them and
// `algum3237` whether the base has a '3237' allocation (without, the
// entries are not each looked up for one). The run and the ledger build it
// here alike.
QString Sql_Movimentos(const TRegras& regras, const TCamposSaldo& campos,
                       const std::function<QString(const QString& alias)>& fonte, const QString& condicao,
                       bool algum3237)
{
    // The two conditions do not cover everything. A transfer whose origin and destination are the
    // same account, or one that has a credit order, meets neither, so it can only get a kind from
    // the branches that test neither, or "99".
    const QString semTransf = QStringLiteral("E.NTRANSF IS NULL");
    const QString transf =
        QStringLiteral("(E.NTRANSF IS NOT NULL AND E.ORDCRE IS NULL AND T.CONTAORIGEM <> T.CONTADESTINO)");
    // `entreOrgaos` is put directly before the parenthesis, so a text that is not empty must bring
    // its own closing operator. The lookup through the payment order's allocations runs for every
    // entry, which is why it is added only when the base has such an allocation.
    const QString elo3237 =
        campos.entreOrgaos + QStringLiteral("(C.TRANSFENTIDADE IS NOT NULL OR D.BALCO LIKE '3237%'")
        + (algum3237 ? QStringLiteral(" OR EXISTS (SELECT 1 FROM SUBORD S "
                                      "JOIN DESPES P ON P.PKEMP = S.PKEMP JOIN DESDIS X ON X.FICHA = P.FICHA "
                                      "WHERE S.ORDPG = E.ORDPG AND X.BALCO LIKE '3237%'")
                           + TModuloGerador::SQL_Da_Base(QStringLiteral("S")) + QStringLiteral(")")
                     : QString())
        + QStringLiteral(")");
    // The first branch that holds wins, so the order is part of the rule. Money arriving by
    // transfer in an account of type 1 gives "07" if it comes from type 2, "18" if from type 0 and
    // "05" otherwise; with "05" placed first the other two would never be reached. An origin or
    // destination without a type counts as 1. The markers %S, %T, %L and %A are plain text swapped
    // below for the conditions and the account's type.
    const QString tipo =
        QStringLiteral(
            "CASE"
            " WHEN E.CREDIT > 0 AND %S AND %A <> 2 AND D.CODRE NOT LIKE '9%' AND D.EXTRA = 'N' THEN '01'"
            " WHEN E.CREDIT > 0 AND %S AND %A = 2 AND D.EXTRA = 'N' THEN '04'"
            " WHEN E.CREDIT > 0 AND %T AND %A <> 2 AND COALESCE(AO.TIPOCONTABANCARIA_MA, 1) = 2 THEN '07'"
            " WHEN E.CREDIT > 0 AND %T AND %A = 2 THEN '09'"
            " WHEN E.CREDIT > 0 AND %T AND COALESCE(AO.TIPOCONTABANCARIA_MA, 1) = 0 THEN '18'"
            " WHEN E.CREDIT > 0 AND %T THEN '05'"
            " WHEN (E.CREDIT > 0 OR E.DEBIT < 0) AND %L THEN '12'"
            " WHEN (E.CREDIT < 0 OR E.DEBIT > 0) AND %L THEN '13'"
            " WHEN E.CREDIT < 0 AND %S AND D.CODRE LIKE '9%' AND %A <> 2 AND D.EXTRA = 'N' THEN '02'"
            " WHEN E.CREDIT > 0 AND %S AND D.CODRE LIKE '9%' AND %A <> 2 AND D.EXTRA = 'N' THEN '16'"
            " WHEN E.CREDIT < 0 AND %S AND D.CODRE LIKE '9%' AND %A = 2 AND D.EXTRA = 'N' THEN '10'"
            " WHEN E.CREDIT < 0 AND %S AND D.CODRE NOT LIKE '1325%' AND D.CODRE NOT LIKE '1326%'"
            " AND D.CODRE NOT LIKE '1327%' AND D.CODRE NOT LIKE '1328%' AND D.EXTRA = 'N'"
            " AND R.FICHADEDUZ IS NULL THEN CASE WHEN DD.BALCO_KWIM LIKE '3114%' THEN '10' ELSE '03' END"
            " WHEN E.DEBIT > 0 AND %T AND %A <> 2 AND COALESCE(AD.TIPOCONTABANCARIA_MA, 1) = 2 THEN '09'"
            " WHEN E.DEBIT > 0 AND %T AND %A = 2 THEN '07'"
            " WHEN E.DEBIT > 0 AND %T AND COALESCE(AD.TIPOCONTABANCARIA_MA, 1) = 0 THEN '11'"
            " WHEN E.DEBIT > 0 AND %T THEN '06'"
            " WHEN E.DEBIT > 0 AND %S AND (E.CHEQN IS NULL OR E.CHEQN <> 'DESCON') THEN '08'"
            " WHEN E.CREDIT > 0 AND %A = 2 AND DD.BALCO_TCE LIKE '114%' AND DD.ISF = 'P' THEN '19'"
            " WHEN E.CREDIT < 0 AND %A = 2 AND DD.BALCO_TCE LIKE '114%' AND DD.ISF = 'P' THEN '20'"
            " ELSE '99' END")
            .replace(QStringLiteral("%S"), semTransf)
            .replace(QStringLiteral("%T"), transf)
            .replace(QStringLiteral("%L"), elo3237)
            .replace(QStringLiteral("%A"), Tipo_Conta("DC"));
    // Tells which end of the transfer is the other side. For a transfer from account 10 to account
    // 20, the debit entry of 10 points to the destination, 20, and the credit entry of 20 points
    // to the origin, 10.
    const QString outraSaida = QStringLiteral("COALESCE(E.DEBIT, 0) > 0");
    const QString outraConta = QStringLiteral("CASE WHEN %1 THEN T.CONTADESTINO ELSE T.CONTAORIGEM END").arg(outraSaida);
    // Must choose the same end as `outraConta`, since the two together find the other side's
    // detail.
    const QString outroDetalhe =
        QStringLiteral("CASE WHEN %1 THEN T.CONTADDESTINO ELSE T.CONTADORIGEM END").arg(outraSaida);
    // When the money goes out to an account of type 0, the other side's balance kind is decided
    // here from its detail: "3" for a code starting with 1113, "1" for the rest. In the other
    // cases the year's own expression decides, applied to OD and OC just as it is to DD and DC.
    const QString outroCec = QStringLiteral("CASE WHEN %1 AND COALESCE(OC.TIPOCONTABANCARIA_MA, 1) = 0 THEN "
                                            "CASE WHEN OD.BALCO_TCE LIKE '1113%' THEN '3' ELSE '1' END ELSE ")
                                 .arg(outraSaida)
                             + campos.saldoCec("OD", "OC", true, regras.previdencia) + QStringLiteral(" END");
    // Takes the dots out before cutting, so the eight characters are all digits of the code:
    // 1.3.2.1.01.0.1.01 becomes 1321010101 and then 13210101.
    const QString naturezaDe = QStringLiteral("SUBSTRING(REPLACE(%1.CODRE_ORIGEM, '.', '') FROM 1 FOR 8)");
    // DISTINCT folds rows the joins repeat, while REG, NLANC and VAREC in the list keep different
    // registrations and different receipts of one credit order apart. VALOR has no sign and the
    // direction is in TIPOMOV: a DEBIT of -30 comes as "1" with 30. The joins to DD and DC are
    // inner, so an entry whose account and detail are not registered is left out; receipt, credit
    // order and transfer are optional. The joined tables are tied to DD.DB, so rows of different
    // bases are not matched.
    return QStringLiteral("SELECT DISTINCT E.REG, E.HISTO, E.ORDPG, R.NLANC, R.VAREC, E.CONTA AS CONTAE, E.CONTAD, "
                       "E.DATA, CASE WHEN EXISTS (SELECT 1 FROM ORDCAI O WHERE O.REG = E.REG "
                       "AND O.FK_DESCON_DETALHE IS NULL) THEN 1 ELSE 0 END AS SEMDETALHE, "
                       "CASE WHEN E.DEBIT < 0 OR E.CREDIT > 0 THEN '1' ELSE '2' END AS TIPOMOV, "
                       "ABS(CASE WHEN COALESCE(E.DEBIT, 0) <> 0 THEN E.DEBIT ELSE E.CREDIT END) AS VALOR, ")
            + Codigo_Conta("DC") + QStringLiteral(" AS CONTA, ") + fonte(QStringLiteral("DD"))
            + QStringLiteral(" AS FONTE, COALESCE(DD.FONRO, '0') AS FONRO, ") + campos.saldoCec("DD", "DC", true, regras.previdencia)
            + QStringLiteral(" AS SALDOCEC, CASE WHEN ") + transf + QStringLiteral(" THEN ") + Codigo_Conta("OC")
            + QStringLiteral(" END AS OUTRACONTA, CASE WHEN ") + transf + QStringLiteral(" THEN ")
            + fonte(QStringLiteral("OD")) + QStringLiteral(" END AS FONTEOUTRACONTA, CASE WHEN ")
            + transf + QStringLiteral(" THEN ") + outroCec
            + QStringLiteral(" END AS CECOUTRACONTA, "
                             "CASE WHEN D.CODRE LIKE '9%' THEN SUBSTRING(D.CODRE FROM 1 FOR 2) END AS IDENT, "
                             "CASE WHEN R.FICHADEDUZ IS NOT NULL THEN ")
            + naturezaDe.arg(QStringLiteral("RTZ")) + QStringLiteral(" ELSE ") + naturezaDe.arg(QStringLiteral("RT"))
            + QStringLiteral(" END AS NATUREZA, ") + tipo
            + QStringLiteral(" AS TIPO FROM LIVRO_CAIXA(:SINI, :FIM) E "
                             "JOIN DESCON_DETALHE DD ON DD.CONTA = E.CONTA AND DD.CONTAD = E.CONTAD")
            + TModuloGerador::SQL_Da_Base(QStringLiteral("DD"))
            + QStringLiteral(" JOIN DESCON DC ON DC.CONTA = E.CONTA AND DC.DB = DD.DB LEFT JOIN RECEIT R ON ")
            + TModuloGerador::SQL_Igual_Chave(QStringLiteral("R.ORDCRE"), QStringLiteral("E.ORDCRE"))
            + QStringLiteral(" AND R.CONTA = E.CONTA AND R.CONTAD = E.CONTAD AND R.DB = DD.DB"
                             " LEFT JOIN RECDIS D ON D.FICHA = R.FICHA AND D.DB = DD.DB"
                             " LEFT JOIN RECDIS DZ ON DZ.FICHA = R.FICHADEDUZ AND DZ.DB = DD.DB"
                             " LEFT JOIN RECTAB RT ON RT.PK_RECTAB = D.FK_RECTAB AND RT.DB = DD.DB"
                             " LEFT JOIN RECTAB RTZ ON RTZ.PK_RECTAB = DZ.FK_RECTAB AND RTZ.DB = DD.DB"
                             " LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = E.NTRANSF AND T.DB = DD.DB"
                             " LEFT JOIN ORDCRE C ON C.ORDCRE = E.ORDCRE AND C.CONTA = E.CONTA AND C.CONTAD = E.CONTAD"
                             " AND C.DB = DD.DB"
                             " LEFT JOIN DESCON AO ON AO.CONTA = T.CONTAORIGEM AND AO.DB = DD.DB"
                             " LEFT JOIN DESCON AD ON AD.CONTA = T.CONTADESTINO AND AD.DB = DD.DB")
            + (campos.entreOrgaos.isEmpty()
                   ? QString()
                   : QStringLiteral(" LEFT JOIN TABEMPRESA TE ON TE.EMPRESA = DC.EMPRESA AND TE.DB = DD.DB"))
            + QStringLiteral(" LEFT JOIN DESCON OC ON OC.CONTA = ")
            + outraConta + QStringLiteral(" AND OC.DB = DD.DB LEFT JOIN DESCON_DETALHE OD ON OD.CONTA = ") + outraConta
            + QStringLiteral(" AND OD.CONTAD = ") + outroDetalhe
            + QStringLiteral(" AND OD.DB = DD.DB"
                             " WHERE (COALESCE(E.DEBIT, 0) <> 0 OR COALESCE(E.CREDIT, 0) <> 0) "
                             "AND DC.EMPRESA = :EMPRESA AND ")
            + Tipo_Conta("DC") + QStringLiteral(" <> 0 AND CAST(DC.DTLAN AS DATE) <= :FIM") + Abertas(regras, "DC", "DD")
            + TModuloGerador::SQL_Da_Base(QStringLiteral("E"))
            + condicao;
}

} // namespace ContasBancarias_

// A year's own rule replaces both default conditions, the account's and the detail's, not just
// one. The callers append the text straight after another condition, so it has to begin with its
// own " AND". Balances and movements both use it, which keeps them on the same accounts.
QString Abertas(const TRegras& regras, const char* c, const char* d)
{
    return regras.abertas ? regras.abertas(c, d) : Nao_Encerrada(c) + Nao_Encerrada(d);
}

// Describes the rules a year has chosen beside their defaults, without opening a query. A new
// field in TRegras, TCamposSaldo or TRegrasContas appears in this list only if it is added here by
// hand.
std::vector<TRegraLida> Regras_CTB(const TRegras& regras, const TCamposSaldo& campos, const TRegrasContas& contas)
{
    // The three labels tell which structure a rule belongs to.
    const QString p = QStringLiteral("arquivos/AM/CTB/ContasSeteFontes.h TRegras");
    const QString c = QStringLiteral("arquivos/AM/CTB/ContasSeteFontes.h TCamposSaldo");
    using TCondicao = QString (*)(const TModuloGerador&);
    using TAbertas = QString (*)(const char*, const char*);
    using TAgencia = QString (*)();
    const QString k = QStringLiteral("arquivos/AM/CTB/ContasSeteFontes.h TRegrasContas");
    // The movements' statement as a base with a '3237' allocation runs it,
    // the sources' code and a year's own condition left to the run's module.
    const QString movimentos = ContasBancarias_::Sql_Movimentos(
        regras, campos, [](const QString&) { return QString(); },
        regras.condicaoMovimentos ? QStringLiteral(" AND ") + kRegraPropria : QString(), true);
    // `entreOrgaos` is a piece of SQL and not a plain value, so it is listed in quotes together
    // with the statement it goes into; when it is empty there is no statement to show. The
    // function pointers are compared with the default given next to them, whose name is passed as
    // text.
    return {Regra_Valor(p, "previdencia", regras.previdencia),
            Regra_Valor(p, "codigosCO", regras.codigosCO.join(QStringLiteral(", "))),
            Regra_Escolha(p, "condicaoMovimentos", regras.condicaoMovimentos, TCondicao(nullptr), "nullptr"),
            Regra_Valor(p, "semCaixa", regras.semCaixa),
            Regra_Escolha(p, "abertas", regras.abertas, TAbertas(nullptr), "nullptr"),
            Regra_Escolha(c, "saldoCec", campos.saldoCec, TSaldoCec(&Saldo_CEC), "&Saldo_CEC"),
            TRegraLida{c, QStringLiteral("entreOrgaos"), QLatin1Char('"') + campos.entreOrgaos + QLatin1Char('"'),
                       TTipoRegra::Consulta, campos.entreOrgaos.isEmpty() ? QString() : movimentos},
            Regra_Escolha(k, "digito", contas.digito, TDigito(&Segunda_Parte), "&Segunda_Parte"),
            Regra_Escolha(k, "agencia", contas.agencia, TAgencia(nullptr), "nullptr"),
            Regra_Valor(k, "agentesBancarios", contas.agentesBancarios),
            Regra_Valor(k, "detalhesNoFim", contas.detalhesNoFim)};
}

// Sums the opening and final balances per account, source and balance kind. The inner SELECT gives
// a row for each detail with what came before the month and what the month moved; the outer one
// adds them up, so an opening of 100 and a month of -30 give a final 70.
Saldos Saldos_Do_Mes(TModuloGerador& dm, const Periodo& p, const TRegras& regras, const TCamposSaldo& campos)
{
    // The map takes the year's key order, which Gravar_Contas_E_Saldos later gets back through
    // key_comp to match the movements.
    Saldos saldos(Ordem_Das_Chaves(regras));
    // A text with a gap for the date condition. It is filled with "< :SINI" for the opening and
    // "BETWEEN :SINI AND :FIM" for the month, which do not overlap: an entry dated on :SINI counts
    // in the month alone.
    const QString somaCaixa = Soma_Caixa();
    // The final balance is the opening plus the month: the detail's entries
    // are read once, by its day index, not twice.
    dm.Abrir_Consulta(QStringLiteral("SELECT CODCTB, FONTE, SALDOCEC, SUM(INICIAL) AS INICIAL, "
                                     "SUM(INICIAL) + SUM(MES) AS FINAL FROM (SELECT ")
                          + Codigo_Conta("dc") + QStringLiteral(" AS CODCTB, ")
                          + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false) + QStringLiteral(" AS FONTE, ")
                          + campos.saldoCec("dd", "dc", false, regras.previdencia) + QStringLiteral(" AS SALDOCEC, ")
                          + somaCaixa.arg(QStringLiteral("< :SINI")) + QStringLiteral(" AS INICIAL, ")
                          + somaCaixa.arg(QStringLiteral("BETWEEN :SINI AND :FIM"))
                          + QStringLiteral(" AS MES FROM DESCON_DETALHE dd "
                                           "JOIN DESCON dc ON dc.CONTA = dd.CONTA AND dc.DB = dd.DB "
                                           "WHERE dc.EMPRESA = :EMPRESA AND ")
                          + Tipo_Conta("dc") + QStringLiteral(" <> 0 ")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("dd"))
                          + QStringLiteral(" AND CAST(dc.DTLAN AS DATE) <= :FIM") + Abertas(regras, "dc", "dd")
                          + QStringLiteral(") GROUP BY 1, 2, 3"),
                      dm.CdsAux1, p.valores({"EMPRESA", "MES", "ANO", "SINI", "FIM"}));
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux1.RecordCount(), false);
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        const QString cec = texto(dm.CdsAux1, "SALDOCEC");
        // Kind "4" is one balance per account whatever the source, so its source is blanked in the
        // key. Rows of 100 and 50 from two sources end as a single balance of 150.
        const bool quatro = cec == QLatin1String("4");
        const QString fonte = texto(dm.CdsAux1, "FONTE");
        // The first access creates the balance. The values are added and not assigned because
        // several rows can reach one key, through kind "4" or through an order that ignores case.
        Saldo& s = saldos[{texto(dm.CdsAux1, "CODCTB"), quatro ? QString() : fonte, cec}];
        s.inicial += dinheiro(dm.CdsAux1, "INICIAL");
        s.final_ += dinheiro(dm.CdsAux1, "FINAL");
        // Once set, the mark stays for the whole balance. Kind "4" is exempt, as its blank source
        // is intended and must not raise the warning of record 20.
        s.semFonte = s.semFonte || (!quatro && fonte.isEmpty());
        passo(dm);
    }
    return saldos;
}

// Adds the month's movements and revenues to the caller's sets, which are not emptied here.
// `numero` is the last number used and goes on from the value received, so sets filled by more
// than one call need the same counter: a repeated number would mix up the revenues of two
// movements. The entries are grouped twice, first finely with receipt and payment order, then into
// the movements as reported.
void Movimentos_Do_Mes(TModuloGerador& dm, const Periodo& p, Movimentos& movimentos, Receitas& receitas, int& numero,
                       const TRegras& regras, const TCamposSaldo& campos)
{
    // The same dataset serves the small probe and then the large statement, so the probe's answer
    // is copied to a variable and the dataset closed in between.
    TClientDataSet& cds = dm.CdsAux2;
    // A payment reaches a '3237' allocation only where the base has one.
    dm.Abrir_Medida(cds, QStringLiteral("SELECT FIRST 1 1 AS ACHOU FROM DESDIS X WHERE X.BALCO LIKE '3237%'"), {});
    // No row at all, that is Eof right after opening, means the base has no such allocation.
    const bool algum3237 = !cds.Eof();
    cds.Close();
    // The source's code comes from the same call, with the same argument, as in Saldos_Do_Mes. If
    // the two differed, the movements would no longer match the source in their balance's key.
    dm.Abrir_Consulta(
        ContasBancarias_::Sql_Movimentos(
            regras, campos, [&dm](const QString& alias) { return dm.SQL_Fonte_Recurso(alias, false); },
            regras.condicaoMovimentos ? regras.condicaoMovimentos(dm) : QString(), algum3237),
        cds, p.valores({"EMPRESA", "MES", "ANO", "SINI", "FIM"}));

    // The entries grouped by what they report, with the revenue entry and
    // the payment order as part of the group: the cash book the base keeps
    // has no entry number to group by, and a receipt and its reversal fold
    // to a zero group, which leaves no record 22 of 0,00 under a movement.
    enum { gConta, gFonte, gTipoMov, gTipo, gCec, gOutra, gFonteOutra, gCecOutra, gIdent, gNatureza, gCodco, gNlanc,
           gOrdpg };
    // The same order as the balances' map, so two keys equal there are equal in the grouping too.
    const MenorChave menor = Ordem_Das_Chaves(regras);
    std::vector<ContasBancarias_::TEntrada> entradas;
    // A count below zero is taken as zero, because cast to size_t it would ask for an enormous
    // reservation.
    entradas.reserve(size_t(std::max(cds.RecordCount(), 0)));
    const QStringList& cos = regras.codigosCO;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    // The columns found once: every entry reads them all.
    const auto coluna = [&cds](const char* nome) -> TField& { return cds.FieldByName(QLatin1StringView(nome)); };
    TField &cTipo = coluna("TIPO"), &cFonro = coluna("FONRO"), &cSemDetalhe = coluna("SEMDETALHE"),
           &cConta = coluna("CONTA"), &cFonte = coluna("FONTE"), &cTipoMov = coluna("TIPOMOV"),
           &cCec = coluna("SALDOCEC"), &cOutra = coluna("OUTRACONTA"), &cFonteOutra = coluna("FONTEOUTRACONTA"),
           &cCecOutra = coluna("CECOUTRACONTA"), &cIdent = coluna("IDENT"), &cNatureza = coluna("NATUREZA"),
           &cNlanc = coluna("NLANC"), &cOrdpg = coluna("ORDPG");
    // Trimmed so that values padded with blanks give the same key, and a column of blanks counts
    // as empty.
    const auto t = [](TField& f) { return f.AsString().trimmed(); };
    for (; !cds.Eof(); cds.Next()) {
        const QString codigo = t(cTipo);
        const QString fonro = t(cFonro);
        // The balances sum the entries by their detail's key; the cash book
        // finds the detail by account and number.
        if (cSemDetalhe.AsInteger() == 1)
            dm.Gravar_Log({QStringLiteral("(21) DETALHAMENTO DA CONTA NO LIVRO CAIXA"),
                           QStringLiteral("NÃO INFORMADO. ORDCAI REG: ") + texto(cds, "REG")
                               + QStringLiteral(", CONTA: ") + texto(cds, "CONTAE")
                               + QStringLiteral(", CONTA DETALHE: ") + texto(cds, "CONTAD")
                               + QStringLiteral(", DATA: ") + data(cds, "DATA")
                               + QStringLiteral(". O LANÇAMENTO ENTRA NA MOVIMENTAÇÃO (21), MAS NÃO NOS SALDOS (20) "
                                                "DA CONTA."),
                           QStringLiteral("ALTERE E SALVE NO MÓDULO CONTAS O DOCUMENTO DO LANÇAMENTO (ORDEM DE "
                                          "CRÉDITO, TRANSFERÊNCIA OU ORDEM DE PAGAMENTO), PARA QUE O LIVRO CAIXA "
                                          "GRAVE O DETALHAMENTO DA CONTA."),
                           true});
        // The order must be that of the enum above, since the grouping reads the fields back by
        // those positions. A FONRO outside the year's list becomes "0", so details that differ
        // only in such a code fall into one revenue.
        QStringList chave{t(cConta),
                          t(cFonte),
                          t(cTipoMov),
                          codigo,
                          t(cCec),
                          t(cOutra),
                          t(cFonteOutra),
                          t(cCecOutra),
                          t(cIdent),
                          t(cNatureza),
                          cos.contains(fonro) ? fonro : QStringLiteral("0"),
                          t(cNlanc),
                          t(cOrdpg)};
        Decimal v = Valor_Do_Tipo(cds, codigo);
        // The key and the value are moved in, so neither may be used after this. `codigo` is a
        // string of its own and can still be read for the description.
        entradas.push_back({std::move(chave), std::move(v),
                            codigo == QLatin1String("10") || codigo == QLatin1String("99")
                                ? QStringLiteral("Outras movimentações")
                                : QString()});
        passo(dm);
    }
    // Everything needed is already copied into `entradas`, so the dataset is released before the
    // grouping.
    cds.Close();

    // The groups arrive in key order, and so the movements' numbers follow that order and not the
    // order of the cash book.
    ContasBancarias_::Por_Grupo(entradas, menor, [&](const ContasBancarias_::TEntrada& e, const Decimal& soma) {
        const QStringList& g = e.chave;
        // Entries of 100 and -100 with the same full key end here: they use up no number and leave
        // neither movement nor revenue.
        if (soma.isZero())
            return;
        const QString& codigo = g[gTipo];
        const QString& cec = g[gCec];
        // A withdrawal, "11", loses the other account and its balance kind already in the key, so
        // withdrawals that differ only in these are merged into one movement. The other side's
        // source stays in the key.
        const bool saque = codigo == QLatin1String("11");
        // Kind "4" is one movement whatever the source, merged before it is
        // numbered so that the numbers follow on; each source keeps its 22.
        const QStringList chave{g[gConta],
                                cec == QLatin1String("4") ? QString() : g[gFonte],
                                g[gTipoMov],
                                codigo,
                                cec,
                                saque ? QString() : g[gOutra],
                                g[gFonteOutra],
                                saque ? QString() : g[gCecOutra],
                                QString()};
        // This key leaves out the deduction, the nature, the FONRO code, the receipt and the
        // payment order, so several groups can reach the same movement.
        Movimento& m = movimentos[chave];
        // An empty number marks a movement just created. If `numero` is 7, the first group gives
        // it "8", and later groups of the same key add to "8" without taking another.
        if (m.codReduzido.isEmpty()) {
            m.codReduzido = QString::number(++numero);
            m.descricao = e.descricao;
        }
        // Groups that are not zero can still cancel here: 100 of one receipt and -100 of another
        // leave a movement of zero, which keeps its number but is skipped on writing together with
        // its revenues.
        m.valor += soma;
        m.semFonte = m.semFonte || (cec != QLatin1String("4") && g[gFonte].isEmpty());
        // The revenues use the movement's number as the first field of their key, their only link
        // to it, so the number has to be given before this point.
        if (Eh_Receita(codigo)) {
            // Kinds "02" and "16" are deductions, flagged "1" and carrying the first two digits of
            // the revenue's code, such as "95"; other revenues are flagged "2" with that field
            // empty. The source here is the group's own, even where kind "4" blanked it in the
            // movement.
            const bool deducao = codigo == QLatin1String("02") || codigo == QLatin1String("16");
            receitas[{m.codReduzido, deducao ? QStringLiteral("1") : QStringLiteral("2"),
                      deducao ? g[gIdent] : QString(), g[gNatureza], g[gFonte], g[gCodco], cec}] += soma;
        }
    });
}

// The account of CdsAux's current row as record 10 writes it, its checks
// logged as it is read.
Conta10 conta10(TModuloGerador& dm, bool partesSeparadas, TDigito digito)
{
    const QString codigo = texto(dm.CdsAux, "CODCTB");
    const int tipo = dm.CdsAux.FieldByName(QStringLiteral("TIPO")).AsInteger();
    // Type 3 goes out under bank "900" whatever bank the row holds.
    const QString banco = tipo == 3 ? QStringLiteral("900") : texto(dm.CdsAux, "BANCO");
    const QString contac = texto(dm.CdsAux, "CONTAC");
    const PartesConta partes = Partes_Da_Conta(dm.CdsAux, partesSeparadas, digito);
    const QString& agencia = partes.agencia;
    const QString& agenciaDV = partes.agenciaDV;
    const QString& conta = partes.conta;
    const QString& contaDV = partes.contaDV;
    // Filled to two digits, 2 becomes "02"; the comparisons below and the field of record 10 rely
    // on this form.
    const QString tipoTexto = Completa_Zeros(QString::number(tipo), 2);
    // Only an investment account, "02", of an entity of type 8 has a sequence: the last two
    // characters of its code, "67" for a code ending in 4567.
    const QString seqAplicacao
        = dm.CdsAux.FieldByName(QStringLiteral("TIPOEMPRESA")).AsInteger() == 8 && tipoTexto == QLatin1String("02")
              ? codigo.right(2)
              : QString();
    // Cut to the width of the field in record 10, so the check below sees the name as it will be
    // written.
    const QString nome = dm.CdsAux.FieldByName(QStringLiteral("NOME_COMPLETO")).AsString().left(50);
    // Decided by the agreement's own number alone: a court number without it still gives "2".
    QString convenio = texto(dm.CdsAux, "NUMCONV").isEmpty() ? QStringLiteral("2") : QStringLiteral("1");
    // A court number of blanks is none: the agreement's own number goes.
    QString nroConvenio = texto(dm.CdsAux, "NUMCONV_PADRAOTCE");
    if (nroConvenio.isEmpty())
        nroConvenio = texto(dm.CdsAux, "NUMCONV");
    QString dtConvenio = data(dm.CdsAux, "DTASSI");
    // Type "03" is written without an agreement even if one is registered. Flag, number and date
    // are reset together so that the line does not contradict itself.
    if (tipoTexto == QLatin1String("03")) {
        convenio = QStringLiteral("2");
        nroConvenio.clear();
        dtConvenio.clear();
    }
    // The result is not looked at: the account is returned whatever the check reports.
    Verificar_Conta10(dm, contac, banco, partes, nome);
    // registro10 reads these twelve fields by position, so a change of order here has to be made
    // there too.
    return Conta10{{codigo, banco, agencia, agenciaDV, conta, contaDV, tipoTexto, seqAplicacao, nome, convenio,
                    nroConvenio, dtConvenio}};
}

// The accounts' table keeps one character of each check digit and twelve
// of the account, cut before its digits are taken.
void registro10(TModuloGerador& dm, const Conta10& c)
{
    // Positions as conta10 returns them: f[0] the code, f[1] the bank, f[2] to f[5] agency and
    // account with their digits, f[6] the type, f[7] the sequence, f[8] the name, f[9] to f[11]
    // the agreement.
    const QStringList& f = c.campos;
    // The account is cut to twelve characters with its punctuation still in, and the other
    // characters are removed afterwards: "12.345.678-901" becomes "12.345.678-9" and is written as
    // 123456789. Doing it the other way round would give a different number.
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10")) + Formata_Campo(QStringLiteral("ST"), 20, f[0])
            + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom) + Formata_Campo(QStringLiteral("TF"), 3, f[1])
            + Formata_Campo(QStringLiteral("ST"), 6, f[2]) + Formata_Campo(QStringLiteral("ST"), 2, f[3].left(1))
            + Formata_Campo(QStringLiteral("ST"), 12, Somente_Numeros(f[4].left(12)))
            + Formata_Campo(QStringLiteral("ST"), 2, f[5].left(1)) + Formata_Campo(QStringLiteral("TF"), 2, f[6])
            + Formata_Campo(QStringLiteral("ST"), 2, f[7]) + Formata_Campo(QStringLiteral("ST"), 50, f[8])
            + Formata_Campo(QStringLiteral("TF"), 1, f[9]) + Formata_Campo(QStringLiteral("ST"), 30, f[10])
            + Formata_Campo(QStringLiteral("DS"), 8, f[11]),
        true);
}

// A balance: CodCtb, CodFontRecursos, saldoCEC.
void registro20(TModuloGerador& dm, const QStringList& s, const Saldo& saldo)
{
    // A warning only; the balance is written with its source blank.
    if (saldo.semFonte)
        FonteDetalhe::Avisar_Em_Branco(dm, QStringLiteral("20"), s[sConta]);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 20, s[sConta])
                        + Formata_Campo(QStringLiteral("ST"), 7, s[sFonte])
                        + Formata_Campo(QStringLiteral("ST"), 1, s[sCec])
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(saldo.inicial))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(saldo.final_)),
                    true);
}

// A transfer from the cash book has no account on the other side.
void registro21(TModuloGerador& dm, const QStringList& m, const Movimento& mov)
{
    // For kind "18" the account and its balance kind are blanked on writing and not in the key.
    // Transfers from two such accounts therefore stay two movements with their own numbers, unlike
    // kind "11", which Movimentos_Do_Mes has already merged.
    const bool daCaixa = m[mTipoES] == QLatin1String("18");
    if (mov.semFonte)
        FonteDetalhe::Avisar_Em_Branco(dm, QStringLiteral("21"), m[mConta]);
    // The last field, mIdentFR, comes out blank for movements built by Movimentos_Do_Mes, which
    // puts an empty text there.
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21"))
            + Formata_Campo(QStringLiteral("ST"), 20, m[mConta]) + Formata_Campo(QStringLiteral("SF"), 7, m[mFonte])
            + Formata_Campo(QStringLiteral("ST"), 15, mov.codReduzido)
            + Formata_Campo(QStringLiteral("TF"), 1, m[mTipoMov]) + Formata_Campo(QStringLiteral("TF"), 2, m[mTipoES])
            + Formata_Campo(QStringLiteral("ST"), 50, mov.descricao) + Formata_Campo(QStringLiteral("ST"), 1, m[mCec])
            + Formata_Campo(QStringLiteral("VL"), 14, valor(mov.valor))
            + Formata_Campo(QStringLiteral("ST"), 20, daCaixa ? QString() : m[mContaTransf])
            + Formata_Campo(QStringLiteral("ST"), 7, m[mFonteTransf])
            + Formata_Campo(QStringLiteral("ST"), 1, daCaixa ? QString() : m[mCecTransf])
            + Formata_Campo(QStringLiteral("ST"), 7, m[mIdentFR]),
        true);
}

// `r` is the revenue's key as Movimentos_Do_Mes builds it: the movement's number, the deduction
// flag, its identifier, the nature, the source, the FONRO code and the balance kind. The positions
// have to change in both places together.
void registro22(TModuloGerador& dm, const QStringList& r, const Decimal& soma)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("22"))
                        + Formata_Campo(QStringLiteral("ST"), 15, r[0]) + Formata_Campo(QStringLiteral("IN"), 1, r[1])
                        + Formata_Campo(QStringLiteral("ST"), 2, r[2]) + Formata_Campo(QStringLiteral("ST"), 8, r[3])
                        + Formata_Campo(QStringLiteral("ST"), 7, r[4]) + Formata_Campo(QStringLiteral("IN"), 4, r[5])
                        + Formata_Campo(QStringLiteral("ST"), 1, r[6])
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(soma)),
                    true);
}

// The collecting agent's account `conta`: the current row of `cds`.
void registro30(TModuloGerador& dm, TClientDataSet& cds, const QString& conta)
{
    // Reduced to digits so that a mask does not use up the field's fourteen characters. An account
    // without an agency row gives an empty text here.
    const QString cnpj = Somente_Numeros(texto(cds, "CNPJ"));
    // The omission is logged with the account to correct, and the line still goes out so that its
    // balances are not lost.
    if (cnpj.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) CNPJ DO AGENTE ARRECADADOR"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("Informe o CNPJ da agencia na manutenção da conta bancaria:  ") + conta, false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 15, conta) + Formata_Campo(QStringLiteral("ST"), 14, cnpj)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dinheiro(cds, "INICIAL")))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dinheiro(cds, "FINAL"))),
                    true);
}

// A source of the agent's account: the current row of `cds`.
void registro31(TModuloGerador& dm, TClientDataSet& cds, const QString& conta)
{
    const QString fonte = texto(cds, "FONTE");
    // An empty source means that all three parts joined in the query were blank; it is logged and
    // the line is written all the same.
    if (fonte.isEmpty())
        dm.Gravar_Log({QStringLiteral("(31) FONTE DE RECURSOS"), QStringLiteral("NÃO INFORMADO."), QString(), false});
    // The four values go as opening, credits, debits and final. They are read by name, so the
    // order of the query's columns does not matter.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("31"))
                        + Formata_Campo(QStringLiteral("ST"), 15, conta) + Formata_Campo(QStringLiteral("ST"), 7, fonte)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dinheiro(cds, "INICIAL")))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dinheiro(cds, "CREDI")))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dinheiro(cds, "DEBIT")))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dinheiro(cds, "FINAL"))),
                    true);
}

// Returns the accounts registered between :INI and :FIM, in the order of their number. The rows
// are copied out, so CdsAux is free for other queries when this returns.
std::vector<Conta10> Contas_Abertas(TModuloGerador& dm, const Periodo& p, const TRegrasContas& regras)
{
    std::vector<Conta10> contas;
    // Found once before the loop and used for every account of the selection.
    const bool partesSeparadas = Partes_Separadas();
    // Agreement and entity are joined with LEFT JOIN, so an account without them still gets its
    // record 10. A year's own `agencia` replaces the whole join of the agency: it must provide the
    // alias `ag` with DVAGENCIA and end in a blank, because the next LEFT JOIN follows directly.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + Codigo_Conta("dc")
                          + QStringLiteral(" AS CODCTB, dc.CONTA, dc.BANCO, dc.AGENCIA, dc.CONTAC, dc.AGENCIA_XML, "
                                           "dc.DVAGENCIA_XML, dc.CONTA_XML, dc.DV_CONTA_XML, ")
                          + Tipo_Conta("dc")
                          + QStringLiteral(" AS TIPO, dc.NOME_COMPLETO, ag.DVAGENCIA, cv.NUMCONV, cv.NUMCONV_PADRAOTCE, "
                                           "cv.DTASSI, emp.TIPO AS TIPOEMPRESA "
                                           "FROM DESCON dc ")
                          + (regras.agencia ? regras.agencia() : Agencia_Da_Conta())
                          + QStringLiteral("LEFT JOIN CADCONV cv ON cv.CONTA = dc.CONTA AND cv.DB = dc.DB "
                                           "AND cv.TIPO BETWEEN 4 AND 7 "
                                           "LEFT JOIN TABEMPRESA emp ON emp.EMPRESA = dc.EMPRESA AND emp.DB = dc.DB "
                                           "WHERE dc.EMPRESA = :EMPRESA AND ")
                          + Tipo_Conta("dc") + QStringLiteral(" <> 0 AND CAST(dc.DTLAN AS DATE) BETWEEN :INI AND :FIM")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("dc")) + QStringLiteral(" ORDER BY dc.CONTA"),
                      dm.CdsAux, p.valores({"EMPRESA", "INI", "FIM"}));
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        contas.push_back(conta10(dm, partesSeparadas, regras.digito));
        // conta10 reads the row and does not move on, so this step is what brings the loop to its
        // end.
        dm.Proximo_Registro();
    }
    return contas;
}

// Writes from memory alone. The order of the lines is the sets' order: all accounts first, then
// each balance followed by its movements, and each revenue movement followed by its revenues.
void Gravar_Contas_E_Saldos(TModuloGerador& dm, const std::vector<Conta10>& contas, const Saldos& saldos,
                            const Movimentos& movimentos, const Receitas& receitas)
{
    // A movement goes under the balance of its account as the sets compare it.
    const MenorChave chaves = saldos.key_comp();
    for (const Conta10& c : contas) {
        registro10(dm, c);
        ++dm.Contador;
    }
    // A movement is reached only through a balance equal in account, source and balance kind, so
    // these three fields must be formed alike in both keys, including the source left blank for
    // kind "4".
    for (const auto& [s, saldo] : saldos) {
        registro20(dm, s, saldo);
        ++dm.Contador;
        for (const auto& [m, mov] : movimentos) {
            // The comparison goes through the set's own order and not ==, so fields that differ
            // only in case still match when the year ignores case. Movements that cancelled to
            // zero are dropped here, before any revenue is written.
            if (chaves.compara(m[mConta], s[sConta]) != 0 || chaves.compara(m[mFonte], s[sFonte]) != 0
                || chaves.compara(m[mCec], s[sCec]) != 0 || mov.valor.isZero())
                continue;
            registro21(dm, m, mov);
            ++dm.Contador;
            if (!Eh_Receita(m[mTipoES]))
                continue;
            // The whole set is walked because its order is that of texts, where "10" may stand
            // before "2". The number is compared exactly, being made of digits alone.
            for (const auto& [r, soma] : receitas) {
                if (r[0] != mov.codReduzido)
                    continue;
                registro22(dm, r, soma);
                ++dm.Contador;
            }
        }
    }
}

// Writes the accounts of collecting agents, record 30, and their sources, record 31, from two
// queries that share one selection of details: those with code 111113000 and at least one entry
// between :INI and :FIM. An account without movement in that period appears in neither.
void Gravar_Agentes(TModuloGerador& dm, const Periodo& p, const TRegrasContas& regras)
{
    // Restricts the selection to bank accounts when the year asks for it; an empty text adds no
    // condition.
    const QString condicao = regras.agentesBancarios ? Conta_Bancaria("dc") : QString();
    const bool detalhesNoFim = regras.detalhesNoFim;
    const QString somaCaixa = Soma_Caixa();
    // FROM and WHERE for both queries, so they cannot drift apart. %1 is the place for an extra
    // join: record 30 puts the agency there, record 31 leaves it empty.
    const QString detalhes =
        QStringLiteral(" FROM DESCON_DETALHE dd JOIN DESCON dc ON dc.CONTA = dd.CONTA AND dc.DB = dd.DB %1"
                       "WHERE dc.EMPRESA = :EMPRESA")
        + condicao
        + QStringLiteral(" AND dd.BALCO_TCE = '111113000' AND EXISTS (SELECT 1 FROM ORDCAI m "
                         "WHERE m.FK_DESCON_DETALHE = dd.PK_DESCON_DETALHE AND m.DTLAN BETWEEN :INI AND :FIM")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("m")) + QStringLiteral(")")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("dd"));
    // The movement of the period as credits less debits; record 31 derives its two separate
    // columns from this text.
    const QString doMes = somaCaixa.arg(QStringLiteral("BETWEEN :INI AND :FIM"));
    // Has to match, character by character, the expression inside what Soma_Caixa returns. The
    // credit and debit columns come from replacing it; if the wording changed there, the
    // replacement would find nothing and both columns would hold the net value.
    const QString liquido = QStringLiteral("COALESCE(o.CREDI, 0) - COALESCE(o.DEBIT, 0)");
    const TModuloGerador::TValores valores = p.valores({"EMPRESA", "INI", "SINI", "FIM"});
    // One record 30 per agency and account, its details summed: a line per
    // detail would repeat the account's key, and details read as distinct
    // balances would count two of equal balances once. An account without
    // its agency's row is written with the CNPJ's error, not lost.
    dm.Abrir_Consulta(QStringLiteral("SELECT CNPJ, CODCTB, SUM(INICIAL) AS INICIAL, SUM(FINAL) AS FINAL FROM (SELECT ")
                          + QStringLiteral("ag.CNPJ, ")
                          + Codigo_Conta("dc") + QStringLiteral(" AS CODCTB, ")
                          + somaCaixa.arg(QStringLiteral("< :SINI")) + QStringLiteral(" AS INICIAL, ")
                          + somaCaixa.arg(QStringLiteral("<= :FIM")) + QStringLiteral(" AS FINAL")
                          + detalhes.arg(QStringLiteral("LEFT JOIN AGENCIA ag ON ag.PK_AGENCIA = dc.FK_AGENCIA "
                                                        "AND ag.DB = dc.DB "))
                          + QStringLiteral(") GROUP BY 1, 2 ORDER BY 2"),
                      dm.CdsAux3, valores);
    // Record 31's opening stops before the balances' start, as record 30's:
    // an entry of that day counted there too would count twice.
    dm.Abrir_Consulta(QStringLiteral("SELECT * FROM (SELECT ") + Codigo_Conta("dc")
                          + QStringLiteral(" AS CODCTB, COALESCE(dd.FONINDUSO, '') || COALESCE(dd.FONGRUPO, '') || "
                                           "COALESCE(dd.FONCODIGO, '') AS FONTE, dd.CONTAD, ")
                          + somaCaixa.arg(QStringLiteral("< :SINI")) + QStringLiteral(" AS INICIAL, ")
                          + somaCaixa.arg(QStringLiteral("<= :FIM")) + QStringLiteral(" AS FINAL, ")
                          + QString(doMes).replace(liquido, QStringLiteral("COALESCE(o.CREDI, 0)"))
                          + QStringLiteral(" AS CREDI, ")
                          + QString(doMes).replace(liquido, QStringLiteral("COALESCE(o.DEBIT, 0)"))
                          + QStringLiteral(" AS DEBIT") + detalhes.arg(QString())
                          + QStringLiteral(") WHERE CAST(CREDI AS NUMERIC(14,2)) <> 0 "
                                           "OR CAST(DEBIT AS NUMERIC(14,2)) <> 0 ORDER BY 1, 2, 3"),
                      dm.CdsAux4, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux3.RecordCount(), false);
    // The rows come sorted by account, so one account under two CNPJs stands on neighbouring
    // lines. Remembering the previous account gives 30, its 31s, then the second 30 alone, and the
    // sources are not written twice.
    QString contaAnterior;
    for (; !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
        // The last fifteen characters of the code, the width of the field in records 30 and 31;
        // both queries have to be cut the same way to match.
        const QString conta = texto(dm.CdsAux3, "CODCTB").right(15);
        registro30(dm, dm.CdsAux3, conta);
        ++dm.Contador;
        if (!detalhesNoFim && conta != contaAnterior) {
            // The second dataset is read again from its first row for each account and filtered by
            // the shortened code.
            for (dm.CdsAux4.First(); !dm.CdsAux4.Eof(); dm.CdsAux4.Next()) {
                if (texto(dm.CdsAux4, "CODCTB").right(15) != conta)
                    continue;
                registro31(dm, dm.CdsAux4, conta);
                ++dm.Contador;
            }
        }
        contaAnterior = conta;
        passo(dm);
    }
    // In this layout the sources follow after all the records 30, in the query's order of account,
    // source and detail.
    if (detalhesNoFim)
        for (dm.CdsAux4.First(); !dm.CdsAux4.Eof(); dm.CdsAux4.Next()) {
            registro31(dm, dm.CdsAux4, texto(dm.CdsAux4, "CODCTB").right(15));
            ++dm.Contador;
        }
    dm.CdsAux4.Close();
}

} // namespace ContasBancarias
