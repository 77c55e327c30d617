// Records: registro10 (the classification's code), registro20 (the balance of
// a code and source), registro30 (the payment), registro31 (its document).
#include "generators/common/arquivos/AM/EXT/EscritorEXT.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/FonteDetalhe.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <QSet>
#include <cmath>
#include <map>

namespace EXT_ {

using CamposCds::campo;
using CamposCds::digitosData;

// The code the court knows a classification by: its court code, else its number.
QString codExt(const char* alias)
{
    // NULLIF turns an empty court code into null so that COALESCE can move on: CODIGO_TCE '' with
    // CODIGO 57 gives '57'. The expression carries no column name, so a query that needs one adds
    // its own AS; the second half of a UNION goes without.
    const QString a = QString::fromLatin1(alias);
    return QStringLiteral("COALESCE(NULLIF(") + a + QStringLiteral(".CODIGO_TCE, ''), CAST(") + a
           + QStringLiteral(".CODIGO AS VARCHAR(15)))");
}

// The account's unit: the unit's court code, else organ "0" unit.
const char* const kUnidade = "COALESCE(NULLIF(TU.CODTCE, ''), C.ORGAO_EX || '0' || C.UNIDADE_EX)";

// Two decimals, as the amounts are compared and written.
double arredondado(double v)
{
    return Arredonda(v, 2);
}

QString valor(double v)
{
    return Formata_Valor(arredondado(v), 2);
}

// The nature of a balance that is zero: the side its type normally rests on.
// The transfers' types depend on the entity: the city hall (entity type 1)
// or the chamber (2).
QString naturezaOrigem(const QString& tipo, const QString& subtipo, int tipoEntidade)
{
    // The subtype has to agree with the entity: type 4, subtype 1 rests on D for entity type 1,
    // but for entity type 2 it falls through to C. Type 3 is D whatever the entity.
    if (tipo == QLatin1String("4") && subtipo == QLatin1String("1") && tipoEntidade == 1)
        return QStringLiteral("D");
    if (tipo == QLatin1String("4") && subtipo == QLatin1String("2") && tipoEntidade == 2)
        return QStringLiteral("D");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("D");
    return QStringLiteral("C");
}

QString natureza(double saldo, const QString& origem)
{
    // Rounding comes before the sign test, so a residue such as 0.004 or -0.004 takes the side
    // given by origem instead of showing C or D beside an amount of zero.
    const double s = arredondado(saldo);
    if (s > 0)
        return QStringLiteral("C");
    if (s < 0)
        return QStringLiteral("D");
    return origem;
}

// The subtypes whose breakdown the court asks for.
bool temDesdobramento(const QString& tipo, const QString& subtipo)
{
    // The comparison is by text, so the caller has to trim both values first, as registro10 does;
    // a subtype with a trailing blank would match nothing.
    return (tipo == QLatin1String("1")
            && (subtipo == QLatin1String("1") || subtipo == QLatin1String("2") || subtipo == QLatin1String("3")
                || subtipo == QLatin1String("4")))
           || (tipo == QLatin1String("4") && (subtipo == QLatin1String("1") || subtipo == QLatin1String("2")));
}

// The creditor's document: type, number and, for a foreign creditor, name.
const char* const kCredor =
    "CASE DF.CODTIP WHEN '01' THEN '2' WHEN '02' THEN '1' WHEN '03' THEN '3' END AS TIPODOCUMENTOCREDOR, "
    "CASE WHEN DF.CODTIP = '03' THEN DF.ESTRANGEIRO_DOC ELSE DF.INSMF END AS NRODOCUMENTOCREDOR, "
    "CASE WHEN DF.CODTIP = '03' THEN DF.NOME END AS NOMECREDORESTRANGEIRO, ";

// The court's kind of a financial document.
QString tipoDocumento(const char* coluna)
{
    // A null kind matches no WHEN and so reads '99', which is what a payment without a CHEQORD row
    // gets. The fragment ends in a comma, so another column has to follow it in the SELECT.
    const QString c = QString::fromLatin1(coluna);
    return QStringLiteral("CASE ") + c
           + QStringLiteral(" WHEN 2 THEN '01' WHEN 6 THEN '02' WHEN 5 THEN '03' ELSE '99' END AS TIPODOCUMENTOOP, ");
}

// The lines of the file, numbered and counted across its records.
struct Escritor {
    // Both members are references: the generator and the rules have to outlive the writer.
    TModuloGerador& dm;
    const EscritorEXT::TRegras& regras;
    // A file with no line at all carries the empty-file record.
    int linhas = 0;
    // The payments are numbered in the file; their documents carry the number.
    int pagamento = 0;
    // Number of the last record 30, set by registro30 and read by registro31. The documents of a
    // payment therefore have to be written before the next payment is.
    QString codigo;
    // The payer depends on the day only: one query per day of the month.
    std::map<QDate, QString> pagadorDoDia;

    // Returns the digits of the payer's CPF, or an empty string when no period covers the day.
    QString pagador(const QDate& data);
    void registro10();
    void registro20();
    void registro30();
    void registro31();
};

QString Escritor::pagador(const QDate& data)
{
    // The answer is kept even when it is empty, so a day without a payer is also queried only
    // once.
    auto p = pagadorDoDia.find(data);
    if (p == pagadorDoDia.end()) {
        // Both ends of the period are inclusive. Where several periods cover the same day, the
        // order by PK_ORDENPER with FIRST 1 makes the lowest key win, so the result does not
        // change from run to run.
        dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 * FROM ORDENPER WHERE EMPRESA = :EMPRESA ")
                              + dm.SQL_Da_Base(QStringLiteral("ORDENPER"))
                              + QStringLiteral("AND ORDENPER.PERINICI <= :DATA AND ORDENPER.PERFINAL >= :DATA "
                                               "AND ORDENPER.TIPO_OPERACAO = '3' ORDER BY ORDENPER.PK_ORDENPER"),
                          dm.CdsAux6,
                          {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("DATA"), Variant(data)}});
        // The value is copied into the map before CdsAux6 is closed, since the row cannot be read
        // afterwards.
        p = pagadorDoDia.emplace(data, dm.CdsAux6.Eof() ? QString() : Somente_Numeros(campo(dm.CdsAux6, "CPF"))).first;
        dm.CdsAux6.Close();
    }
    return p->second;
}

void Escritor::registro10()
{
    // Works on the row where CdsAux1 stands; moving the cursor is left to Gerar.
    TClientDataSet& cds = dm.CdsAux1;
    const QString tipo = campo(cds, "TIPOLANCAMENTO").trimmed();
    const QString subtipo = campo(cds, "SUBTIPO").trimmed();
    // For a subtype that temDesdobramento refuses, the breakdown stays blank even if the
    // classification has one, and the blank then selects the subtype's description below. Type 1
    // with subtype 5, for example, goes out without a breakdown and with DESCSUBTIPO.
    const QString desdobra =
        temDesdobramento(tipo, subtipo) ? Completa_Zeros(campo(cds, "DESDOBRASUBTIPO"), 4) : QString();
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

// A code and source without opening balance nor movement gives no line.
void Escritor::registro20()
{
    // Reads the row where CdsAux stands. A row skipped here stays in the dataset, so Gerar still
    // looks up its payments in the second walk.
    TClientDataSet& cds = dm.CdsAux;
    const QString tipo = campo(cds, "TIPO").trimmed();
    const QString subtipo = campo(cds, "SUBTIPO").trimmed();
    // The entity's type comes from TABEMPRESA through the balance query, and it matters just for
    // type 4.
    const QString origem = naturezaOrigem(tipo, subtipo, cds.FieldByName(QStringLiteral("TIPOENTIDADE")).AsInteger());
    // A negative movement belongs on the other side.
    double debitos = 0;
    double creditos = 0;
    // The sign is moved, not lost: a debit of -30.00 with a credit of 100.00 gives debits 0 and
    // credits 130.00, and the net of the row is the same as before.
    const double debito = cds.FieldByName(QStringLiteral("DEBITO")).AsFloat();
    const double credito = cds.FieldByName(QStringLiteral("CREDITO")).AsFloat();
    (debito >= 0 ? debitos : creditos) += std::fabs(debito);
    (credito >= 0 ? creditos : debitos) += std::fabs(credito);
    const double inicial = cds.FieldByName(QStringLiteral("SALDOINICIAL")).AsFloat();
    const double final_ = cds.FieldByName(QStringLiteral("SALDOFINAL")).AsFloat();
    // The test uses the amounts after the change of sides, and it leaves the closing balance out.
    // It comes before the write, so a skipped row does not count in linhas either.
    if (arredondado(inicial) == 0 && arredondado(debitos) == 0 && arredondado(creditos) == 0)
        return;
    // The year goes out only for type 4, subtype 2, in organs 01 and 02; in other rows the column
    // is blank.
    const bool exercicio = tipo == QLatin1String("4") && subtipo == QLatin1String("2")
                           && (dm.tipoOrgao == QLatin1String("01") || dm.tipoOrgao == QLatin1String("02"));
    // Balances are written without their sign, and the column after each one tells the side: an
    // opening balance of -250.00 goes as 250 with D. The two natures are worked out separately, so
    // a row may open on D and close on C.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "CODEXT"))
                        + Formata_Campo(QStringLiteral("ST"), 7, campo(cds, "CODFONTERECURSO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, exercicio ? dm.AnoAtu : QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(std::fabs(inicial)))
                        + Formata_Campo(QStringLiteral("ST"), 1, natureza(inicial, origem))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(debitos))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(creditos))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(std::fabs(final_)))
                        + Formata_Campo(QStringLiteral("ST"), 1, natureza(final_, origem)),
                    true);
    ++linhas;
}

void Escritor::registro30()
{
    // Reads the payment where CdsAux3 stands; Gerar positions it first. Missing data is logged but
    // does not stop the record, so each call writes one line.
    TClientDataSet& cds = dm.CdsAux3;
    const QString codExtPag = campo(cds, "CODEXT");
    const QString fontePag = campo(cds, "CODFONTERECURSO");
    const QString unid = campo(cds, "CODUNIDADE");
    // This rule is optional and is tested before use. aposCredor, further down, is called without
    // a test, so the rules passed in have to carry it.
    if (regras.credor)
        regras.credor(campo(cds, "CODIF"));
    // The payer is looked up for the day of the payment, not for the month. The query runs on
    // CdsAux6 and so leaves the row of CdsAux3 in place.
    const QString cpf = pagador(cds.FieldByName(QStringLiteral("DTPAGAMENTO")).AsDate());
    // The increment comes first, so the first payment of the file is number 1. The number is kept
    // as text in codigo, where registro31 finds it for the documents that follow.
    codigo = QString::number(++pagamento);
    if (cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("CPF do Pagador da Despesa"),
                       regras.semPagador + codExtPag,
                       QStringLiteral("Informar em: Contas > Cadastros Auxiliares > Autorizador da Despesa > Por "
                                      "Período ( Resp.Pagamento ) "),
                       false});
    // The unit comes from kUnidade, where a null organ or unit makes the whole concatenation null.
    // Without a court code for the unit, the field is then blank and this warning is given.
    if (unid.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) CÓDIGO DA UNIDADE/SUBUNIDADE ORÇAMENTÁRIA"),
                       regras.descricaoSemUnidade(codExtPag),
                       QStringLiteral("INFORMAR EM CONTAS >> DESPESA >> FICHAS DA DESPESA >> FICHA EXTRA - MANUTENÇÃO"),
                       false});
    // The type comes from a CASE without ELSE over a left-joined creditor. It is therefore blank
    // both when there is no creditor and when CODTIP is none of 01, 02 and 03.
    const QString tipoCredor = campo(cds, "TIPODOCUMENTOCREDOR");
    const QString nroCredor = Somente_Numeros(campo(cds, "NRODOCUMENTOCREDOR"));
    // The two warnings exclude each other: without a type, the missing number is not reported as
    // well, since filling in the creditor comes first.
    if (tipoCredor.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) Fornecedor da Ficha de Repasse/Devolução de Duodécimo não Informado!"),
                       QStringLiteral("Verificar o fornecedor da ficha de Repasse/Devolução de Duodécimo"),
                       QStringLiteral("INFORMAR EM CONTAS >> DESPESA >> FICHAS DA DESPESA >> FICHA EXTRA - MANUTENÇÃO"),
                       false});
    else if (nroCredor.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) NÚMERO DO DOCUMENTO DO CREDOR"),
                       QStringLiteral("NÃO INFORMADO. ORDEM DE PAGAMENTO: ") + campo(cds, "ORDPGSEQ"),
                       QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> FORNECEDORES >> FORNECEDORES"),
                       false});
    // A source shorter than seven characters, blank included, is replaced by 1869000 in the
    // written line: "100" goes out as 1869000. The dataset keeps its own value, and Gerar matches
    // the documents by that one.
    const QString fonte30 = fontePag.trimmed().size() < 7 ? QStringLiteral("1869000") : fontePag.trimmed();
    // Fields are written by position, so the order of this concatenation is the layout. What
    // aposCredor returns goes between the creditor's number and the amount, and may add columns of
    // its own.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codExtPag)
                        + Formata_Campo(QStringLiteral("ST"), 7, fonte30)
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NROOP"))
                        + Formata_Campo(QStringLiteral("ST"), 8, unid)
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTPAGAMENTO"))
                        + Formata_Campo(QStringLiteral("ST"), 1, tipoCredor)
                        + Formata_Campo(QStringLiteral("ST"), 14, nroCredor) + regras.aposCredor(cds)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds.FieldByName(QStringLiteral("VLOP")).AsFloat()))
                        + Formata_Campo(QStringLiteral("ST"), 200, Remove_Quebra_Linha(campo(cds, "ESPECIFICACAOOP")))
                        + Formata_Campo(QStringLiteral("ST"), 11, cpf),
                    true);
    ++linhas;
}

// A document of the payment of record 30's row.
void Escritor::registro31()
{
    // Needs two rows in place: the document in CdsAux4 and its payment in CdsAux3, which supplies
    // the order number for the warning and goes to the optional check.
    TClientDataSet& cds = dm.CdsAux4;
    const QString tipoDoc = campo(cds, "TIPODOCUMENTOOP");
    const QString descricao = campo(cds, "DESCTIPODOCUMENTOOP");
    if (regras.conferirDocumento)
        regras.conferirDocumento(dm.CdsAux3, cds);
    // The query leaves the description null for kinds 2, 6 and 5, which become 02, 01 and 03, so a
    // blank there is expected. Only under 99 does it mean that something was not filled in.
    if (tipoDoc == QLatin1String("99") && descricao.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(31) DESCRIÇÃO DO TIPO DE DOCUMENTO"),
                       QStringLiteral("NÃO INFORMADO. ORDEM DE PAGAMENTO: ") + campo(dm.CdsAux3, "ORDPGSEQ"),
                       QStringLiteral("OBRIGATÓRIO QUANDO TIPO DE DOCUMENTO FOR \"99 - OUTROS\". INFORMAR EM: "
                                      "CONTAS > CONTA CORRENTE > ORDEM DE PAGAMENTO > MANUTENÇÃO"),
                       false});
    // A blank source of the bank account is reported and the line is still written with the blank.
    if (campo(cds, "CODFONTECTB").trimmed().isEmpty())
        FonteDetalhe::Avisar_Em_Branco(dm, QStringLiteral("31"), campo(cds, "CONTA"));
    // codigo, and not the order number, ties this line to its record 30, so the call has to come
    // after that payment's registro30.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("31"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 2, tipoDoc)
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "NRODOCUMENTO"))
                        + Formata_Campo(QStringLiteral("ST"), 20, campo(cds, "CONTA"))
                        + Formata_Campo(QStringLiteral("ST"), 7, campo(cds, "CODFONTECTB"))
                        + Formata_Campo(QStringLiteral("ST"), 50, descricao)
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTPAGAMENTO"))
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        valor(cds.FieldByName(QStringLiteral("VLDOCUMENTO")).AsFloat())),
                    true);
    ++linhas;
}

// The payment of a document (CdsAux4) or of record 30 (CdsAux3), as they
// are matched: code, date, order and unit, and with `comFonte` the funding
// source too.
QString chavePagamento(TClientDataSet& cds, bool comFonte)
{
    // The date enters the key as its Julian day, so the same day gives the same text in both
    // datasets. An invalid date becomes an empty part instead of a number.
    const QDate data = cds.FieldByName(QLatin1StringView("DTPAGAMENTO")).AsDate();
    // Without the source, its part stays in the key as an empty text. The keys of both forms thus
    // have five parts, but a key made with comFonte has to be looked up in an index built with
    // comFonte too.
    return CamposCds::TLinhasPorChave::chave(
        {campo(cds, "CODEXT"), comFonte ? campo(cds, "CODFONTERECURSO") : QString(),
         data.isValid() ? QString::number(data.toJulianDay()) : QString(), campo(cds, "NROOP"),
         campo(cds, "CODUNIDADE")});
}

// The walk of the file, from its opening to its closing.
void Gerar(TModuloGerador& dm, const EscritorEXT::TRegras& regras)
{
    using TValores = TModuloGerador::TValores;
    // If the file does not open, nothing has been queried yet, so there is nothing to close.
    if (!dm.Abrir_Arquivo())
        return;
    dm.Verificar_Rateio_Pagamento();
    dm.Verificar_Duodecimo(QString());

    const QString codExt = EXT_::codExt("TE");
    const QString unidade = QString::fromLatin1(EXT_::kUnidade);
    // Values for the queries that filter by entity alone; also the base to which the month's
    // limits are added for the payments.
    const TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    const TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                           {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};
    // The values are given by position: linhas, pagamento, codigo, pagadorDoDia. A new member
    // placed among them shifts the list. One writer serves the whole file, which keeps the count
    // of lines and the numbering of payments running across the records.
    Escritor e{dm, regras, 0, 0, {}, {}};

    // New classifications of the month.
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

    // Accounts without a classification: a warning each. Here and below an
    // account without a balance account is none of the unpaid commitments.
    dm.Abrir_Consulta(QStringLiteral("SELECT E.EXTRA FROM EXTRA E WHERE E.EMPRESA = :EMPRESA ")
                          + dm.SQL_Da_Base(QStringLiteral("E"))
                          + QStringLiteral("AND COALESCE(E.BALCO, '') NOT LIKE '3211%' "
                                           "AND NOT EXISTS (SELECT 1 FROM TIPO_EXTRA T WHERE T.CODIGO = E.COD_TIPOEXTRA "
                                           "AND T.DB = E.DB) ORDER BY E.EXTRA"),
                      dm.CdsAux, entidade);
    // This loop has to finish before the balances are read, because they are opened on the same
    // CdsAux.
    for (; !dm.CdsAux.Eof(); dm.CdsAux.Next())
        dm.Gravar_Log({QStringLiteral("TIPO DA EXTRA"),
                       QStringLiteral("EXISTEM EXTRAS NÃO VINCULADAS AO TIPO DA EXTRA")
                           + regras.descricaoSemTipo(dm.CdsAux),
                       QStringLiteral("INFORMAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS: "), true});

    // Runs while CdsAux1 already holds the classifications for record 10, so the function chosen
    // here must not reopen that dataset. Duplicados_Da_Entidade works on CdsAux8 for its part.
    regras.duplicados(dm);

    // Record 10.
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux1.RecordCount(), false);
    // Records 10 are written before the balances are known, so a month without balances may still
    // have lines, and e.linhas tells the two cases apart further down.
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        e.registro10();
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    dm.CdsAux1.Close();

    // The balances of the month per code and funding source of the accounts,
    // in the order of their grouping (a code's classifications by type and
    // subtype before their sources); a part the procedure leaves empty
    // counts as nothing.
    const QDate inicio(dm.AnoAtu.toInt(), dm.mesAtu.toInt(), 1);
    // The procedure receives real dates, so the last day has to be one that exists in the month:
    // QDate turns an impossible day into an invalid date.
    const QDate fim(dm.AnoAtu.toInt(), dm.mesAtu.toInt(), dm.Dias_Mes_Texto(dm.mesAtu).toInt());
    // GROUP BY and ORDER BY go by column position, so the first five columns have to keep their
    // places. Ordinary and independent amounts are added row by row with a COALESCE on each: a
    // DEBIT of 100 with a null DEBIT_INDEPENDENTE counts as 100, where a plain sum would be null.
    // Accounts without a classification drop out through the inner join.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT ") + EXT_::codExt("C")
            + QStringLiteral(" AS CODEXT, D.TIPO AS TIPOENTIDADE, C.CODTIPO AS TIPO, C.CODSUBTIPO AS SUBTIPO, ")
            + dm.SQL_Fonte_Recurso(QStringLiteral("B"), false)
            + QStringLiteral(" AS CODFONTERECURSO, "
                             "COALESCE(SUM(A.SALDO_INICIAL), 0) AS SALDOINICIAL, "
                             "COALESCE(SUM(COALESCE(A.DEBIT, 0) + COALESCE(A.DEBIT_INDEPENDENTE, 0)), 0) AS DEBITO, "
                             "COALESCE(SUM(COALESCE(A.CREDI, 0) + COALESCE(A.CREDI_INDEPENDENTE, 0)), 0) AS CREDITO, "
                             "COALESCE(SUM(A.SALDO), 0) AS SALDOFINAL "
                             "FROM SALDO_EXTRA_DATA(:INICIO, :FIM) A "
                             "JOIN EXTRA B ON B.EXTRA = A.EXTRA AND B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                             "JOIN TIPO_EXTRA C ON C.CODIGO = B.COD_TIPOEXTRA AND C.DB = B.DB "
                             "JOIN TABEMPRESA D ON D.EMPRESA = B.EMPRESA AND D.DB = B.DB "
                             "WHERE B.EMPRESA = :EMPRESA ")
            + dm.SQL_Da_Base(QStringLiteral("B")) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5"),
        dm.CdsAux,
        {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
         {QStringLiteral("INICIO"), Variant(inicio)},
         {QStringLiteral("FIM"), Variant(fim)}});

    // The payments: apportionments of extra-budget orders, and the duodécimo
    // returns.
    const QString credor = QString::fromLatin1(EXT_::kCredor);
    // Relies on an alias DD joined earlier: DESDIS for the apportionments, RECDIS for the returns.
    // Keeping the alias the same lets both halves of each UNION share these joins, the unit and
    // the source expression. The unit is a left join, so its absence does not drop a payment.
    const QString contaExtra = QStringLiteral(
        "JOIN EXTRA C ON C.EXTRA = DD.FICHA_EXTRA AND C.EMPRESA = DD.EMPRESA AND C.DB = DD.DB "
        "JOIN TIPO_EXTRA TE ON TE.CODIGO = C.COD_TIPOEXTRA AND TE.DB = C.DB "
        "LEFT JOIN TABUNIDADE TU ON TU.CODLO = C.CODLO_EX AND TU.DB = C.DB ");
    // The month's apportionments by their days' range, which the index on
    // the apportionment's day serves; the extra-budget account is joined
    // before the creditor (one row by its key, or none), so that the month's
    // other apportionments are dropped before it is looked up.
    const QString rateios = QStringLiteral(
        "FROM RATEIO_PAGAMENTO RP "
        "JOIN DESPES DP ON DP.PKEMP = RP.PKEMP AND DP.DB = RP.DB "
        "JOIN ORDPAG OP ON OP.ORDPG = RP.ORDPG AND OP.DB = RP.DB "
        "JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB ")
        + contaExtra;
    // Kept apart from the other joins because only the payments' query needs the creditor; the
    // documents' query uses rateios without it.
    const QString credorDoRateio = QStringLiteral("LEFT JOIN DESFOR DF ON DF.CODIF = DP.CODIF AND DF.DB = DP.DB ");
    // CHEQN is tested for null on its own because a null compared with 'DESCONTO' is neither true
    // nor false, and the row would be lost. The COALESCE on BALCO does the same for accounts
    // without a balance account.
    const QString rateiosDoMes =
        QStringLiteral("WHERE DD.EXTRA = 'S' AND COALESCE(C.BALCO, '') NOT LIKE '3211%' AND DD.EMPRESA = :EMPRESA "
                       "AND (RP.CHEQN IS NULL OR RP.CHEQN <> 'DESCONTO') AND ")
        + dm.SQL_No_Mes(QStringLiteral("RP.DTLAN")) + QLatin1Char(' ') + dm.SQL_Da_Base(QStringLiteral("DD"));
    // The returns have no DESPES row, so their creditor is later taken from the extra-budget
    // account, C.CODIF.
    const QString devolucoes = QStringLiteral("JOIN RECDIS DD ON DD.FICHA = T.FICHARECEITA AND DD.DB = T.DB ")
                               + contaExtra;
    // Here BALCO has to start with 3237, so an account with a null BALCO is left out, unlike in
    // the apportionments.
    const QString devolucoesDoMes =
        QStringLiteral("WHERE T.TIPODEVOLUCAO = 'D' AND C.BALCO LIKE '3237%' AND DD.EXTRA = 'S' "
                       "AND DD.EMPRESA = :EMPRESA "
                       "AND ")
        + dm.SQL_No_Mes(QStringLiteral("T.DTLAN")) + QLatin1Char(' ') + dm.SQL_Da_Base(QStringLiteral("DD"));
    // The entity's value plus those for the fragments of SQL_No_Mes; both queries below filter by
    // month with that function and share the set.
    const TValores noMes = dm.Valores_No_Mes(entidade);
    const QString fonteDD = dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false);
    // Both halves of both queries have eleven plain columns followed by the sum, which is why one
    // text serves all four. A column added to a SELECT has to be added to the other half of its
    // UNION and counted here.
    const QString grupo = QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 ");
    // Apportionments that agree in the eleven columns become one payment: 40.00 and 60.00 of the
    // same order on the same day give one row of 100.00. Returns are stored negative, so -500.00
    // is selected by the sign and written as 500.00, with TRANSFENTIDADE standing for the order.
    // The rows are ordered by day and order, and the numbering of records 30 follows that order
    // within each balance row.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + codExt + QStringLiteral(" AS CODEXT, ") + fonteDD
                          + QStringLiteral(" AS CODFONTERECURSO, CAST(RP.DTLAN AS DATE) AS DTPAGAMENTO, "
                                           "OP.ORDPG AS NROOP, ")
                          + unidade + QStringLiteral(" AS CODUNIDADE, DF.CODIF, ") + credor
                          + QStringLiteral("CAST(SUBSTRING(COALESCE(NULLIF(OP.PRODU, ''), DP.PRODU) FROM 1 FOR 200) "
                                           "AS VARCHAR(200)) AS ESPECIFICACAOOP, "
                                           "OP.ORDPGSEQ, SUM(RP.VALOR) AS VLOP ")
                          + rateios + credorDoRateio + rateiosDoMes + QStringLiteral("AND RP.VALOR > 0 ") + grupo
                          + QStringLiteral("UNION SELECT ") + codExt + QStringLiteral(", ") + fonteDD
                          + QStringLiteral(", CAST(T.DTLAN AS DATE), T.TRANSFENTIDADE, ") + unidade
                          + QStringLiteral(", DF.CODIF, ") + credor
                          + QStringLiteral("CAST(SUBSTRING(T.HISTO FROM 1 FOR 200) AS VARCHAR(200)), T.TRANSFENTIDADE, "
                                           "ABS(SUM(T.VALOR)) "
                                           "FROM TRANSFENTIDADE T ")
                          + devolucoes + QStringLiteral("LEFT JOIN DESFOR DF ON DF.CODIF = C.CODIF AND DF.DB = C.DB ")
                          + devolucoesDoMes + QStringLiteral("AND T.VALOR < 0 ") + grupo
                          + QStringLiteral("ORDER BY 3, 4, 1, 2"),
                      dm.CdsAux3, noMes);

    // Their documents.
    const QString contaBanco = QStringLiteral("COALESCE(NULLIF(H.CODIGO_TCE, ''), CAST(H.CONTA AS VARCHAR(20))) AS CONTA, ")
                               + dm.SQL_Fonte_Recurso(QStringLiteral("DET"), false) + QStringLiteral(" AS CODFONTECTB, ");
    // The first five columns repeat the payment's, since chavePagamento builds its key from them.
    // Amounts are not filtered by sign here, so entries of 100.00 and -20.00 in one group give a
    // document of 80.00. The bank account is an inner join: without it there is no document row.
    // CHEQORD is a left join: without it the document is kept, with kind 99 and no description,
    // and registro31 logs it.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT ") + codExt + QStringLiteral(" AS CODEXT, ") + fonteDD
            + QStringLiteral(" AS CODFONTERECURSO, CAST(RP.DTLAN AS DATE) AS DTPAGAMENTO, RP.ORDPG AS NROOP, ")
            + unidade + QStringLiteral(" AS CODUNIDADE, ") + EXT_::tipoDocumento("CQ.TIPODOCFINAN")
            + QStringLiteral("CAST(CASE WHEN CQ.TIPODOCFINAN IN (2, 6, 5) THEN NULL "
                             "ELSE COALESCE(NULLIF(CQ.DESCR_TIPODOCFINAN, ''), DOC.DESCR) END AS VARCHAR(100)) "
                             "AS DESCTIPODOCUMENTOOP, CQ.CHEQN AS NRODOCUMENTO, ")
            + contaBanco + QStringLiteral("OP.ORDPGSEQ, SUM(RP.VALOR) AS VLDOCUMENTO ") + rateios
            + QStringLiteral("JOIN DESCON_DETALHE DET ON DET.CONTA = RP.CONTA AND DET.CONTAD = RP.CONTAD "
                             "AND DET.DB = RP.DB "
                             "JOIN DESCON H ON H.CONTA = DET.CONTA AND H.DB = DET.DB "
                             "LEFT JOIN CHEQORD CQ ON CQ.CHEQORD = RP.CHEQORDR AND CQ.DB = RP.DB "
                             "LEFT JOIN TIPO_DOC_FINANCEIRO DOC ON DOC.CODIGO = CQ.TIPODOCFINAN AND DOC.DB = CQ.DB ")
            + rateiosDoMes + grupo + QStringLiteral("UNION SELECT ") + codExt + QStringLiteral(", ") + fonteDD
            + QStringLiteral(", CAST(T.DTLAN AS DATE), T.TRANSFENTIDADE, ") + unidade + QStringLiteral(", ")
            + EXT_::tipoDocumento("T.TIPODOCFINAN")
            + QStringLiteral("CAST(CASE WHEN T.TIPODOCFINAN IN (2, 6, 5) THEN NULL ELSE DOC.DESCR END "
                             "AS VARCHAR(100)), T.CHEQUE, ")
            + contaBanco + QStringLiteral("T.TRANSFENTIDADE, ABS(SUM(T.VALOR)) FROM TRANSFENTIDADE T ") + devolucoes
            + QStringLiteral("JOIN DESCON_DETALHE DET ON DET.CONTA = T.CONTADESTINO AND DET.CONTAD = T.CONTADDESTINO "
                             "AND DET.DB = T.DB "
                             "JOIN DESCON H ON H.CONTA = DET.CONTA AND H.DB = DET.DB "
                             "LEFT JOIN TIPO_DOC_FINANCEIRO DOC ON DOC.CODIGO = T.TIPODOCFINAN AND DOC.DB = T.DB ")
            + devolucoesDoMes + grupo + QStringLiteral("ORDER BY 3, 4, 6, 8"),
        dm.CdsAux4, noMes);

    // Payments are written only under a balance row, so without balances neither records 20 nor 30
    // and 31 can follow. The datasets already opened are closed unread.
    if (dm.CdsAux.Eof()) {
        dm.CdsAux.Close();
        dm.CdsAux3.Close();
        dm.CdsAux4.Close();
        // A month with nothing to send still sends the empty-file record.
        regras.semSaldos(dm, e.linhas);
        // This branch returns early and so has to close the file itself.
        dm.Fechar_Arquivo();
        return;
    }

    // Record 20.
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // The loop ends only because Proximo_Registro moves CdsAux on; registro20 does not touch the
    // cursor.
    while (!dm.CdsAux.Eof()) {
        e.registro20();
        dm.Proximo_Registro();
    }

    // Records 30 and 31, by balance row again: the payments of a code (and
    // source) and the documents of a payment looked up by key, in their
    // datasets' order.
    using CamposCds::TLinhasPorChave;
    // The indexes are built once, after the queries, and hold record numbers. CdsAux3 and CdsAux4
    // therefore have to stay open and in the same order until the walk ends. Where the cursors
    // rest after the building does not matter, because each read below is preceded by setRecNo.
    const TLinhasPorChave pagamentosDoCodigo(dm.CdsAux3, [&] { return campo(dm.CdsAux3, "CODEXT"); });
    // The same payments by code and source together, for the exact match that is tried first.
    const TLinhasPorChave pagamentosDaFonte(dm.CdsAux3, [&] {
        return TLinhasPorChave::chave({campo(dm.CdsAux3, "CODEXT"), campo(dm.CdsAux3, "CODFONTERECURSO")});
    });
    // Two indexes over the same documents: the exact one, and the one without source for payments
    // whose old source finds no document.
    const TLinhasPorChave documentosComFonte(dm.CdsAux4, [&] { return chavePagamento(dm.CdsAux4, true); });
    const TLinhasPorChave documentosSemFonte(dm.CdsAux4, [&] { return chavePagamento(dm.CdsAux4, false); });
    // Compared as text, so January has to come as "01" with its zero.
    const bool janeiro = dm.mesAtu == QLatin1String("01");
    // A payment goes once, under the first balance row that takes it: the
    // code's every old-source row takes it outside January, which would
    // send it once per row and its records 30 above the code's balance.
    QSet<int> pagos;
    // Goes back to the first row, since the writing of records 20 left the cursor at the end.
    for (dm.CdsAux.First(); !dm.CdsAux.Eof(); dm.CdsAux.Next()) {
        const QString extra = campo(dm.CdsAux, "CODEXT");
        // Without a code there is no key to look payments up by, so the row is reported and passed
        // over.
        if (extra.trimmed().isEmpty()) {
            dm.Gravar_Log({regras.legendaSemCodigo,
                           QStringLiteral("EXISTEM EXTRAS NÃO VINCULADAS AO TIPO DA EXTRA"),
                           QStringLiteral("INFORMAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS"), false});
            continue;
        }
        const QString fonte = campo(dm.CdsAux, "CODFONTERECURSO");
        // Empty when no payment has exactly this code and source; only then is the match by code
        // alone considered.
        const std::span<const int> daFonte = pagamentosDaFonte.linhas(TLinhasPorChave::chave({extra, fonte}));
        // An old three-digit source matches any payment of the code, outside January.
        const bool soCodigo = daFonte.empty() && !janeiro && fonte.size() == 3;
        // For code 57 with a balance under source "100" in month 03 and payments only under
        // "1500000", the exact list is empty and all payments of 57 are taken. In month 01, or
        // with a source of seven characters, the same row takes none. The index by code is keyed
        // by the bare code, so it is looked up without TLinhasPorChave::chave.
        for (const int pagamento : soCodigo ? pagamentosDoCodigo.linhas(extra) : daFonte) {
            // In that example a later row of code 57 with source "1500000" finds the same payments
            // by the exact key, and this test passes over them.
            if (pagos.contains(pagamento))
                continue;
            pagos.insert(pagamento);
            // Positions the payment for all that follows: registro30, the keys of the documents
            // and the warnings of registro31 read this row.
            dm.CdsAux3.setRecNo(pagamento);
            e.registro30();
            // An old three-digit source matches any document of the payment, outside January.
            const std::span<const int> comFonte = documentosComFonte.linhas(chavePagamento(dm.CdsAux3, true));
            // The source of the payment itself, which after a match by code alone may differ from
            // that of the balance row.
            const QString fontePag = campo(dm.CdsAux3, "CODFONTERECURSO");
            // Documents are matched with the source unless three things hold together: none was
            // found, the month is not January and the source has three characters. A payment of
            // source "100" in month 05 without exact documents takes those that agree in code,
            // date, order and unit; one with a seven-character source gets no record 31.
            const bool porFonte = !comFonte.empty() || janeiro || fontePag.size() != 3;
            for (const int documento :
                 porFonte ? comFonte : documentosSemFonte.linhas(chavePagamento(dm.CdsAux3, false))) {
                // Only CdsAux4 moves in this loop; CdsAux3 stays on the payment.
                dm.CdsAux4.setRecNo(documento);
                e.registro31();
            }
        }
    }
    dm.CdsAux.Close();
    dm.CdsAux3.Close();
    dm.CdsAux4.Close();
    // As above: nothing sent, the empty-file record.
    if (e.linhas == 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace EXT_

// Takes just the creditor's columns and leaves the other rules at their defaults. The local rules
// live until the inner call returns, which is as long as the writer refers to them.
void EscritorEXT::Gerar(TModuloGerador& dm, const TCredorAno::TCampos& aposCredor)
{
    TRegras regras;
    regras.aposCredor = aposCredor;
    EXT_::Gerar(dm, regras);
}

void EscritorEXT::Gerar(TModuloGerador& dm, const TRegras& regras)
{
    EXT_::Gerar(dm, regras);
}

QString EscritorEXT::Sem_Tipo_Com_Ficha(TClientDataSet& extra)
{
    // EXTRA is the only column that Gerar's query of unclassified accounts selects, so a
    // description put in place of this one can count on no other.
    return QStringLiteral(" - FICHA: ") + CamposCds::campo(extra, "EXTRA");
}

QString EscritorEXT::Sem_Unidade_Com_Codigo(const QString& codExt)
{
    return QStringLiteral("NÃO INFORMADO. - Cod. Extra: ") + codExt;
}

// condicao continues the EXISTS over EXTRA E and has to close its parenthesis, with a trailing
// blank; valores brings the parameters it names. The condition limits TE alone, so the other
// classification of the clash need not be in use by the entity.
void EscritorEXT::Verificar_Duplicados(TModuloGerador& dm, const QString& condicao,
                                       const TModuloGerador::TValores& valores)
{
    using CamposCds::campo;
    // IS DISTINCT FROM also compares nulls: a breakdown that is null on one side and filled on the
    // other is a difference, while two nulls are equal. With a plain <> the first case would be
    // missed.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT TE.CODIGO_TCE, TE.CODTIPO, TE.CODSUBTIPO, TE.CODDESDSUBTIPO "
                       "FROM TIPO_EXTRA TE WHERE TE.CODIGO_TCE IS NOT NULL ")
            + dm.SQL_Da_Base(QStringLiteral("TE"))
            + QStringLiteral("AND EXISTS (SELECT 1 FROM EXTRA E WHERE E.COD_TIPOEXTRA = TE.CODIGO AND E.DB = TE.DB ")
            + condicao
            + QStringLiteral("AND EXISTS (SELECT 1 FROM TIPO_EXTRA T2 WHERE T2.CODIGO_TCE = TE.CODIGO_TCE "
                             "AND T2.DB = TE.DB AND (T2.CODTIPO IS DISTINCT FROM TE.CODTIPO "
                             "OR T2.CODSUBTIPO IS DISTINCT FROM TE.CODSUBTIPO "
                             "OR T2.CODDESDSUBTIPO IS DISTINCT FROM TE.CODDESDSUBTIPO))"),
        dm.CdsAux8, valores);
    // Each entry is the description, a tab and the code, so that sorting works on the whole text
    // and the code can still be split off for the title. Code 57 used by the entity with types 1
    // and 4 gives two entries, one per type.
    QStringList duplicados;
    for (; !dm.CdsAux8.Eof(); dm.CdsAux8.Next())
        duplicados << QStringLiteral("CÓDIGO_TCE: ") + campo(dm.CdsAux8, "CODIGO_TCE") + QStringLiteral(" - TIPO: ")
                          + campo(dm.CdsAux8, "CODTIPO") + QStringLiteral(" - SUBTIPO: ") + campo(dm.CdsAux8, "CODSUBTIPO")
                          + QStringLiteral(" - DESDOBRO: ") + campo(dm.CdsAux8, "CODDESDSUBTIPO") + QLatin1Char('\t')
                          + campo(dm.CdsAux8, "CODIGO_TCE");
    // Sorted as text, so code 10 comes before code 9. The warnings have a steady order that the
    // query, which has no ORDER BY, does not give.
    duplicados.sort();
    duplicados.removeDuplicates();
    for (const QString& d : duplicados) {
        const QStringList partes = d.split(QLatin1Char('\t'));
        dm.Gravar_Log({QStringLiteral("EXTRA TCE \"DUPLICADO\" : ") + partes.at(1),
                       QStringLiteral("EXTRAS COM MESMO CÓDIGO TCE, MAS COM TIPO/SUBTIPO/DESDOBRO DISTINTOS ") + partes.at(0),
                       QStringLiteral("ACERTAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS "), false});
    }
    dm.CdsAux8.Close();
}

void EscritorEXT::Duplicados_Da_Entidade(TModuloGerador& dm)
{
    // The parenthesis in the text closes the EXISTS opened in Verificar_Duplicados.
    Verificar_Duplicados(dm, QStringLiteral("AND E.EMPRESA = :EMPRESA) "),
                         {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
}

void EscritorEXT::Sem_Saldos(TModuloGerador& dm, int linhas)
{
    // Records 10 may already be in the file; the empty-file record goes out only when no line
    // does.
    if (linhas == 0)
        dm.Gravar_Arquivo_Vazio();
}

// Lists each replaceable rule with its value in force. The list is kept by hand: aposCredor,
// credor and conferirDocumento are not in it, and a new member of TRegras appears only once it is
// added here.
std::vector<TRegraLida> EscritorEXT::Regras(const TRegras& regras)
{
    const QString p = QStringLiteral("arquivos/AM/EXT/EscritorEXT.h TRegras");
    // Wraps the text in quotation marks, so that an empty text or one with blanks at its ends can
    // still be seen.
    const auto palavras = [&](const char* nome, const QString& texto) {
        return TRegraLida{p, QString::fromLatin1(nome), QLatin1Char('"') + texto + QLatin1Char('"'), TTipoRegra::Palavras};
    };
    // Each default goes in twice, as a pointer and as its written name. The compiler checks only
    // the pointer, so a renamed function needs its text changed too.
    return {Regra_Escolha(p, "descricaoSemTipo", regras.descricaoSemTipo, &Sem_Tipo_Com_Ficha, "&Sem_Tipo_Com_Ficha"),
            Regra_Escolha(p, "duplicados", regras.duplicados, &Duplicados_Da_Entidade, "&Duplicados_Da_Entidade"),
            Regra_Escolha(p, "semSaldos", regras.semSaldos, &Sem_Saldos, "&Sem_Saldos"),
            palavras("legendaSemCodigo", regras.legendaSemCodigo),
            palavras("semPagador", regras.semPagador),
            Regra_Escolha(p, "descricaoSemUnidade", regras.descricaoSemUnidade, &Sem_Unidade_Com_Codigo,
                          "&Sem_Unidade_Com_Codigo")};
}
