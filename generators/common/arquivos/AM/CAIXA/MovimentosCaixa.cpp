// The cash file's movements (12, 13) per funding source, and the writing of
// the sources with them.
#include "generators/common/arquivos/AM/CAIXA/MovimentosCaixa.h"

#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <cmath>

namespace MovimentosCaixa {

namespace {
// A transfer of the cash book between two different accounts, not one a
// credit order made.
const char* const kTransferencia =
    "(L.NTRANSF IS NOT NULL AND L.ORDCRE IS NULL AND TRIM(T.CONTAORIGEM) <> TRIM(T.CONTADESTINO))";
} // namespace

// The pointer goes into the vector `fontes`: adding a source afterwards may move the lines and
// leave it dangling, so use it before the next addition.
Fonte* TCaixa::fonte(const QString& codigo)
{
    for (Fonte& f : fontes)
        if (f.codigo == codigo)
            return &f;
    return nullptr;
}

// The reference returned goes into `movimentos` and holds only until the next line is added.
Movimento& TCaixa::novo_Movimento(const QString& fonte, const QString& tipo, const QString& entrSaida,
                                  const QString& descricao, const QString& outraConta, const QString& fonteOutra,
                                  double valor, const QString& identificaFR)
{
    // The number is the size before the addition plus one: the first line gets "1", the third "3",
    // running on across all sources. It stays unique only while no line is taken out, and the
    // revenues (13) find their movement by it.
    movimentos.push_back({QString::number(movimentos.size() + 1), fonte, tipo, entrSaida, descricao, outraConta,
                          fonteOutra, valor, identificaFR});
    return movimentos.back();
}

// Rounds half away from zero: 10.126 becomes 1012.6, then 1013, then 10.13, while 0.004 becomes 0.
// That makes an amount below half a cent compare equal to nil.
double Centavos(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// The sums are kept in doubles and may carry a residue beyond the cent. Rounding before formatting
// makes the text agree with the nil test of Gravar_Fontes_Tres, which also goes through Centavos.
QString Valor(double v)
{
    return Formata_Valor(Centavos(v), 2);
}

// The entries must have the alias O, and the caller's query must itself stop at :FIM, as FINAL_
// has no date condition of its own. With 100 in and 30 out before :INISALDO and 50 in during the
// month, INICIAL is 70 and FINAL_ 120.
QString Sql_Saldos_Caixa()
{
    return QStringLiteral(
        "SUM(CASE WHEN O.DTLAN < :INISALDO THEN COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0) ELSE 0 END) AS INICIAL, "
        "SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) AS FINAL_ ");
}

// A blank account kind counts as 0, so the account is cash; CONCIBANC asks for a kind `<> 0`,
// which a null never meets, so the same account does not also appear there as a bank account. The
// text brings no leading AND or WHERE, and the caller must bind :EMPRESA.
QString Sql_Contas_Caixa(TModuloGerador& dm)
{
    return QStringLiteral(" D.EMPRESA = :EMPRESA AND COALESCE(D.TIPOCONTABANCARIA_MA, 1) = 0 ")
           + dm.SQL_Da_Base(QStringLiteral("D"));
}

TPeriodoCaixa Periodo_Caixa(const TModuloGerador& dm)
{
    const int mes = dm.mesAtu.toInt();
    const int ano = dm.AnoAtu.toInt();
    // For March the period is 1 to 31 March; for January it is 2 to 31 January. With the start on
    // the 2nd, what is posted on 1 January falls before :INISALDO and so enters the initial
    // balance. `valores` is left empty here because it is filled from the dates of `p` itself.
    TPeriodoCaixa p{QDate(ano, mes, mes == 1 ? 2 : 1), QDate(ano, mes, ::Ultimo_Dia_Mes(mes, ano)), {}};
    p.valores = {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                 {QStringLiteral("INISALDO"), Variant(p.inicio)},
                 {QStringLiteral("FIM"), Variant(p.fim)}};
    return p;
}

// Counts the accounts without looking at entries or closing dates, so an entity whose cash
// accounts had no movement still has some. The query replaces whatever CdsAux held.
bool Tem_Contas_Caixa(TModuloGerador& dm)
{
    // COUNT without grouping gives one row even when nothing matches, so the field can be read
    // without testing for the end of the data.
    dm.Abrir_Consulta(QStringLiteral("SELECT COUNT(*) AS QTD FROM DESCON D WHERE ") + Sql_Contas_Caixa(dm), dm.CdsAux,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    return dm.CdsAux.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
}

// A posting's missing credit or debit counts as none: credit minus debit
// of a null side would drop the posting from the balance.
void Posicao_Caixa(TModuloGerador& dm, const TMotorGerador::TValores& periodo, double& inicial, double& final_)
{
    // The limit `O.DTLAN <= :FIM` stands in the join, and FINAL_ depends on it. There is no lower
    // limit: the balance is built from all earlier entries of the accounts, not from a stored one.
    // `periodo` must bind all three names, as the one Periodo_Caixa fills does. CdsAux is
    // overwritten.
    dm.Abrir_Consulta(QStringLiteral("SELECT "
                                     "SUM(CASE WHEN O.DTLAN < :INISALDO THEN COALESCE(O.CREDI, 0) - "
                                     "COALESCE(O.DEBIT, 0) ELSE 0 END) AS INICIAL, "
                                     "SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) AS FINAL_ "
                                     "FROM DESCON D JOIN ORDCAI O ON O.CONTA = D.CONTA AND O.DB = D.DB "
                                     "AND O.DTLAN <= :FIM WHERE ")
                          + Sql_Contas_Caixa(dm),
                      dm.CdsAux, periodo);
    inicial = Centavos(dm.CdsAux.FieldByName(QStringLiteral("INICIAL")).AsFloat());
    final_ = Centavos(dm.CdsAux.FieldByName(QStringLiteral("FINAL_")).AsFloat());
}

// Leaves the result open in CdsAux2, where Acumular_Fonte reads it; nothing else may open a query
// there until the last source is added.
void Abrir_Movimentos(TModuloGerador& dm, const QDate& inicio, const QDate& fim)
{
    // A reversed transfer, with a negative side, meets neither the condition of "03" nor that of
    // "04" and falls to kind "10". Whether it still names its other account and source depends on
    // the profile's rule below.
    const QString transf = QString::fromLatin1(kTransferencia);
    // The other account of a transfer, or (the year's rule) only of a
    // transfer received or sent.
    const QString outra = dm.perfil().caixaOutraContaSoTransferencia
                              ? transf + QStringLiteral(" AND (L.CREDIT > 0 OR L.DEBIT > 0)")
                              : transf;
    // The inner SELECT DISTINCT drops rows the joins repeat, and it carries the posting (NLANC)
    // and the revenue (PK_RECEIT) so that two different postings alike in all else stay two rows.
    // Without these keys two receipts of 50 on the same source would count as 50. A posting of 100
    // with revenues of 60 and 40 gives rows of 60 and 40, summed outside to 100. The outer
    // grouping goes by column position, so a column added or moved among the first seven must be
    // reflected there.
    const QString sqlMov =
        QStringLiteral("SELECT FONTE, TIPOMOV, TIPOES, OUTRACONTA, FONTEOUTRA, IDDEDUCAO, NATUREZA, "
                       "SUM(VALOR) AS VALOR FROM (SELECT DISTINCT L.REG AS NLANC, ")
        + QStringLiteral("R.PK_RECEIT, ")
        + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
        // The direction as the bank accounts' book reads it, the first side
        // that holds: a reversed debit, a reversed credit, a debit, a credit
        // (a row of both a debit and a credit goes out with its debit).
        + QStringLiteral(" AS FONTE, "
                         "CASE WHEN L.DEBIT < 0 THEN '1' WHEN L.CREDIT < 0 THEN '2' WHEN L.DEBIT > 0 THEN '2' "
                         "WHEN L.CREDIT > 0 THEN '1' END AS TIPOMOV, "
                         "CASE WHEN L.CREDIT > 0 AND L.NTRANSF IS NULL AND RD.EXTRA = 'N' THEN '01' "
                         "WHEN L.CREDIT > 0 AND ")
        + transf + QStringLiteral(" THEN '03' WHEN L.DEBIT > 0 AND ") + transf
        + QStringLiteral(" THEN '04' "
                         "WHEN L.DEBIT > 0 AND L.NTRANSF IS NULL AND COALESCE(TRIM(L.CHEQN), '') <> 'DESCON' "
                         "THEN '06' "
                         "WHEN L.CREDIT < 0 AND L.NTRANSF IS NULL AND RD.CODRE LIKE '9%' AND RD.EXTRA = 'N' "
                         "THEN '08' ELSE '10' END AS TIPOES, "
                         "CASE WHEN ")
        + outra + QStringLiteral(" THEN COALESCE(NULLIF(TRIM(DO.CODIGO_TCE), ''), CAST(DO.CONTA AS VARCHAR(20))) "
                                 "END AS OUTRACONTA, CASE WHEN ")
        + outra + QStringLiteral(" THEN ") + dm.SQL_Fonte_Recurso(QStringLiteral("DDO"), false)
        + QStringLiteral(" END AS FONTEOUTRA, "
                         "CASE WHEN L.CREDIT < 0 AND RD.CODRE LIKE '9%' THEN SUBSTRING(RD.CODRE FROM 1 FOR 2) "
                         "END AS IDDEDUCAO, "
                         "SUBSTRING(REPLACE(CASE WHEN L.CREDIT < 0 AND R.FICHADEDUZ IS NOT NULL THEN RTD.CODRE_ORIGEM "
                         "WHEN L.CREDIT <> 0 THEN RT.CODRE_ORIGEM END, '.', '') FROM 1 FOR 8) AS NATUREZA, ")
        // A revenue's own part of the posting (a posting of several natures
        // counts once in all); the posting's amount without one, of the side
        // its direction comes from.
        + QStringLiteral("CASE WHEN R.PK_RECEIT IS NOT NULL THEN ABS(COALESCE(R.VAREC, 0)) "
                         "WHEN L.DEBIT < 0 THEN ABS(L.DEBIT) WHEN L.CREDIT < 0 THEN ABS(L.CREDIT) "
                         "WHEN L.DEBIT > 0 THEN L.DEBIT ELSE ABS(L.CREDIT) END AS VALOR ")
        + QStringLiteral("FROM LIVRO_CAIXA(:INISALDO, :FIM) L "
                         "JOIN DESCON D ON D.CONTA = L.CONTA "
                         "JOIN DESCON_DETALHE DD ON DD.CONTA = L.CONTA AND DD.CONTAD = L.CONTAD AND DD.DB = L.DB "
                         "LEFT JOIN RECEIT R ON R.ORDCRE = L.ORDCRE AND R.CONTA = L.CONTA AND R.CONTAD = L.CONTAD "
                         "AND R.DB = L.DB "
                         "LEFT JOIN RECDIS RD ON RD.FICHA = R.FICHA "
                         "LEFT JOIN RECDIS RDD ON RDD.FICHA = R.FICHADEDUZ "
                         "LEFT JOIN RECTAB RT ON RT.CODRE = RD.CODRE "
                         "LEFT JOIN RECTAB RTD ON RTD.CODRE = RDD.CODRE "
                         "LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = L.NTRANSF AND T.DB = L.DB "
                         "LEFT JOIN DESCON DO ON CAST(DO.CONTA AS VARCHAR(20)) = "
                         "TRIM(CASE WHEN L.DEBIT > 0 THEN T.CONTADESTINO ELSE T.CONTAORIGEM END) "
                         "LEFT JOIN DESCON_DETALHE DDO ON DDO.CONTA = DO.CONTA AND CAST(DDO.CONTAD AS VARCHAR(20)) = "
                         "TRIM(CASE WHEN L.DEBIT > 0 THEN T.CONTADDESTINO ELSE T.CONTADORIGEM END) AND DDO.DB = L.DB "
                         "WHERE (L.DEBIT <> 0 OR L.CREDIT <> 0) AND D.DTLAN <= :FIM "
                         "AND (D.DATA_ENCERRA IS NULL OR (EXTRACT(YEAR FROM D.DATA_ENCERRA) = :ANO "
                         "AND EXTRACT(MONTH FROM D.DATA_ENCERRA) >= :MES)) AND ")
        + Sql_Contas_Caixa(dm)
        + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7");
    // The year and month for the closing test come from `fim`: with a period ending on 31 March,
    // an account closed in February of that year takes no part, and one closed in April does.
    dm.Abrir_Consulta(sqlMov, dm.CdsAux2,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("INISALDO"), Variant(inicio)},
                       {QStringLiteral("FIM"), Variant(fim)},
                       {QStringLiteral("ANO"), Variant(qint64(fim.year()))},
                       {QStringLiteral("MES"), Variant(qint64(fim.month()))}});
}

// Needs the result of Abrir_Movimentos open in CdsAux2. It adds to what the lines already hold, so
// calling it twice for one source doubles that source's amounts.
void Acumular_Fonte(TModuloGerador& dm, TCaixa& caixa, const QString& codigoFonte, bool entreExercicios94)
{
    // Goes back to the first row on each call, as the previous source's call left the data at its
    // end; this lets the caller take the sources in any order.
    for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        auto campo = [&dm](const char* n) { return dm.CdsAux2.FieldByName(QString::fromLatin1(n)).AsString(); };
        if (campo("FONTE") != codigoFonte)
            continue;
        const QString tipo = campo("TIPOMOV");
        const QString outraConta = campo("OUTRACONTA");
        const QString fonteOutra = campo("FONTEOUTRA");
        // The query's kind may be replaced below. Money leaving a source "1..." for one "2..." is
        // direction "2" on the first and direction "1" on the second, and both sides become "94".
        // The opposite way, from "2..." to "1...", keeps its kind, as does a movement without
        // another source.
        QString codigo = campo("TIPOES");
        // Money of the year's sources moved into those of earlier years.
        if (entreExercicios94
            && ((tipo == QLatin1String("2") && codigoFonte.startsWith(QLatin1Char('1'))
                 && fonteOutra.startsWith(QLatin1Char('2')))
                || (tipo == QLatin1String("1") && codigoFonte.startsWith(QLatin1Char('2'))
                    && fonteOutra.startsWith(QLatin1Char('1')))))
            codigo = QStringLiteral("94");
        // Chosen after the change to "94", since the text belongs to the final kind: only "10"
        // carries a description.
        const QString descricao = codigo == QLatin1String("10") ? QStringLiteral("Outras movimentações") : QString();
        const double v = dm.CdsAux2.FieldByName(QStringLiteral("VALOR")).AsFloat();
        // The query also splits by deduction and revenue nature, which are not part of a movement
        // line's key. Rows that differ only in these are added into one line (12): cash revenues
        // of 60 and 40 of two natures make one movement of 100, with the natures kept apart in the
        // revenue lines (13).
        Movimento* m = nullptr;
        for (Movimento& x : caixa.movimentos)
            if (x.fonte == codigoFonte && x.tipo == tipo && x.entrSaida == codigo && x.outraConta == outraConta
                && x.fonteOutra == fonteOutra)
                m = &x;
        // The new line starts at nil because the amount is added just below for new and found
        // lines alike. `m` stays valid to the end of this pass, as no other movement is added in
        // it.
        if (!m)
            m = &caixa.novo_Movimento(codigoFonte, tipo, codigo, descricao, outraConta, fonteOutra, 0, QString());
        m->valor += v;
        // Only kind "01" has revenues behind it; the nature of the other kinds is dropped.
        if (codigo != QLatin1String("01"))
            continue;
        const QString natureza = campo("NATUREZA");
        Receita* r = nullptr;
        for (Receita& x : caixa.receitas)
            if (x.codReduzido == m->codReduzido && x.natureza == natureza && x.fonte == codigoFonte)
                r = &x;
        if (!r) {
            // The movement's number is copied into the revenue and is the link by which
            // Gravar_Fontes_Tres puts the record 13 under its record 12.
            caixa.receitas.push_back({m->codReduzido, natureza, codigoFonte, 0});
            r = &caixa.receitas.back();
        }
        r->valor += v;
    }
}

void Acumular(TModuloGerador& dm, TCaixa& caixa, const QStringList& ordem, const QDate& inicio, const QDate& fim)
{
    // The month is read once for all sources; each source then filters the same rows. A source
    // found in the month but absent from `ordem` adds nothing, so the caller must list it.
    Abrir_Movimentos(dm, inicio, fim);
    // Guards against a code repeated in `ordem`: a second pass would add the same rows again,
    // turning 100 into 200.
    QStringList feitas;
    for (const QString& codigoFonte : ordem) {
        if (feitas.contains(codigoFonte))
            continue;
        feitas << codigoFonte;
        // Here the kind "94" always applies; a layout whose rule may turn it off has to call the
        // two steps itself.
        Acumular_Fonte(dm, caixa, codigoFonte, true);
    }
}

// Does not raise `dm.Contador`, and neither do the other record functions here; the caller counts
// the line, as Gravar_Fontes_Tres does.
void Registro10(TModuloGerador& dm, double inicial, double final_)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(inicial))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(final_)),
                    true);
}

// Sends the source in seven characters; the layouts of three use the table registro11 in
// FontesTres instead.
void Registro11(TModuloGerador& dm, const Fonte& f)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 7, f.codigo)
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(f.inicial))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(f.final_)),
                    true);
}

// The order of the fields is the layout of the record. `identificaFR` is blank in the lines
// Acumular_Fonte makes, so a layout that needs it must fill it before writing.
void Registro12(TModuloGerador& dm, const Movimento& m)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, m.codReduzido)
                        + Formata_Campo(QStringLiteral("ST"), 7, m.fonte)
                        + Formata_Campo(QStringLiteral("TF"), 1, m.tipo)
                        + Formata_Campo(QStringLiteral("TF"), 2, m.entrSaida)
                        + Formata_Campo(QStringLiteral("ST"), 50, m.descricao)
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(m.valor))
                        + Formata_Campo(QStringLiteral("ST"), 20, m.outraConta)
                        + Formata_Campo(QStringLiteral("ST"), 7, m.fonteOutra)
                        + Formata_Campo(QStringLiteral("ST"), 3, m.identificaFR),
                    true);
}

void Registro13(TModuloGerador& dm, const Receita& r, const TCamposReceita& campos)
{
    dm.Gravar_Linha(Formata_Registro(campos, r), true);
}

// Gives the tables a function from the record to its text, the form in which they take a field
// that is not a plain string member.
QString Valor_Receita(const Receita& r)
{
    return Valor(r.valor);
}

// Differs from registro13 in FontesTres by the field codCO between the source and the amount,
// which has no function to supply a value. Being a static inside the function, it is built on the
// first call and so is ready even for code that runs during program start.
const TCamposReceita& Registro13_Fonte_Tres()
{
    static const TCamposReceita campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'3'>},
        {"codReduzido", u"ST", 15, Membro<&Receita::codReduzido>},
        {"eDeducaoDeReceita", u"IN", 2, Fixo<u'2'>},
        {"identificadorDeducao", u"ST", 2, nullptr},
        {"naturezaReceita", u"ST", 8, Membro<&Receita::natureza>},
        {"codFonteCaixa", u"ST", 3, Membro<&Receita::fonte>},
        {"codCO", u"TF", 4, nullptr},
        {"vlrReceitaCont", u"VL", 14, Valor_Receita},
    };
    return campos;
}

std::vector<TTabelaRegistro> Descrever(const TCamposReceita& registro13)
{
    return {::Descrever(QStringLiteral("CAIXA"), QStringLiteral("13"), registro13)};
}

namespace FontesTres {

QString valorFonteInicial(const Fonte& f)
{
    return Valor(f.inicial);
}
QString valorFonteFinal(const Fonte& f)
{
    return Valor(f.final_);
}
QString valorMovimento(const Movimento& m)
{
    return Valor(m.valor);
}

// The tables: a function's own statics, as the profiles read them while the
// program starts.
const TTabelaCampos<Fonte>& registro11()
{
    static const TTabelaCampos<Fonte> t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'1'>},
        {"codFonteCaixa", u"TF", 3, Membro<&Fonte::codigo>},
        {"vlSaldoInicialFonte", u"VL", 14, valorFonteInicial},
        {"vlSaldoFinalFonte", u"VL", 14, valorFonteFinal},
    };
    return t;
}

const TTabelaCampos<Movimento>& registro12()
{
    // The entries stand in the order in which the record sends them. Unlike Registro12 it has
    // three characters for both sources and no field for `identificaFR`.
    static const TTabelaCampos<Movimento> t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'2'>},
        {"codReduzido", u"ST", 15, Membro<&Movimento::codReduzido>},
        {"codFonteCaixa", u"TF", 3, Membro<&Movimento::fonte>},
        {"tipoMovimentacao", u"TF", 1, Membro<&Movimento::tipo>},
        {"tipoEntrSaida", u"TF", 2, Membro<&Movimento::entrSaida>},
        {"descrMovimentacao", u"ST", 50, Membro<&Movimento::descricao>},
        {"valorEntrSaida", u"VL", 14, valorMovimento},
        {"codCTBTransf", u"ST", 20, Membro<&Movimento::outraConta>},
        {"codFonteCTBTransf", u"ST", 3, Membro<&Movimento::fonteOutra>},
    };
    return t;
}

const TCamposReceita& registro13()
{
    static const TCamposReceita t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'3'>},
        {"codReduzido", u"ST", 15, Membro<&Receita::codReduzido>},
        {"eDeducaoDeReceita", u"IN", 2, Fixo<u'2'>},
        {"identificadorDeducao", u"ST", 2, nullptr},
        {"naturezaReceita", u"ST", 8, Membro<&Receita::natureza>},
        {"codFonteCaixa", u"ST", 3, Membro<&Receita::fonte>},
        {"vlrReceitaCont", u"VL", 14, Valor_Receita},
    };
    return t;
}

} // namespace FontesTres

// Writes from the source lines down, so a movement whose source has no line in `caixa.fontes` is
// not written. As Acumular does not create source lines, the caller must have added them before
// this.
void Gravar_Fontes_Tres(TModuloGerador& dm, const TCaixa& caixa)
{
    using namespace FontesTres;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, int(caixa.fontes.size()), false);
    for (const Fonte& f : caixa.fontes) {
        ++dm.Contador;
        dm.Gravar_Linha(Formata_Registro(registro11(), f), true);
        for (const Movimento& m : caixa.movimentos) {
            // Nil is judged to the cent: a total of 0.004 is skipped, one of 0.005 or more is not.
            // The revenues of a skipped movement go with it, so no record 13 is left without its
            // record 12.
            if (m.fonte != f.codigo || Centavos(m.valor) == 0)
                continue;
            ++dm.Contador;
            dm.Gravar_Linha(Formata_Registro(registro12(), m), true);
            if (m.entrSaida != QLatin1String("01"))
                continue;
            // The number alone is enough to match, being unique among all movements of `caixa`. A
            // revenue's own amount is not tested for nil.
            for (const Receita& r : caixa.receitas)
                if (r.codReduzido == m.codReduzido) {
                    ++dm.Contador;
                    Registro13(dm, r, registro13());
                }
        }
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}

std::vector<TTabelaRegistro> Tabelas_Fontes_Tres()
{
    using namespace FontesTres;
    // These are the same tables Gravar_Fontes_Tres writes with, so a change in a field shows in
    // the comparison without a second list to keep.
    return {::Descrever(QStringLiteral("CAIXA"), QStringLiteral("11"), registro11()),
            ::Descrever(QStringLiteral("CAIXA"), QStringLiteral("12"), registro12()),
            ::Descrever(QStringLiteral("CAIXA"), QStringLiteral("13"), registro13())};
}

} // namespace MovimentosCaixa
