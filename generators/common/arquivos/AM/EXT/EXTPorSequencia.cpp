// EXT by the orders' sequence numbers; see EXTPorSequencia.h.
#include "generators/common/arquivos/AM/EXT/EXTPorSequencia.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <QHash>
#include <QVector>
#include <cmath>
#include <initializer_list>
#include <map>

namespace EXTPorSequencia {

namespace EXTPorSequencia_ {

using CamposCds::campo;
using CamposCds::digitosData;

// Gives the code in this namespace the same amount text as the public Valor, so records 20, 30 and
// 31 round and format alike.
QString valor(double v)
{
    return Valor(v);
}

// The subtypes whose breakdown the court asks for.
bool temDesdobramento(const QString& tipo, const QString& subtipo)
{
    // The codes are compared as whole strings, so callers trim them first. Type 1 with subtype 4
    // has a breakdown, type 4 with subtype 4 has none, and a code such as "01" matches nothing
    // here.
    return (tipo == QLatin1String("1")
            && (subtipo == QLatin1String("1") || subtipo == QLatin1String("2") || subtipo == QLatin1String("3")
                || subtipo == QLatin1String("4")))
           || (tipo == QLatin1String("4") && (subtipo == QLatin1String("1") || subtipo == QLatin1String("2")));
}

// The code the court knows a classification by, and the unit of an account.
const char* const kCodExt = "COALESCE(TE.CODIGO_TCE, CAST(TE.CODIGO AS VARCHAR(15)))";
// An empty unit court code is no code: the units' file registers that
// unit under its body, "0" and unit, and so every file names it.
const char* const kUnidade = "COALESCE(NULLIF(TRIM(TU.CODTCE), ''), C.ORGAO_EX || '0' || C.UNIDADE_EX)";

// Builds the lookup key of the dataset's current row from the text of the named columns. Two
// datasets can be matched by it only if both carry those column names and give equal values the
// same text.
QString chave(TClientDataSet& cds, std::initializer_list<const char*> colunas)
{
    QString r;
    // The separator after each column keeps neighbouring values apart: without it "12" followed by
    // "3" and "1" followed by "23" would give the same key.
    for (const char* c : colunas)
        r += campo(cds, c) + QChar(0x1f);
    return r;
}

// The rows of `cds` by their key of `colunas`, in the dataset's order.
QHash<QString, QVector<int>> indice(TClientDataSet& cds, std::initializer_list<const char*> colunas)
{
    // The index keeps record numbers, not row contents, so it serves only while the dataset stays
    // open with the rows in the same order. Rows with equal keys share one list, in reading order.
    // The scan leaves the cursor past the last row; users go back with setRecNo.
    QHash<QString, QVector<int>> r;
    for (cds.First(); !cds.Eof(); cds.Next())
        r[chave(cds, colunas)].append(cds.RecNo());
    return r;
}

// Read from the balances (CdsAux) to look up and from the payments (CdsAux3) to index, so both
// queries must name these columns alike. The list is a namespace constant, which keeps its backing
// array alive for the whole run.
const std::initializer_list<const char*> kChaveSaldo = {"CODEXT", "CODFONTERECURSO"};
// Read from the payments (CdsAux3) to look up and from the documents (CdsAux4) to index. Both
// statements take these five columns from Chave, so a column added here has to be added there too.
const std::initializer_list<const char*> kChavePagamento = {"CODEXT", "CODFONTERECURSO", "DTPAGAMENTO", "NROOP",
                                                            "CODUNIDADE"};

// The state of one run of Gerar: the module with its datasets, the year's writers, the counters
// and the indexes. It works on the current rows of shared datasets: CdsAux holds the balance,
// CdsAux3 the payment, CdsAux4 the document, and CdsAux6 is used briefly for the payer. Gerar
// fills the first five members by position, so their order matters.
struct Escritor {
    TModuloGerador& dm;
    TListasRemessa& listas;
    TRegistro20 registro20;
    // Held by reference: the table must outlive the run, as the static one of Campos31 does.
    const TTabelaCampos<TDocumento>& campos31;
    TRegistro31 escreve31;
    // Counts the records of all four kinds; Gerar adds those of record 20 itself. Zero at the end
    // is what brings the empty-file record, so a new kind of record must be counted here too.
    int linhas = 0;
    // The payments' sequence runs over the whole file.
    int sequencia = 0;
    // Record numbers of CdsAux3 by code and source, and below, those of CdsAux4 by the payment's
    // key. Gerar fills both before the first balance is written.
    QHash<QString, QVector<int>> pagamentosDoSaldo;
    QHash<QString, QVector<int>> documentosDoPagamento;
    // The payer depends on the day only.
    std::map<QDate, QString> pagadorDoDia;

    void registro10();
    void pagamentos();
    QString pagador(const QDate& data);
    void registro30(const QString& numero);
    void registro31(const QString& numero);
};

// The court code of CdsAux1's classification.
void Escritor::registro10()
{
    // Type and subtype are trimmed before use because temDesdobramento compares them exactly: a
    // padded "1 " would lose its breakdown.
    TClientDataSet& cds = dm.CdsAux1;
    const QString tipo = campo(cds, "TIPOLANCAMENTO").trimmed();
    const QString subtipo = campo(cds, "SUBTIPO").trimmed();
    const QString desdobra =
        temDesdobramento(tipo, subtipo) ? Completa_Zeros(campo(cds, "DESDOBRASUBTIPO"), 4) : QString();
    // The description follows the code: with a breakdown it is the breakdown's, otherwise the
    // subtype's. A type 2 classification, which never has a breakdown here, is thus described by
    // DESCSUBTIPO. Line breaks are taken out because a record is a single line of the file.
    const QString descricao = Remove_Quebra_Linha(desdobra.trimmed().isEmpty() ? campo(cds, "DESCSUBTIPO")
                                                                               : campo(cds, "DESCDESDOBRAMENTO"));
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "CODEXT"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("TF"), 2, tipo)
                        + Formata_Campo(QStringLiteral("TF"), 4, subtipo)
                        + Formata_Campo(QStringLiteral("ST"), 4, desdobra)
                        + Formata_Campo(QStringLiteral("ST"), 50, descricao),
                    true);
    ++linhas;
}

// The payments of CdsAux's code and source, each with its documents.
void Escritor::pagamentos()
{
    // A balance without payments gives an empty list, so nothing is written for it. Payments are
    // reached through their balance alone: one whose code and source match no written balance row
    // does not get into the file.
    for (const int n : pagamentosDoSaldo.value(chave(dm.CdsAux, kChaveSaldo))) {
        dm.CdsAux3.setRecNo(n);
        // The supplier is added to the shipment's lists as its payment is written, so the payments
        // of a balance the year leaves out add none here.
        listas.Adicionar_Fornecedor_Remessa(campo(dm.CdsAux3, "CODIF"));
        // The number links a payment to its documents: record 30 carries it and so does each of
        // its records 31. It does not restart with a new balance: if the first balance has two
        // payments, the next one's first payment is number 3.
        const QString numero = QString::number(++sequencia);
        registro30(numero);
        // The key is taken from CdsAux3's current row, so the setRecNo above must come first. A
        // payment without documents simply has no record 31.
        for (const int d : documentosDoPagamento.value(chave(dm.CdsAux3, kChavePagamento))) {
            dm.CdsAux4.setRecNo(d);
            registro31(numero);
        }
    }
}

// Returns the payer's CPF in digits for a payment day, or an empty text when no authorisation
// period covers it. The answer is kept per day, so a month asks the database at most once for each
// of its days, however many payments it has.
QString Escritor::pagador(const QDate& data)
{
    // A day without a payer is stored as well, with an empty text, and is not asked again. The
    // missing CPF is still logged for each payment, since registro30 does that.
    auto p = pagadorDoDia.find(data);
    if (p == pagadorDoDia.end()) {
        // Both ends of the period count: one from the 1st to the 15th covers a payment on the
        // 15th. Where periods overlap, the row with the lowest PK_ORDENPER is taken, which keeps
        // the choice the same from run to run.
        dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 O.CPF FROM ORDENPER O WHERE O.EMPRESA = :EMPRESA ")
                              + dm.SQL_Da_Base(QStringLiteral("O"))
                              + QStringLiteral("AND O.PERINICI <= :DATA AND O.PERFINAL >= :DATA "
                                               "AND O.TIPO_OPERACAO = '3' ORDER BY O.PK_ORDENPER"),
                          dm.CdsAux6,
                          {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("DATA"), Variant(data)}});
        p = pagadorDoDia.emplace(data, dm.CdsAux6.Eof() ? QString() : Somente_Numeros(campo(dm.CdsAux6, "CPF")))
                .first;
        // CdsAux6 is free again after each lookup. The query must not use CdsAux, CdsAux3 or
        // CdsAux4, whose current rows the loops around this call depend on.
        dm.CdsAux6.Close();
    }
    return p->second;
}

// The payment of CdsAux3's current row, numbered `numero`.
void Escritor::registro30(const QString& numero)
{
    TClientDataSet& cds = dm.CdsAux3;
    const QString extra = campo(cds, "CODEXT");
    // Read as a date rather than as text, because it is both the key of the payers' map and a
    // query parameter.
    const QString cpf = pagador(cds.FieldByName(QStringLiteral("DTPAGAMENTO")).AsDate());
    // A missing payer, unit or creditor document is logged and does not stop the record: the line
    // is written with that field empty, so the payment and its amount stay in the file.
    if (cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("CPF do Pagador da Despesa"), QStringLiteral("Não informado para o extra: ") + extra,
                       QStringLiteral("Informar em: Contas > Cadastros Auxiliares > Autorizador da Despesa > Por "
                                      "Período ( Resp.Pagamento ) "),
                       false});
    const QString unidade = campo(cds, "CODUNIDADE");
    const QString credor = Somente_Numeros(campo(cds, "NRODOCUMENTOCREDOR"));
    if (unidade.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) CÓDIGO DA UNIDADE/SUBUNIDADE ORÇAMENTÁRIA"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM CONTAS >> DESPESA >> FICHAS DA DESPESA >> FICHA EXTRA - MANUTENÇÃO"),
                       false});
    if (credor.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) NÚMERO DO DOCUMENTO DO CREDOR"),
                       QStringLiteral("NÃO INFORMADO. ORDEM DE PAGAMENTO: ") + campo(cds, "NROOP"),
                       QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> FORNECEDORES >> FORNECEDORES"),
                       false});
    // Writes the record in the order of the fields below. The sequence number and the order's own
    // number (NROOP) are separate fields; the documents refer to the first. The specification
    // loses its line breaks to stay on one line.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                        + Formata_Campo(QStringLiteral("ST"), 15, extra)
                        + Formata_Campo(QStringLiteral("ST"), 3, campo(cds, "CODFONTERECURSO"))
                        + Formata_Campo(QStringLiteral("ST"), 15, numero)
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NROOP"))
                        + Formata_Campo(QStringLiteral("ST"), 8, unidade)
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTPAGAMENTO"))
                        + Formata_Campo(QStringLiteral("ST"), 1, campo(cds, "TIPODOCUMENTOCREDOR"))
                        + Formata_Campo(QStringLiteral("ST"), 14, credor)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds.FieldByName(QStringLiteral("VLOP")).AsFloat()))
                        + Formata_Campo(QStringLiteral("ST"), 200, Remove_Quebra_Linha(campo(cds, "ESPECIFICACAOOP")))
                        + Formata_Campo(QStringLiteral("ST"), 11, cpf),
                    true);
    ++linhas;
}

// A document of the payment `numero` (CdsAux3): CdsAux4's current row.
void Escritor::registro31(const QString& numero)
{
    TClientDataSet& cds = dm.CdsAux4;
    // Gathers the row once for whichever table and writer the year uses. Both account forms are
    // filled, though the shared table reads only `conta`. The date is the payment's day, which the
    // shared table writes as dtEmissao. Designated initialisers must keep the order of the
    // struct's declaration.
    const TDocumento d{
        .sequencia = numero,
        .tipo = campo(cds, "TIPODOCUMENTOOP"),
        .numero = campo(cds, "NRODOCUMENTO"),
        .conta = campo(cds, "CONTA"),
        .codigoTce = campo(cds, "CODIGOTCECONTA"),
        .fonte = campo(cds, "CODFONTECTB"),
        .descricao = campo(cds, "DESCTIPODOCUMENTOOP"),
        .data = digitosData(cds, "DTPAGAMENTO"),
        .valor = valor(cds.FieldByName(QStringLiteral("VLDOCUMENTO")).AsFloat()),
    };
    // The order's number comes from the payment's row, CdsAux3, which is still the current one; it
    // is passed beside the document because TDocumento has no member for it.
    escreve31(dm, campos31, d, campo(dm.CdsAux3, "NROOP"));
    ++linhas;
}

// Rounding comes before the test so that the sign agrees with the amount written: -0.004 is
// written as zero and counts as credit, while -0.01 is a debit. Zero itself is a credit.
QString porSinal(double saldo)
{
    return Arredonda(saldo, 2) >= 0 ? QStringLiteral("C") : QStringLiteral("D");
}

// The sides the transfers between the city hall and the chamber rest on,
// by the body type; empty for any other row or body, which go by sign.
QString lado(const QString& tipo, const QString& subtipo, const QString& tipoOrgao)
{
    // Only type 4 with subtype 1 or 2 is such a transfer. An empty answer tells the caller to
    // decide by the sign of the balance.
    if (tipo != QLatin1String("4") || (subtipo != QLatin1String("1") && subtipo != QLatin1String("2")))
        return QString();
    const bool prefeitura = tipoOrgao == QLatin1String("02");
    if (!prefeitura && tipoOrgao != QLatin1String("01"))
        return QString();
    // The two bodies mirror each other. For body type "02", subtype 1 gives D and subtype 2 gives
    // C; for "01", subtype 1 gives C and subtype 2 gives D.
    return (prefeitura == (subtipo == QLatin1String("1"))) ? QStringLiteral("D") : QStringLiteral("C");
}

// Reads the row's opening balance and the two movement columns named by the caller, which lets
// Saldo and Saldo_Sem_Independentes share the same arithmetic.
TSaldo saldo(TModuloGerador& dm, const char* debitos, const char* creditos)
{
    TClientDataSet& cds = dm.CdsAux;
    TSaldo s;
    // A negative movement changes sides with its sign removed, which leaves the final balance as
    // it was. With an opening of 10, a debit of -30 and a credit of 100, the debits are 0, the
    // credits 130 and the final 10 - 0 + 130 = 140, the same as 10 + 30 + 100.
    const double debito = cds.FieldByName(QLatin1StringView(debitos)).AsFloat();
    const double credito = cds.FieldByName(QLatin1StringView(creditos)).AsFloat();
    (debito >= 0 ? s.debitos : s.creditos) += std::fabs(debito);
    (credito >= 0 ? s.creditos : s.debitos) += std::fabs(credito);
    // The opening balance keeps its sign; record 20 later splits it into an absolute amount and a
    // nature.
    s.inicial = cds.FieldByName(QStringLiteral("VLSALDOANTERIORFONTE")).AsFloat();
    s.final_ = s.inicial - s.debitos + s.creditos;
    return s;
}

} // namespace EXTPorSequencia_

// The default writer of record 31. The missing description is logged with `nroOp`, by which the
// user can find the order; the number has no other use here, and the record is written in either
// case.
void Registro31(TModuloGerador& dm, const TTabelaCampos<TDocumento>& campos, const TDocumento& d,
                const QString& nroOp)
{
    if (d.tipo == QLatin1String("99") && d.descricao.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(31) DESCRIÇÃO DO TIPO DE DOCUMENTO"),
                       QStringLiteral("NÃO INFORMADO. ORDEM DE PAGAMENTO: ") + nroOp,
                       QStringLiteral("OBRIGATÓRIO QUANDO TIPO DE DOCUMENTO FOR \"99 - OUTROS\". INFORMAR EM: "
                                      "CONTAS > CONTA CORRENTE > ORDEM DE PAGAMENTO > MANUTENÇÃO"),
                       false});
    dm.Gravar_Linha(Formata_Registro(campos, d), true);
}

// Has the same parameters as Registro31 so that a year can pass either one to Gerar as its
// TRegistro31; the order's number goes unused because nothing is logged.
void Registro31_Sem_Conferencia(TModuloGerador& dm, const TTabelaCampos<TDocumento>& campos, const TDocumento& d,
                                const QString&)
{
    dm.Gravar_Linha(Formata_Registro(campos, d), true);
}

// Built on the first call and kept to the end of the program, so the returned reference can be
// held by a run or used as a default argument. The same table serves the writing of the record and
// its description in Tabelas.
const TTabelaCampos<TDocumento>& Campos31()
{
    static const TTabelaCampos<TDocumento> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'3', u'1'>},
        {.nome = "codReduzidoOP", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TDocumento::sequencia>},
        {.nome = "tipoDocumentoOP", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TDocumento::tipo>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TDocumento::numero>},
        {.nome = "codCTB", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TDocumento::conta>},
        {.nome = "codFonteCTB", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TDocumento::fonte>},
        {.nome = "desctipoDocumentoOP", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TDocumento::descricao>},
        {.nome = "dtEmissao", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TDocumento::data>},
        {.nome = "vlDocumento", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TDocumento::valor>},
    };
    return t;
}

// Describes the table it is given, so a year with its own record 31 passes the same table here and
// to Gerar, and the comparison shows what is really written.
std::vector<TTabelaRegistro> Tabelas(const TTabelaCampos<TDocumento>& registro31)
{
    return {Descrever(QStringLiteral("EXT"), QStringLiteral("31"), registro31)};
}

// Needs CdsAux on the balance row that `s` was read from, because type and subtype come from the
// dataset and the amounts from `s`.
TNaturezas Naturezas_Sem_Terceiros(TModuloGerador& dm, const TSaldo& s)
{
    using EXTPorSequencia_::porSinal;
    TClientDataSet& cds = dm.CdsAux;
    const QString tipo = EXTPorSequencia_::campo(cds, "TIPO").trimmed();
    const QString subtipo = EXTPorSequencia_::campo(cds, "SUBTIPO").trimmed();
    // Every row has its natures of its own, never the previous line's.
    const QString lado = EXTPorSequencia_::lado(tipo, subtipo, dm.tipoOrgao);
    // A transfer has the same side for opening and final, whatever the signs. In a body of type
    // "02", a type 4, subtype 1 row is D and D even with a positive balance.
    if (!lado.isEmpty())
        return {lado, lado};
    // The two balances are judged separately and may differ: an opening of 50 with a final of -20
    // gives C and D.
    return {porSinal(s.inicial), porSinal(s.final_)};
}

void Registro20_Com_Naturezas(TModuloGerador& dm, const TSaldo& s, const TNaturezas& n)
{
    TClientDataSet& cds = dm.CdsAux;
    // Balances are written without sign because the nature beside each one carries it: -50
    // classified by sign becomes 50 and D. Debits and credits need no such step, as `saldo`
    // already made them non-negative. The caller must pass natures that belong to the same row.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 15, EXTPorSequencia_::campo(cds, "CODEXT"))
                        + Formata_Campo(QStringLiteral("ST"), 3, EXTPorSequencia_::campo(cds, "CODFONTERECURSO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(std::fabs(s.inicial)))
                        + Formata_Campo(QStringLiteral("ST"), 1, n.inicial)
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(s.debitos))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(s.creditos))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(std::fabs(s.final_)))
                        + Formata_Campo(QStringLiteral("ST"), 1, n.final_),
                    true);
}

// Returns nothing, so it cannot itself be passed as a TRegistro20: a year's own function decides
// whether the row is written, calls this and returns the result.
void Registro20(TModuloGerador& dm, const TSaldo& s)
{
    TNaturezas n = Naturezas_Sem_Terceiros(dm, s);
    const QString tipo = EXTPorSequencia_::campo(dm.CdsAux, "TIPO").trimmed();
    // By sign alone a zero final balance would be C; for type 3 it is turned to D. Rounding makes
    // a remainder such as 0.001 count as zero. The opening nature is left as it was.
    if (EXTPorSequencia_::lado(tipo, EXTPorSequencia_::campo(dm.CdsAux, "SUBTIPO").trimmed(), dm.tipoOrgao).isEmpty()
        && tipo == QLatin1String("3") && Arredonda(s.final_, 2) == 0)
        n.final_ = QStringLiteral("D");
    Registro20_Com_Naturezas(dm, s, n);
}

// Rounds first and formats second, both to two places: 12.5 becomes 12,50.
QString Valor(double v)
{
    return Formata_Valor(Arredonda(v, 2), 2);
}

// Takes the movements with the independent entries included. The balance query in Gerar supplies
// both pairs of columns, so a year chooses between this and the next function without a query of
// its own.
TSaldo Saldo(TModuloGerador& dm)
{
    return EXTPorSequencia_::saldo(dm, "VLDEBITOFONTE", "VLCREDITOFONTE");
}

// Only the movements differ from Saldo; the opening balance is the same column, so the final
// balance is worked out without the independent entries.
TSaldo Saldo_Sem_Independentes(TModuloGerador& dm)
{
    return EXTPorSequencia_::saldo(dm, "VLDEBITOSEMINDEPENDENTES", "VLCREDITOSEMINDEPENDENTES");
}

namespace EXTPorSequencia_ {

// The payments' rows of the month: the apportionments of the extra-budget
// items, their orders, commitments and creditors.
QString Rateios()
{
    // The aliases are a contract with the other fragments: kCodExt reads TE, kUnidade reads TU and
    // C, and the statements read DF, DP, OP, DD and RP. Supplier, classification and unit are left
    // joins, so their absence gives nulls instead of dropping the payment. Every join also matches
    // DB, which keeps equal keys of different databases apart.
    return QStringLiteral("FROM RATEIO_PAGAMENTO RP "
                          "JOIN DESPES DP ON DP.PKEMP = RP.PKEMP AND DP.DB = RP.DB "
                          "JOIN ORDPAG OP ON OP.ORDPG = RP.ORDPG AND OP.DB = RP.DB "
                          "LEFT JOIN DESFOR DF ON DF.CODIF = DP.CODIF AND DF.DB = DP.DB "
                          "JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB "
                          "JOIN EXTRA C ON C.EXTRA = DD.FICHA_EXTRA AND C.EMPRESA = DD.EMPRESA AND C.DB = DD.DB "
                          "LEFT JOIN TIPO_EXTRA TE ON TE.CODIGO = C.COD_TIPOEXTRA AND TE.DB = C.DB "
                          "LEFT JOIN TABUNIDADE TU ON TU.CODLO = C.CODLO_EX AND TU.DB = C.DB ");
}

// The filter common to payments and documents, which starts the WHERE clause, so further joins
// must be placed before it. The null cases are spelled out because in SQL a null compared by NOT
// LIKE or <> is not true: without COALESCE and IS NULL, rows with no BALCO or no CHEQN would
// vanish.
QString Do_Mes()
{
    return QStringLiteral(
               "WHERE DD.EXTRA = 'S' AND COALESCE(C.BALCO, '') NOT LIKE '3211%' AND DD.EMPRESA = :EMPRESA AND ")
           + TModuloGerador::SQL_No_Mes(QStringLiteral("RP.DTLAN"))
           + QStringLiteral(" AND (RP.CHEQN IS NULL OR RP.CHEQN <> 'DESCONTO') ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("DD"));
}

// The columns of a payment's key (kChavePagamento), its order `nroOp`.
QString Chave(const TFonte& fonte, const QString& nroOp)
{
    // These columns hold positions 1 to 5 of both statements, and their GROUP BY and ORDER BY
    // count from there: a column added here shifts all those numbers. The cast reduces DTLAN to
    // its day, so that one day's rows group together and the key matches. The text ends in a
    // comma, so a column must follow.
    return QStringLiteral("SELECT ") + QString::fromLatin1(kCodExt) + QStringLiteral(" AS CODEXT, ")
           + fonte(QStringLiteral("DD"))
           + QStringLiteral(" AS CODFONTERECURSO, CAST(RP.DTLAN AS DATE) AS DTPAGAMENTO, ") + nroOp
           + QStringLiteral(" AS NROOP, ") + QString::fromLatin1(kUnidade) + QStringLiteral(" AS CODUNIDADE, ");
}

// The year's part, else the shared one.
QString Parte(const TSqlAno& doAno, const QString& comum)
{
    // The year's text takes the place of the shared expression within the statement, so it must be
    // a single SQL expression built on the aliases available there.
    return doAno.isEmpty() ? comum : doAno;
}

} // namespace EXTPorSequencia_

// A commitment without its supplier row still has its payment reported,
// the creditor's document logged as missing, and an order whose text is
// blank is specified by its commitment's: neither payment is lost.
QString Sql_Pagamentos(const TConsultasAno& consultas, const TFonte& fonte)
{
    // Gives one row per key, supplier and specification, with its positive apportionments summed:
    // two of 40 and 60 for the same order, day and unit make one payment of 100. Columns 1 to 9
    // are grouped and the sum is the tenth. The order is by day, order number, unit and supplier,
    // which fixes the sequence within each balance.
    return EXTPorSequencia_::Chave(fonte, QStringLiteral("OP.ORDPGSEQ"))
           + QStringLiteral("DF.CODIF, "
                            "CASE DF.CODTIP WHEN '01' THEN '2' WHEN '02' THEN '1' WHEN '03' THEN '3' END "
                            "AS TIPODOCUMENTOCREDOR, ")
           + EXTPorSequencia_::Parte(
               consultas.documentoCredor,
               QStringLiteral("CASE WHEN DF.CODTIP = '03' THEN DF.ESTRANGEIRO_DOC ELSE DF.INSMF END"))
           + QStringLiteral(" AS NRODOCUMENTOCREDOR, "
                            "CAST(SUBSTRING(COALESCE(NULLIF(OP.PRODU, ''), DP.PRODU) FROM 1 FOR 200) "
                            "AS VARCHAR(200)) AS ESPECIFICACAOOP, SUM(RP.VALOR) AS VLOP ")
           + EXTPorSequencia_::Rateios() + EXTPorSequencia_::Do_Mes()
           + QStringLiteral("AND RP.VALOR > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 3, 4, 5, 6");
}

// A document's order is its apportionment's sequence number, the order's
// where the apportionment lacks it: a document is never lost from its
// payment for a number the suite did not copy.
QString Sql_Documentos(const TConsultasAno& consultas, const TFonte& fonte)
{
    // Starts with the same five key columns as the payments, so indice can attach each row to its
    // payment. Kinds 2, 6 and 5 become 01, 02 and 03; any other, and an apportionment with no
    // CHEQORD row, becomes 99. The extra joins stand between Rateios and Do_Mes because the latter
    // opens the WHERE clause.
    return EXTPorSequencia_::Chave(fonte, QStringLiteral("COALESCE(RP.ORDPGSEQ, OP.ORDPGSEQ)"))
           + QStringLiteral("CASE CQ.TIPODOCFINAN WHEN 2 THEN '01' WHEN 6 THEN '02' WHEN 5 THEN '03' ELSE '99' END "
                            "AS TIPODOCUMENTOOP, "
                            "CAST(")
           + EXTPorSequencia_::Parte(consultas.descricaoDocumento,
                                     QStringLiteral("CASE WHEN CQ.TIPODOCFINAN IN (2, 6, 5) THEN NULL "
                                                    "ELSE COALESCE(NULLIF(CQ.DESCR_TIPODOCFINAN, ''), DOC.DESCR) END"))
           + QStringLiteral(" AS VARCHAR(100)) AS DESCTIPODOCUMENTOOP, CQ.CHEQN AS NRODOCUMENTO, "
                            "COALESCE(NULLIF(H.CODIGO_TCE, ''), CAST(H.CONTA AS VARCHAR(20))) AS CONTA, "
                            "H.CODIGO_TCE AS CODIGOTCECONTA, ")
           + fonte(QStringLiteral("DET"))
           + QStringLiteral(" AS CODFONTECTB, SUM(RP.VALOR) AS VLDOCUMENTO ") + EXTPorSequencia_::Rateios()
           + QStringLiteral("JOIN DESCON_DETALHE DET ON DET.CONTA = RP.CONTA AND DET.CONTAD = RP.CONTAD "
                            "AND DET.DB = RP.DB "
                            "JOIN DESCON H ON H.CONTA = DET.CONTA AND H.DB = DET.DB "
                            "LEFT JOIN CHEQORD CQ ON CQ.CHEQORD = RP.CHEQORDR AND CQ.DB = RP.DB "
                            "LEFT JOIN TIPO_DOC_FINANCEIRO DOC ON DOC.CODIGO = CQ.TIPODOCFINAN AND DOC.DB = CQ.DB ")
           + EXTPorSequencia_::Do_Mes()
           + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 ORDER BY 3, 4, 8, 9");
}

// Both parts are empty, which makes Parte choose the shared text. It is static because Gerar takes
// it by reference as a default argument.
const TConsultasAno& Consultas_Comuns()
{
    static const TConsultasAno c{};
    return c;
}

// Returns one rule for each part. For a part the year words itself the rule carries the whole
// statement, built by the functions the run uses; for a shared part both the quoted text and the
// statement are empty.
std::vector<TRegraLida> Regras(const TConsultasAno& consultas)
{
    // The sources' code is the run's module's: the statements leave it out.
    const TFonte semFonte = [](const QString&) { return QString(); };
    const QString peca = QStringLiteral("arquivos/AM/EXT/EXTPorSequencia.h TConsultasAno");
    const auto regra = [&](const char* nome, const QString& parte, const QString& sentenca) {
        return TRegraLida{peca, QString::fromLatin1(nome), QLatin1Char('"') + parte + QLatin1Char('"'),
                          TTipoRegra::Consulta, parte.isEmpty() ? QString() : sentenca};
    };
    // With the source code left out, nothing stands before "AS CODFONTERECURSO" in these texts:
    // they are for reading and comparing, not for running.
    return {regra("documentoCredor", consultas.documentoCredor, Sql_Pagamentos(consultas, semFonte)),
            regra("descricaoDocumento", consultas.descricaoDocumento, Sql_Documentos(consultas, semFonte))};
}

std::vector<TRegraLida> Regras_Comuns() { return Regras(Consultas_Comuns()); }

// Writes the whole file: the new codes first, then each balance with its payments and their
// documents. The payments and documents of the month are read once and indexed, instead of being
// queried again for every balance.
void Gerar(TModuloGerador& dm, TListasRemessa& listas, TRegistro20 registro20,
           const TTabelaCampos<TDocumento>& registro31, TRegistro31 escreve31, const TConsultasAno& consultas)
{
    // Comes before any query, so when the file is not opened there is no dataset to close.
    if (!dm.Abrir_Arquivo())
        return;
    EXTPorSequencia_::Escritor e{dm, listas, registro20, registro31, escreve31};
    const TModuloGerador::TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    const TModuloGerador::TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                           {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};
    const QString codExt = QString::fromLatin1(EXTPorSequencia_::kCodExt);

    // Items without classification: one warning. An item of the unpaid
    // commitments of earlier exercises is none of this file's.
    dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 E.EXTRA FROM EXTRA E WHERE E.EMPRESA = :EMPRESA ")
                       + dm.SQL_Da_Base(QStringLiteral("E"))
                       + QStringLiteral("AND COALESCE(E.BALCO, '') NOT LIKE '3211%' "
                                        "AND NOT EXISTS (SELECT 1 FROM TIPO_EXTRA T WHERE T.CODIGO = E.COD_TIPOEXTRA "
                                        "AND T.DB = E.DB)"),
                   dm.CdsAux, entidade);
    // This warning does not change the run. CdsAux is closed right after it because the same
    // dataset is opened again below for the balances.
    if (!dm.CdsAux.IsEmpty())
        dm.Gravar_Log({QStringLiteral("TIPO DA EXTRA"), QStringLiteral("EXISTEM EXTRAS NÃO VINCULADAS AO TIPO DA EXTRA"),
                    QStringLiteral("INFORMAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS"), true});
    dm.CdsAux.Close();

    // The court codes registered in the month.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT ") + codExt
                       + QStringLiteral(" AS CODEXT, TE.CODTIPO AS TIPOLANCAMENTO, TE.CODSUBTIPO AS SUBTIPO, "
                                        "TE.CODDESDSUBTIPO AS DESDOBRASUBTIPO, TE.DESCR_SUBTIPO AS DESCSUBTIPO, "
                                        "TE.DESCR_DESDOBRA AS DESCDESDOBRAMENTO "
                                        "FROM TIPO_EXTRA TE "
                                        "JOIN EXTRA E ON E.COD_TIPOEXTRA = TE.CODIGO AND E.DB = TE.DB "
                                        "WHERE E.EMPRESA = :EMPRESA "
                                        "AND EXTRACT(MONTH FROM TE.DT_INSERIR) = :MES "
                                        "AND EXTRACT(YEAR FROM TE.DT_INSERIR) = :ANO ")
                       + dm.SQL_Da_Base(QStringLiteral("E")) + QStringLiteral(" ORDER BY 2, 3, 4, 1"),
                   dm.CdsAux1, periodo);
    // These records are counted in e.linhas, so a month with new codes and no balance has no
    // empty-file record.
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
        e.registro10();
    dm.CdsAux1.Close();

    // The balances of the month per code and source.
    const QDate inicio(dm.AnoAtu.toInt(), dm.mesAtu.toInt(), 1);
    // The month's length comes from the module, which gives 28 or 29 for February as the year
    // requires, if AnoAtu and mesAtu are the month being generated.
    const QDate fim(dm.AnoAtu.toInt(), dm.mesAtu.toInt(), dm.Dias_Mes_Texto(dm.mesAtu).toInt());
    // Each amount is made zero when null before the two kinds of movement are added, since in SQL
    // a null term makes the whole sum null: a debit of 80 with no independent one would be lost.
    // The classification is a left join, so unclassified items still give a balance row, with an
    // empty code.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + codExt
                       + QStringLiteral(" AS CODEXT, TE.CODTIPO AS TIPO, TE.CODSUBTIPO AS SUBTIPO, ")
                       + dm.SQL_Fonte_Recurso(QStringLiteral("C"), false)
                       + QStringLiteral(" AS CODFONTERECURSO, "
                                        "COALESCE(SUM(A.SALDO_INICIAL), 0) AS VLSALDOANTERIORFONTE, "
                                        "COALESCE(SUM(COALESCE(A.DEBIT, 0) + COALESCE(A.DEBIT_INDEPENDENTE, 0)), 0) "
                                        "AS VLDEBITOFONTE, "
                                        "COALESCE(SUM(COALESCE(A.CREDI, 0) + COALESCE(A.CREDI_INDEPENDENTE, 0)), 0) "
                                        "AS VLCREDITOFONTE, "
                                        "COALESCE(SUM(A.DEBIT), 0) AS VLDEBITOSEMINDEPENDENTES, "
                                        "COALESCE(SUM(A.CREDI), 0) AS VLCREDITOSEMINDEPENDENTES "
                                        "FROM SALDO_EXTRA_DATA(:INICIO, :FIM) A "
                                        "JOIN EXTRA C ON C.EXTRA = A.EXTRA AND C.EMPRESA = A.EMPRESA AND C.DB = A.DB "
                                        "LEFT JOIN TIPO_EXTRA TE ON TE.CODIGO = C.COD_TIPOEXTRA AND TE.DB = C.DB "
                                        "WHERE A.EMPRESA = :EMPRESA AND COALESCE(C.BALCO, '') NOT LIKE '3211%' ")
                       + dm.SQL_Da_Base(QStringLiteral("A")) + QStringLiteral(" GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4"),
                   dm.CdsAux,
                   {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                    {QStringLiteral("INICIO"), Variant(inicio)},
                    {QStringLiteral("FIM"), Variant(fim)}});

    // The month's days by their range, which the apportionment's day index serves.
    const TModuloGerador::TValores pagamentos = dm.Valores_No_Mes(entidade);
    // The funding source is built by the module for whichever alias a statement asks for: DD for
    // the payment, DET for the account a document is drawn on.
    const TFonte fonte = [&dm](const QString& alias) { return dm.SQL_Fonte_Recurso(alias, false); };
    dm.Abrir_Consulta(Sql_Pagamentos(consultas, fonte), dm.CdsAux3, pagamentos);
    dm.Abrir_Consulta(Sql_Documentos(consultas, fonte), dm.CdsAux4, pagamentos);

    // The indexes are built after both datasets are open and before the first balance, since
    // pagamentos finds its rows through them alone.
    e.pagamentosDoSaldo = EXTPorSequencia_::indice(dm.CdsAux3, EXTPorSequencia_::kChaveSaldo);
    e.documentosDoPagamento = EXTPorSequencia_::indice(dm.CdsAux4, EXTPorSequencia_::kChavePagamento);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // The loop has no step of its own: Proximo_Registro at its foot moves to the next balance, so
    // a `continue` in the body would stay on the same row for ever. Nothing called inside may move
    // CdsAux.
    for (dm.CdsAux.First(); !dm.CdsAux.Eof();) {
        // On false neither the count nor the payments follow. On true the balance is already
        // written, so its payments come directly after it, as the file's order requires.
        if (e.registro20(dm)) {
            ++e.linhas;
            // A balance without a court code keeps its record 20, but its payments are replaced by
            // a log entry.
            if (!EXTPorSequencia_::campo(dm.CdsAux, "CODEXT").trimmed().isEmpty())
                e.pagamentos();
            else
                dm.Gravar_Log({QStringLiteral("TIPO DA EXTRA"),
                            QStringLiteral("EXISTEM EXTRAS NÃO VINCULADAS AO TIPO DA EXTRA"),
                            QStringLiteral("INFORMAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS"), false});
        }
        dm.Proximo_Registro();
    }
    // Closed only after the loop, because pagamentos goes back to rows of CdsAux3 and CdsAux4 by
    // record number for every balance.
    dm.CdsAux.Close();
    dm.CdsAux3.Close();
    dm.CdsAux4.Close();
    // Nothing written (no new code, and no balance or only balances the
    // year leaves out): the court still wants the empty-file record. After
    // a record 10 none, in every year (those that would close the new codes
    // with it too): the record says the file holds nothing.
    if (e.linhas == 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace EXTPorSequencia
