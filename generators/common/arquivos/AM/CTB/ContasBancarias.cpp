/*
 * Gives the layouts of the bank account file their shared parts: SQL fragments that choose
 * accounts and sum the cash book, rules that class balances and movements, and the writers of
 * records 40 and 50. Periodo_Do_Mes fixes the month's dates, and Periodo::valores hands a query
 * the parameters it names. Concluir_Arquivo ends the file, with December's listing for the
 * statements before the close. It needs the file open and Contador holding the records already
 * written, since the writers here only add to it. The module's CdsAux5, CdsAux6 and cdsAux7 are
 * reused on the way.
 */
#include "generators/common/arquivos/AM/CTB/ContasBancarias.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/report/TReport.h"
#include "platform/text/Regional.h"

#include <QDate>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ContasBancarias {

QString valor(const Decimal& v)
{
    return Formata_Valor(v.toDouble(), 2);
}

// The names as views of their literals: the field's lookup remembers a
// name by its address.
QString texto(TClientDataSet& cds, const char* campo)
{
    return cds.FieldByName(QLatin1StringView(campo)).AsString().trimmed();
}

Decimal dinheiro(TClientDataSet& cds, const char* campo)
{
    TField& f = cds.FieldByName(QLatin1StringView(campo));
    // A null amount counts as zero, so callers can add it or turn its sign without a test.
    return f.IsNull() ? Decimal() : f.AsCurrency();
}

QString data(TClientDataSet& cds, const char* campo)
{
    TField& f = cds.FieldByName(QLatin1StringView(campo));
    // A null date becomes an empty text, which registro50 relies on to tell a closed account from
    // a reopened one.
    return f.IsNull() ? QString() : Regional::DateToStr(f.AsDateTime().date());
}

QDate comoData(const QString& t)
{
    // Takes only texts such as "05.03.2024"; another form gives an invalid date. That is why
    // Periodo_Do_Mes builds its texts with dots and two digits.
    return QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
}

void passo(TModuloGerador& dm)
{
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    dm.Processar_Mensagens();
}

const char* const kOndeConta = "INFORMAR EM: MÓDULO CONTAS - CONTA CORRENTES  - MANUTENÇÃO.";

bool Partes_Separadas()
{
    // With no DM, a closed client dataset or no CONTATCE column the answer is false, and
    // Partes_Da_Conta then cuts the parts out of the combined texts.
    TField* contaTce = DM && DM->CdsCliente.Active() ? DM->CdsCliente.FindField(QStringLiteral("CONTATCE")) : nullptr;
    return contaTce && contaTce->AsString().trimmed() == QLatin1String("S");
}

PartesConta Partes_Da_Conta(TClientDataSet& c, bool partesSeparadas, TDigito digito)
{
    // These four columns already hold the parts, so they are taken without cutting and `digito` is
    // not called.
    if (partesSeparadas)
        return {texto(c, "AGENCIA_XML"), texto(c, "DVAGENCIA_XML"), texto(c, "CONTA_XML"), texto(c, "DV_CONTA_XML")};
    // Here number and digit share one text: "12345-6" gives the account "12345", while its digit
    // is whatever the caller's `digito` makes of the whole text.
    const QString ag = texto(c, "AGENCIA");
    const QString contac = texto(c, "CONTAC");
    PartesConta r{Antes_Do_Traco(ag), texto(c, "DVAGENCIA"), Antes_Do_Traco(contac), digito(contac)};
    // The agency's own digit column goes first; only when it is empty is the digit drawn from the
    // agency text, by the same rule as the account's.
    if (r.agenciaDV.isEmpty())
        r.agenciaDV = digito(ag);
    return r;
}

QString Agencia_Da_Conta()
{
    // Expects the account table under the alias dc. As an inner join it drops accounts without an
    // agency row, and the closing blank lets more SQL follow directly.
    return QStringLiteral("JOIN AGENCIA ag ON ag.PK_AGENCIA = dc.FK_AGENCIA AND ag.DB = dc.DB ");
}

// A value of blanks is checked as empty: the file writes it empty.
void Verificar_Conta10(TModuloGerador& dm, const QString& contac, const QString& banco, const PartesConta& partes,
                       const QString& nome)
{
    // A missing part is logged and the check goes on, so one account can log up to four entries.
    // Nothing is returned: the caller writes its record either way. An empty check digit is not
    // logged.
    const auto falta = [&](const QString& campo) {
        dm.Gravar_Log({campo + contac, QStringLiteral("NÃO INFORMADO."), QString::fromUtf8(kOndeConta), false});
    };
    if (banco.isEmpty())
        falta(QStringLiteral("BANCO DA CONTA: "));
    if (partes.agencia.trimmed().isEmpty())
        falta(QStringLiteral("AGENCIA DA CONTA: "));
    if (nome.trimmed().isEmpty())
        falta(QStringLiteral("NOME DA CONTA: "));
    if (partes.conta.trimmed().isEmpty())
        falta(QStringLiteral("NUMERO DA CONTA: "));
}

// Writes the current row of CdsAux5 without moving it. A row from Alteradas_Do_Mes has no
// agreement, so its number and signing date go empty.
void registro40(TModuloGerador& dm)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("40"))
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 20, texto(dm.CdsAux5, "CODCTB"))
                        + Formata_Campo(QStringLiteral("ST"), 50,
                                        dm.CdsAux5.FieldByName(QStringLiteral("NOME_COMPLETO")).AsString())
                        + Formata_Campo(QStringLiteral("ST"), 30, texto(dm.CdsAux5, "NROCONV"))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(dm.CdsAux5, "DTASSI")),
                    true);
}

// An account closed ("E") or, without a closing date, reopened ("R").
void registro50(TModuloGerador& dm)
{
    // The closing date decides both fields: an account with a closing and a reopening date goes as
    // "E" with the closing one. The reopening date is read only when the closing date is null.
    const QString encerra = data(dm.CdsAux6, "DATA_ENCERRA");
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("50"))
            + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
            + Formata_Campo(QStringLiteral("ST"), 20, texto(dm.CdsAux6, "CODCTB"))
            + Formata_Campo(QStringLiteral("ST"), 1, encerra.isEmpty() ? QStringLiteral("R") : QStringLiteral("E"))
            + Formata_Campo(QStringLiteral("DS"), 8, encerra.isEmpty() ? data(dm.CdsAux6, "DT_REABERTURA") : encerra),
        true);
}

// The order of QString::compare without case; ASCII texts, nearly all of the
// keys, compared here with their letters folded, as it folds them.
int MenorSemCaixa::compara(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = pa[i].unicode(), y = pb[i].unicode();
        // The first character outside ASCII hands the whole pair to Qt. What came before was equal
        // apart from case, so the answer fits the comparison made so far.
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive);
        if (x == y)
            continue;
        // Folding goes to small letters because the direction changes the order: "_" (95) comes
        // before "b" (98) but would come after "B" (66).
        x = (x >= u'A' && x <= u'Z') ? char16_t(x + 32) : x;
        y = (y >= u'A' && y <= u'Z') ? char16_t(y + 32) : y;
        if (x != y)
            return x < y ? -1 : 1;
    }
    // One text is the beginning of the other, so the shorter goes first: "12" before "123". Only
    // equal lengths give 0.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

namespace ContasBancarias_ {

// Two keys field by field, the first field that differs deciding.
template <typename Compara>
bool Menor(const QStringList& a, const QStringList& b, Compara compara)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (const int c = compara(a[i], b[i]); c != 0)
            return c < 0;
    // With the shared fields equal, the key of fewer fields is the lesser. Two equal keys give
    // false, as the strict order of the standard containers and sorts demands.
    return a.size() < b.size();
}

} // namespace ContasBancarias_

bool MenorSemCaixa::operator()(const QStringList& a, const QStringList& b) const
{
    // Keys that differ only in the case of their letters are equivalent here, so a map or set
    // ordered by this type keeps one entry for them.
    return ContasBancarias_::Menor(a, b, &MenorSemCaixa::compara);
}

bool MenorExato::operator()(const QStringList& a, const QStringList& b) const
{
    return ContasBancarias_::Menor(a, b, &MenorExato::compara);
}

TModuloGerador::TValores Periodo::valores(std::initializer_list<const char*> nomes) const
{
    TModuloGerador::TValores v;
    for (const char* n : nomes)
        for (const auto& par : todos)
            if (par.first == QLatin1String(n))
                v.push_back(par);
    return v;
}

Periodo Periodo_Do_Mes(const TModuloGerador& dm)
{
    Periodo p;
    // The month has to come as two digits: both the date texts and the test for "01" below depend
    // on it.
    const QString mesAno = dm.mesAtu + QLatin1Char('.') + dm.AnoAtu;
    p.inicioMes = QStringLiteral("01.") + mesAno;
    // Balances start on the 2nd in January and on the 1st in other months: 02.01.2024, but
    // 01.02.2024. SINI carries this date, INI the plain first day.
    p.inicioSaldo = (dm.mesAtu == QLatin1String("01") ? QStringLiteral("02.") : QStringLiteral("01.")) + mesAno;
    // Counted from inicioMes, which therefore has to be set before it.
    p.fimMes = QString::number(TModuloGerador::Ultimo_Dia_Mes(p.inicioMes)) + QLatin1Char('.') + mesAno;
    p.todos = {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
               {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
               {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))},
               {QStringLiteral("INI"), Variant(comoData(p.inicioMes))},
               {QStringLiteral("SINI"), Variant(comoData(p.inicioSaldo))},
               {QStringLiteral("FIM"), Variant(comoData(p.fimMes))}};
    return p;
}

// A court code of blanks is none: kept as typed it would send the account
// without its code.
QString Codigo_Conta(const char* a)
{
    // The court code goes trimmed, else the account's own number as text: a code of ' 123 ' gives
    // '123', while a blank one on account 37 gives '37'. The single arg fills both places of the
    // alias.
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1.CODIGO_TCE), ''), CAST(%1.CONTA AS VARCHAR(20)))")
        .arg(QLatin1String(a));
}

QString Nao_Encerrada(const char* a)
{
    // An account closed during the month still belongs to it. For MES 5 and ANO 2024 a closing on
    // 10.05.2024 stays and one on 30.04.2024 drops out. The query must bind both parameters.
    return QStringLiteral(" AND (%1.DATA_ENCERRA IS NULL OR (EXTRACT(YEAR FROM %1.DATA_ENCERRA) = :ANO "
                          "AND EXTRACT(MONTH FROM %1.DATA_ENCERRA) >= :MES)) ")
        .arg(QLatin1String(a));
}

QString Tipo_Conta(const char* a)
{
    // An account without a type counts as type 1. Compared raw, a null would make `<> 0` unknown
    // and the account would vanish from the queries.
    return QStringLiteral("COALESCE(%1.TIPOCONTABANCARIA_MA, 1)").arg(QLatin1String(a));
}

QString Conta_Bancaria(const char* a)
{
    return QStringLiteral(" AND ") + Tipo_Conta(a) + QStringLiteral(" <> 0");
}

QString Livro_Somado_Por_Detalhe(const QString& limite)
{
    // `limite` completes the condition on the posting date, as in "<= :FIM". Postings are summed
    // per account and detail before the joins, so the outer query meets one sum per detail instead
    // of the single postings.
    return QStringLiteral(" FROM (SELECT o.CONTA, o.CONTAD, o.DB, SUM(COALESCE(o.CREDI, 0) - COALESCE(o.DEBIT, 0)) AS VALOR "
                          "FROM ORDCAI o WHERE o.DTLAN ")
           + limite + TModuloGerador::SQL_Da_Base(QStringLiteral("o"))
           + QStringLiteral(" GROUP BY o.CONTA, o.CONTAD, o.DB) b "
                            "JOIN DESCON_DETALHE c ON c.CONTA = b.CONTA AND c.CONTAD = b.CONTAD AND c.DB = b.DB "
                            "JOIN DESCON a ON a.CONTA = c.CONTA AND a.DB = c.DB WHERE a.EMPRESA = :EMPRESA AND ")
           + Tipo_Conta("a") + QStringLiteral(" <> 0 AND CAST(a.DTLAN AS DATE) <= :FIM") + Nao_Encerrada("a");
}

QString Saldo_CEC(const char* d, const char* c, bool movimento, bool previdencia)
{
    // The four codes kept out of '1' match no later branch and so reach the closing ELSE, which
    // gives '2'.
    const QString conta1 = QStringLiteral(" WHEN %1.BALCO_TCE LIKE '111%' AND %1.BALCO_TCE NOT LIKE '1113%' AND "
                                          "%1.BALCO_TCE NOT IN ('111110100', '111110200', '111113000', '111210100') "
                                          "THEN '1' WHEN %1.BALCO_TCE LIKE '1113%' THEN '3'");
    const QString quatro =
        previdencia ? QStringLiteral(" WHEN %1.BALCO_TCE LIKE '114%' AND %1.ISF = 'P' THEN '4'") : QString();
    // The first WHEN that holds wins, so the order of the pieces is the rule. With `previdencia`,
    // a detail of BALCO_TCE '114110100', ISF 'P' and TIPOCONTA_TCE '2' gives '4' as a movement,
    // where that test leads, but '2' as a balance, where it comes last.
    QString corpo = movimento ? quatro
                                    + QStringLiteral(" WHEN %1.BALCO_TCE LIKE '114%' OR %1.TIPOCONTA_TCE = '2' THEN '2'")
                                    + conta1
                              : QStringLiteral(" WHEN (%1.BALCO_TCE LIKE '114%' AND %1.ISF = 'F') OR "
                                               "%1.TIPOCONTA_TCE = '2' THEN '2'")
                                    + conta1 + quatro;
    // A type other than 1 or 2 gives an empty class before the remaining tests. The %2 is filled
    // before the body is joined on: arg fills the lowest marker first and would otherwise put the
    // type into the body's %1.
    return QStringLiteral("CAST(CASE WHEN %2 NOT IN (1, 2) THEN ''").arg(Tipo_Conta(c))
           + corpo.replace(QStringLiteral("%1"), QLatin1String(d)) + QStringLiteral(" ELSE '2' END AS VARCHAR(1))");
}

bool Eh_Receita(const QString& tipo)
{
    // Types are compared as texts of two digits, so "1" would not be found.
    static const QStringList receitas{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                      QStringLiteral("15"), QStringLiteral("16")};
    return receitas.contains(tipo);
}

Decimal Valor_Do_Tipo(TClientDataSet& cds, const QString& tipo)
{
    // The type sets both column and sign: with VAREC at 150.00, types 01 and 04 give 150.00 and
    // types 02 and 03 give -150.00. The rest read VALOR, types 15 and 16 included, though
    // Eh_Receita counts them as revenue.
    if (tipo == QLatin1String("01") || tipo == QLatin1String("04"))
        return dinheiro(cds, "VAREC");
    if (tipo == QLatin1String("02") || tipo == QLatin1String("03"))
        return -dinheiro(cds, "VAREC");
    return dinheiro(cds, "VALOR");
}

QString Tipo_Entre_Exercicios(const QString& tipo, const QString& tipoMov, const QString& fonte,
                              const QString& fonteOutra)
{
    // The type turns to "94" only when the sources' first digits cross between 2 and 1 in the
    // direction that goes with the movement: tipoMov "1" with "200" against "100" does, tipoMov
    // "2" with the same pair keeps its type. The second case mirrors the first, and an empty
    // source matches neither.
    if ((tipoMov == QLatin1String("1") && fonte.startsWith(QLatin1Char('2')) && fonteOutra.startsWith(QLatin1Char('1')))
        || (tipoMov == QLatin1String("2") && fonte.startsWith(QLatin1Char('1'))
            && fonteOutra.startsWith(QLatin1Char('2'))))
        return QStringLiteral("94");
    return tipo;
}

QString Antes_Do_Traco(const QString& t)
{
    // Cuts at the first dash: "12345-6" gives "12345", and a text without a dash comes back whole.
    const qsizetype i = t.indexOf(QLatin1Char('-'));
    return i < 0 ? t : t.left(i);
}

QString Segunda_Parte(const QString& t)
{
    // Takes what stands between the first dash and the next, so "12-3-4" gives "3". Without a dash
    // there is no second part and the result is empty.
    return t.contains(QLatin1Char('-')) ? t.section(QLatin1Char('-'), 1, 1) : QString();
}

QString Soma_Caixa()
{
    // The text returned still holds %1, where the caller puts the condition on the posting date
    // with arg. It is tied to the outer query's alias dd, and the outer COALESCE turns a detail
    // without postings into 0 instead of null.
    return QStringLiteral("COALESCE((SELECT SUM(COALESCE(o.CREDI, 0) - COALESCE(o.DEBIT, 0)) FROM ORDCAI o "
                          "WHERE o.FK_DESCON_DETALHE = dd.PK_DESCON_DETALHE AND o.DTLAN %1")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("o")) + QStringLiteral("), 0)");
}

QString Alteradas_Do_Mes()
{
    // The casts give the two empty columns the types of the agreement columns they are united
    // with. An account registered in the month itself is left out even if altered. The IS NOT NULL
    // test matters: without it a null DTLAN would make the NOT unknown and drop the account.
    return QStringLiteral("SELECT ") + Codigo_Conta("dc")
           + QStringLiteral(" AS CODCTB, dc.NOME_COMPLETO, CAST('' AS VARCHAR(30)) AS NROCONV, "
                            "CAST(NULL AS DATE) AS DTASSI FROM DESCON dc WHERE dc.EMPRESA = :EMPRESA AND ")
           + Tipo_Conta("dc")
           + QStringLiteral(" <> 0 AND EXTRACT(MONTH FROM dc.DT_ALTERAR) = :MES "
                            "AND EXTRACT(YEAR FROM dc.DT_ALTERAR) = :ANO "
                            "AND NOT (dc.DTLAN IS NOT NULL AND EXTRACT(MONTH FROM dc.DTLAN) = :MES "
                            "AND EXTRACT(YEAR FROM dc.DTLAN) = :ANO)")
           + Nao_Encerrada("dc") + TModuloGerador::SQL_Da_Base(QStringLiteral("dc"));
}

// An agreement number of blanks in the court's pattern is none, as the
// account code: kept as typed it would send the agreement without a number.
QString Convenios_Das_Contas(const QString& condicao)
{
    // The columns follow the order of Alteradas_Do_Mes, whose names hold for the whole union.
    // `condicao` lands bare between two ANDs, so a condition with an OR has to bring its own
    // brackets.
    return QStringLiteral("SELECT ") + Codigo_Conta("dc") + QStringLiteral(", dc.NOME_COMPLETO, CAST(")
           + TModuloGerador::SQL_Numero_Convenio(QStringLiteral("cv"))
           + QStringLiteral(" AS VARCHAR(30)), cv.DTASSI FROM DESCON dc JOIN CADCONV cv ON cv.CONTA = dc.CONTA "
                            "AND cv.DB = dc.DB AND cv.TIPO BETWEEN 4 AND 7 WHERE dc.EMPRESA = :EMPRESA AND ")
           + Tipo_Conta("dc") + QStringLiteral(" <> 0 AND ") + condicao + Nao_Encerrada("dc")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("dc"));
}

void Gravar_Registros40(TModuloGerador& dm)
{
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux5.RecordCount(), false);
    // Reads on from the current row, so CdsAux5 must be freshly opened with the columns CODCTB,
    // NOME_COMPLETO, NROCONV and DTASSI.
    for (; !dm.CdsAux5.Eof(); dm.CdsAux5.Next()) {
        registro40(dm);
        ++dm.Contador;
        passo(dm);
    }
}

void Gravar_Alteradas(TModuloGerador& dm, const Periodo& p)
{
    // MES and ANO serve both halves of the union, as Nao_Encerrada is in each. The agreements are
    // chosen by the run's own dates, DataINI to DataFIM, which must be written like the month's.
    TModuloGerador::TValores valores = p.valores({"EMPRESA", "MES", "ANO"});
    valores.emplace_back(QStringLiteral("DINI"), Variant(comoData(dm.DataINI)));
    valores.emplace_back(QStringLiteral("DFIM"), Variant(comoData(dm.DataFIM)));
    // A filled DTENVIO_TCE overrides the signing date: an agreement signed on 10.03 with 05.05
    // there goes in May's run, not in March's. UNION drops equal rows, but an altered account with
    // such an agreement keeps two, one with the number empty and one with it.
    dm.Abrir_Consulta(Alteradas_Do_Mes() + QStringLiteral(" UNION ")
                          + Convenios_Das_Contas(QStringLiteral("((cv.DTASSI BETWEEN :DINI AND :DFIM AND "
                                                                "cv.DTENVIO_TCE IS NULL) "
                                                                "OR cv.DTENVIO_TCE BETWEEN :DINI AND :DFIM)"))
                          + QStringLiteral(" ORDER BY 1"),
                      dm.CdsAux5, valores);
    Gravar_Registros40(dm);
}

void Gravar_Encerradas(TModuloGerador& dm, const Periodo& p)
{
    // One template for both dates, its single arg filling the column twice. Nao_Encerrada is not
    // applied here, since accounts already closed are among those sought.
    const QString noMes = QStringLiteral("(EXTRACT(MONTH FROM dc.%1) = :MES AND EXTRACT(YEAR FROM dc.%1) = :ANO)");
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + Codigo_Conta("dc")
                          + QStringLiteral(" AS CODCTB, dc.DATA_ENCERRA, dc.DT_REABERTURA FROM DESCON dc "
                                           "WHERE dc.EMPRESA = :EMPRESA AND ")
                          + Tipo_Conta("dc") + QStringLiteral(" <> 0 AND (")
                          + noMes.arg(QStringLiteral("DATA_ENCERRA")) + QStringLiteral(" OR ")
                          + noMes.arg(QStringLiteral("DT_REABERTURA")) + QStringLiteral(")")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("dc")) + QStringLiteral(" ORDER BY 1"),
                      dm.CdsAux6, p.valores({"EMPRESA", "MES", "ANO"}));
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux6.RecordCount(), false);
    for (; !dm.CdsAux6.Eof(); dm.CdsAux6.Next()) {
        registro50(dm);
        ++dm.Contador;
        passo(dm);
    }
}

// `imprime` has to finish with the rows before it returns, because the dataset is closed right
// after it.
void Listagem_Extratos(TModuloGerador& dm, const Periodo& p,
                       const std::function<void(TClientDataSet&, const QString&)>& imprime)
{
    TModuloGerador::TValores valores = p.valores({"EMPRESA", "ANO"});
    valores.emplace_back(QStringLiteral("SICOM"), Variant(dm.CodigoSicom));
    // A double blank of the name becomes one: removed whole it would join
    // two words.
    dm.Abrir_Consulta(QStringLiteral("SELECT dc.EMPRESA, dc.BANCO, dc.AGENCIA, dc.CONTAC, dc.CONTA, dc.CODIGO_TCE, "
                                     "CASE WHEN TRIM(COALESCE(dc.RECUR, '')) <> '' THEN dc.RECUR "
                                     "ELSE REPLACE(dc.NOME_COMPLETO, '  ', ' ') END AS NOME, "
                                     "'CTB_' || CAST(:SICOM AS VARCHAR(10)) || '_' || ")
                          + Codigo_Conta("dc")
                          + QStringLiteral(" || '.pdf' AS ARQUIVO FROM DESCON dc WHERE dc.EMPRESA = :EMPRESA "
                                           "AND (dc.BALCO IS NULL OR dc.BALCO NOT LIKE '3111%') "
                                           "AND (dc.DATA_ENCERRA IS NULL OR EXTRACT(YEAR FROM dc.DATA_ENCERRA) = :ANO)")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("dc"))
                          + QStringLiteral(" ORDER BY dc.EMPRESA, dc.BANCO, dc.AGENCIA, dc.CONTA"),
                      dm.cdsAux7, valores);
    // A log-only run creates no file, the listing included.
    if (!dm.Apenas_Log && !dm.cdsAux7.IsEmpty())
        // Beside the court files, in the run's folder with them.
        imprime(dm.cdsAux7, dm.Caminho_Escrita(QStringLiteral("Listagem_da_Contas_Bancarias_para_Extrato_Bancario_")
                                               + dm.AnoAtu + QStringLiteral(".pdf")));
    dm.cdsAux7.Close();
}

void Concluir_Arquivo(TModuloGerador& dm, const Periodo& p,
                      const std::function<void(TClientDataSet&, const QString&)>& imprime)
{
    Gravar_Alteradas(dm, p);
    Gravar_Encerradas(dm, p);
    if (dm.mesAtu == QLatin1String("12"))
        Listagem_Extratos(dm, p, imprime);
    // Contador also covers the records written before this call, so the file is marked empty only
    // when nothing went into it. The test must follow both writers and come before the close.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

void Relatorio_Extratos(TClientDataSet& contas, const QString& arquivo, const std::vector<const char*>& colunas)
{
    // The printable width in millimetres: A4's 210 less the two margins of 6.35 set below.
    constexpr double largura = 197.3;
    TReport r;
    r.dataSet = &contas;
    r.page.paper = QPageSize::A4;
    r.page.orientation = QPageLayout::Portrait;
    r.page.marginLeft = r.page.marginTop = r.page.marginRight = r.page.marginBottom = 6.35;
    const QString titulo = QStringLiteral("Listagem das Contas Bancárias para Auxiliar no envio dos Extratos Bancários");
    r.output.documentTitle = titulo;
    r.output.author = Le_Configuracao_Modulo().AutorRelatorios;
    // Straight to the file, beside the package's files: no dialog, nothing opened.
    r.output.device = TReportDevice::Pdf;
    r.output.showPrintDialog = false;
    r.output.openAfterExport = false;
    r.output.fileName = arquivo;

    const TReportFont f7{.size = 7};
    const TReportFont f7b{.size = 7, .bold = true};
    const TReportFont f8{.size = 8};
    const TReportFont f10b{.size = 10, .bold = true};

    // Page header: the client, the exercise, the title and the column heads.
    TReportBand& cab = r.pageHeader;
    cab.height = 36;
    // Without DM the client's block is left out, while the title, the column heads and the rows
    // still print.
    if (DM) {
        cab.addImageField(&DM->qrLogo, QStringLiteral("LOGO"), 0, 0, 24, 18);
        TDataSet* cliente = &DM->CdsCliente;
        cab.addField(cliente, QStringLiteral("CLNT1"), 27, 0, 140, 7, {.size = 14, .bold = true});
        cab.addText(QStringLiteral("CNPJ:"), 27, 8, 10, 4, f8);
        cab.addField(cliente, QStringLiteral("CGC"), 37, 8, 60, 4, f8);
        cab.addField(cliente, QStringLiteral("ENDERE"), 27, 12.5, 140, 4, f8);
        cab.addText(QStringLiteral("Exercício:"), 170, 0, 15, 5, f8);
        cab.addField(cliente, QStringLiteral("MEXER"), 185, 0, largura - 185, 5, f8);
    }
    cab.addText(titulo, 0, 20, largura, 6, f10b, TReportAlign::Center);
    // Each column keeps its width wherever the year puts it.
    struct Coluna {
        const char* campo;
        const char* cabecalho;
        double w;
    };
    // The first six widths add up to 147 and the last column takes the remaining 50.3, so the
    // seven together fill the line exactly. Widening one narrows the last only if the 147 is
    // changed as well.
    static const Coluna todas[] = {{"BANCO", "Banco", 11},          {"AGENCIA", "Agencia", 14},
                                   {"CONTAC", "Conta Completa", 24}, {"CONTA", "Cod. Conta", 15},
                                   {"CODIGO_TCE", "Conta TCE", 20},  {"NOME", "Descrição", 63},
                                   {"ARQUIVO", "Nome do Arquivo", largura - 147}};
    TReportBand& det = r.detail;
    det.height = 4.5;
    double x = 0;
    for (const char* campo : colunas) {
        // Compared by content, since the caller's literals need not share an address with those of
        // the table.
        const Coluna* c = std::find_if(std::begin(todas), std::end(todas),
                                       [&](const Coluna& k) { return std::strcmp(k.campo, campo) == 0; });
        // An unknown name is skipped before x moves, so it leaves no gap.
        if (c == std::end(todas))
            continue;
        // Head and field share x and width, which keeps them aligned although they lie in
        // different bands. With BANCO, AGENCIA and CONTAC in that order, x is 0, 11 and 25.
        cab.addText(QString::fromUtf8(c->cabecalho), x, 30, c->w, 4, f7b);
        det.addField(&contas, QString::fromLatin1(c->campo), x, 0.3, c->w, 4, f7);
        x += c->w;
    }
    cab.addLine(0, 35, largura, 0, 0.3);

    // Page footer: the producer and when it was printed.
    TReportBand& rod = r.pageFooter;
    rod.height = 8;
    rod.addLine(0, 0.5, largura, 0, 0.2);
    rod.addText(Le_Configuracao_Modulo().AutorRelatorios, 0, 2, 120, 4, f8);
    rod.addText(QStringLiteral("Data:"), 130, 2, 9, 4, f8);
    rod.addSystemValue(TReportSystem::PrintDate, 139, 2, 20, 4, f8);
    rod.addText(QStringLiteral("Hora:"), 162, 2, 9, 4, f8);
    rod.addSystemValue(TReportSystem::PrintTime, 171, 2, largura - 171, 4, f8);
    // The report holds the datasets by pointer, so `contas` must stay open until this call
    // returns.
    r.print();
}

} // namespace ContasBancarias
