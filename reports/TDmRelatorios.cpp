/*
 * Fills and prints a landscape report that compares revenue, opened credits and spending per
 * funding source. The constructor wires query, provider and client dataset together, builds the
 * layout and reads the exercise year, on which the SQL and the default dates depend.
 * Abre_Creditos_Excesso composes one statement, binds its values and opens CdsExcesso, whose
 * calculation handler derives four more amounts per row. Execute_Creditos_Excesso then sets the
 * period label and prints, in that order, because the label is made from the dates left in dtIni
 * and dtFim. The layout must exist before a statement is opened, since opening writes through
 * pointers into it.
 */
#include "reports/TDmRelatorios.h"

#include "core/FuncoesTexto.h"
#include "core/ImprimeRelatorio.h"
#include "core/TDM.h"
#include "platform/db/TFDConnection.h"
#include "platform/text/Regional.h"

namespace TDmRelatorios_ {

// Two sections, the second for negatives: 1234.5 prints with a thousands separator and two
// decimals, and -1234.5 likewise behind a minus sign.
const QString kMascara = QStringLiteral("#,0.00;-#,0.00");
const QString kFonte = QStringLiteral("DejaVu Sans Condensed");
// A4 landscape less the two 6.35 mm margins.
constexpr double kLargura = 297.0 - 2 * 6.35;
constexpr double kLarguraDR = 32.0;
constexpr double kLarguraValor = (kLargura - kLarguraDR) / 9;

// The nine amounts of a row, in the order of the columns.
const char* const kValores[] = {"RECPREV",   "RECARREC", "EXCESSOARREC", "EXCESSO",
                                "CREDITOS_SEM_RECURSO", "DESPPREV", "EMPENHADO", "A_EMPENHAR",
                                "EMPENHADO_SEM_RECURSO"};

// Read with the same index as kValores, so a heading and its field must keep the same position in
// both lists. The letters also spell out the arithmetic of CdsExcessoCalcFields.
const char* const kTitulos[] = {"(B) Receita Prevista",
                                "(C) Receita Arrecadada",
                                "(D)= C-B Excesso de Arrecadação",
                                "(E) Créditos Abertos por Excesso",
                                "(F)=E-D Créd. Adicionais sem Recursos",
                                "(G) Despesa Atualizada",
                                "(H) Despesa Empenhada",
                                "(I)=G-H Saldo a Empenhar",
                                "(J)=G-F-H Despesa Empenhada sem Recursos"};

// Left edge of amount column i, from 0 to 8: column 0 starts at 32 mm, column 8 at about 256.27 mm
// and ends at 284.3 mm.
double colunaValor(int i)
{
    return kLarguraDR + i * kLarguraValor;
}

// Clips a negative difference to zero, so a shortfall of -20 enters the next formula as 0.
Decimal naoNegativo(const Decimal& v)
{
    return v < Decimal() ? Decimal() : v;
}

// A date of the period as the statement binds it: the text typed (day/month/
// year), or the exercise's day `padrao` (day.month.) when it is blank.
QString dataDoPeriodo(const QString& texto, const QString& padrao, const QString& exercicio)
{
    // With exercise 2024 and padrao "31.12." a blank text gives 31.12.2024, while 05/03/2024
    // becomes 05.03.2024. The blank case needs EXERCICIO to have been read already.
    if (Data_Vazia(texto))
        return padrao + exercicio;
    return QString(texto).replace(QLatin1Char('/'), QLatin1Char('.'));
}

// Turns the dots back into slashes for StrToDate. The QDate is what gets bound; the dotted text is
// kept for the report's label.
QDate paraData(const QString& pontos)
{
    return Regional::StrToDate(QString(pontos).replace(QLatin1Char('.'), QLatin1Char('/')));
}

} // namespace TDmRelatorios_

TDmRelatorios::TDmRelatorios(TFDConnection* conexao)
{
    // Without an argument and without DM the connection stays null, which is why
    // Abre_Creditos_Excesso tests it before opening it.
    TFDConnection* c = conexao ? conexao : (DM ? &DM->Conexao : nullptr);
    SqlExcesso.setConnection(c);
    SqlExcesso.setName(QStringLiteral("SqlExcesso"));
    SqlExcesso.setReadOnly(true);
    dspExcesso.setDataSet(&SqlExcesso);
    CdsExcesso.setName(QStringLiteral("CdsExcesso"));
    CdsExcesso.setProvider(&dspExcesso);

    // Source codes from 2023 on are longer than the old three characters.
    CdsExcesso.AddField(QStringLiteral("CAMPO"), TFieldType::ftString, 40);
    CdsExcesso.AddField(QStringLiteral("CAMPO_AGRUPA"), TFieldType::ftString, 40);
    for (const char* nome : {"RECPREV", "RECARREC", "EXCESSO", "DESPPREV", "EMPENHADO"})
        CdsExcesso.AddField(QLatin1String(nome), TFieldType::ftBCD, 4).setDisplayFormat(TDmRelatorios_::kMascara);
    // These two and the next two are not columns of the statement: CdsExcessoCalcFields fills the
    // four of them from the five amounts above.
    for (const char* nome : {"EXCESSOARREC", "A_EMPENHAR"})
        CdsExcesso.AddField(QLatin1String(nome), TFieldType::ftBCD, 4, TFieldKind::fkCalculated)
            .setDisplayFormat(TDmRelatorios_::kMascara);
    for (const char* nome : {"CREDITOS_SEM_RECURSO", "EMPENHADO_SEM_RECURSO"})
        CdsExcesso.AddField(QLatin1String(nome), TFieldType::ftBCD, 4, TFieldKind::fkInternalCalc)
            .setDisplayFormat(TDmRelatorios_::kMascara);
    // The handler holds `this`, as the layout holds pointers to members, so the object must stay
    // at one address; its deleted copy operations keep it there.
    CdsExcesso.OnCalcFields = [this](TDataSet& ds) { CdsExcessoCalcFields(ds); };

    montaRelatorio();
    DataModuleCreate();
}

TDmRelatorios::~TDmRelatorios() = default;

void TDmRelatorios::DataModuleCreate()
{
    // Without DM the exercise stays empty. It then converts to 0, which selects the source codes
    // used before 2023.
    EXERCICIO.clear();
    if (!DM)
        return;
    // Closing first makes the query run again, so a client record changed since the last opening
    // is read with its current year.
    DM->QRCliente.Close();
    DM->QRCliente.Open();
    EXERCICIO = DM->QRCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed();
}

QString TDmRelatorios::MONTA_FONTE_RECURSO(const QString& alias, bool nomeCampoAbreviado, const QString& AnoRef) const
{
    // A given AnoRef wins over the exercise, which lets a caller ask for the code format of
    // another year.
    const QString ano = AnoRef.trimmed().isEmpty() ? EXERCICIO : AnoRef.trimmed();
    const QString a = alias + QLatin1Char('.');
    // For alias b the short form is the first three characters of b.fongrupo, a dot, and the first
    // three of b.foncodigo: '1' and '500' give '1.500'.
    if (ano.toInt() >= 2023) {
        const QString curto = QStringLiteral("SUBSTRING(") + a + QStringLiteral("fongrupo FROM 1 FOR 3)||'.'||SUBSTRING(")
                              + a + QStringLiteral("foncodigo FROM 1 FOR 3)");
        if (nomeCampoAbreviado)
            return curto;
        // Joining text with a null gives null in SQL, so an absent fonro is replaced by 0;
        // otherwise the whole code would be lost.
        return curto + QStringLiteral("||'.'||coalesce(") + a + QStringLiteral("fonro, 0)");
    }
    // Example of the older format: source '02' and vingrupo '110' give '2' and '10', hence '210'.
    const QString fonte = nomeCampoAbreviado ? QStringLiteral("frc") : QStringLiteral("foncodigo");
    return QStringLiteral("SUBSTRING(") + a + fonte + QStringLiteral(" FROM 2 FOR 1)||SUBSTRING(") + a
           + QStringLiteral("vingrupo FROM 2 FOR 2)");
}

void TDmRelatorios::Abre_Creditos_Excesso(const QString& dataDe, const QString& dataAte, bool fonteDetalhada,
                                          const QString& entidade, const QString& nomeentidade)
{
    // The previous result is discarded before anything is parsed, so a bad date or entity code
    // leaves CdsExcesso closed rather than holding rows of the last period.
    dtIni.clear();
    dtFim.clear();
    m_grupo->header.visible = false;
    CdsExcesso.Close();

    // In the plain form a row is its own group, so both columns carry the short code and the group
    // header stays hidden.
    QString campo = MONTA_FONTE_RECURSO(QStringLiteral("b"), true);
    QString agrupa = campo;
    if (fonteDetalhada) {
        agrupa = MONTA_FONTE_RECURSO(QStringLiteral("b"), false);
        // Rows are split further by VINGRUPO while the group keeps the full code: with exercise
        // 2024, rows '1.500.0-110' and '1.500.0-120' both fall under '1.500.0'.
        campo = agrupa + QStringLiteral("||'-'||b.VINGRUPO ");
        m_grupo->header.visible = true;
    }

    dtIni = TDmRelatorios_::dataDoPeriodo(dataDe, QStringLiteral("01.01."), EXERCICIO);
    dtFim = TDmRelatorios_::dataDoPeriodo(dataAte, QStringLiteral("31.12."), EXERCICIO);
    const QDate ini = TDmRelatorios_::paraData(dtIni);
    const QDate fim = TDmRelatorios_::paraData(dtFim);

    // The entity is a bound value, never part of the statement's text.
    std::optional<qint64> empresa;
    if (!entidade.trimmed().isEmpty())
        empresa = Regional::StrToInt64(entidade.trimmed());
    // The conditions are appended to each of the three parts of the statement, so they begin with
    // "and" and use alias b, which every part gives to the table holding the source columns.
    QString condicao = empresa ? QStringLiteral(" and b.empresa = :EMPRESA ") : QStringLiteral(" ");
    m_entidade->text = empresa ? nomeentidade : QStringLiteral("CONSOLIDADO");
    if (EXERCICIO.toInt() > 2022)
        condicao += QStringLiteral(" and b.foninduso = 1 ");

    // These two expressions must come first in each part, because GROUP BY 1, 2 refers to them by
    // position.
    const QString colunas = campo + QStringLiteral(" AS CAMPO, ") + agrupa + QStringLiteral(" AS CAMPO_AGRUPA, ");
    // Each part fills its own amounts and puts 0 in the others: revenue the first two, credits the
    // third, expenditure the last two. UNION ALL matches them by position, so the order has to
    // agree in all three. The outer SELECT then folds the parts into one row per code; a source
    // with revenue 100 and credits 30 arrives as two rows and leaves as one.
    const QString sql =
        QStringLiteral("WITH RECURSIVE TABELA AS ("
                       "SELECT ")
        + colunas
        + QStringLiteral("SUM(A.ORCADA_ATUAL) AS RECPREV, SUM(A.MES) AS RECARREC, "
                         "0 AS EXCESSO, 0 AS DESPPREV, 0 AS EMPENHADO "
                         "FROM RECEITA_NIVEL(:DATAINI, :DATAFIM) A "
                         "INNER JOIN RECDIS b ON b.FICHA = A.FICHA AND b.DB = A.DB "
                         "where 1 = 1 ")
        + condicao
        + QStringLiteral("GROUP BY 1, 2 "
                         "UNION ALL "
                         "SELECT ")
        + colunas
        + QStringLiteral("0, 0, SUM(Z.VALOR), 0, 0 "
                         "FROM DESALD Z "
                         "INNER JOIN CADDECRETO D ON D.PK_CADDECRETO = Z.FK_DECRETO "
                         "INNER JOIN DESDIS b ON b.FICHA = Z.FICHA "
                         "WHERE Z.IE = 2 AND Z.VALOR > 0 ")
        + condicao
        + QStringLiteral("AND Z.DTLAN BETWEEN :DATAINI AND :DATAFIM "
                         "GROUP BY 1, 2 "
                         "UNION ALL "
                         "SELECT ")
        + colunas
        + QStringLiteral("0, 0, 0, SUM(Z.DOTAC) + SUM(Z.ALTDO), SUM(Z.EMPMES) "
                         "FROM DESPESA_NIVEL(:DATAINI, :DATAFIM) Z "
                         "INNER JOIN DESDIS b ON b.FICHA = Z.FICHA "
                         "where 1 = 1 ")
        + condicao
        + QStringLiteral("GROUP BY 1, 2) "
                         "SELECT CAMPO, CAMPO_AGRUPA, SUM(RECPREV) AS RECPREV, SUM(RECARREC) AS RECARREC, "
                         "SUM(EXCESSO) AS EXCESSO, SUM(DESPPREV) AS DESPPREV, SUM(EMPENHADO) AS EMPENHADO "
                         "FROM TABELA GROUP BY CAMPO, CAMPO_AGRUPA "
                         // The report's groups need their rows together.
                         "ORDER BY CAMPO_AGRUPA, CAMPO");

    TFDConnection* c = SqlExcesso.Connection();
    if (c && !c->Connected())
        c->Open();
    SqlExcesso.Close();
    SqlExcesso.setSQL(sql);
    // The period is bound as dates, so the comparison with DTLAN does not depend on a text format.
    // BETWEEN includes both end days.
    SqlExcesso.ParamByName(QStringLiteral("DATAINI")).setValue(Variant(ini));
    SqlExcesso.ParamByName(QStringLiteral("DATAFIM")).setValue(Variant(fim));
    // The parameter exists in the text only when the entity condition was added, so it is set
    // under the same test.
    if (empresa)
        SqlExcesso.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(*empresa));
    CdsExcesso.Open();
    CdsExcesso.First();
}

void TDmRelatorios::Execute_Creditos_Excesso(const QString& dataDe, const QString& dataAte, bool fonteDetalhada,
                                             const QString& entidade, const QString& nomeentidade)
{
    // The rows and dates must be ready first: the next call reads dtIni and dtFim, and the report
    // reads CdsExcesso.
    Abre_Creditos_Excesso(dataDe, dataAte, fonteDetalhada, entidade, nomeentidade);
    Rel_ExcessoBeforePrint();
    Imprime_Relatorio(Rel_Excesso);
}

// Example: forecast 100, collected 130, credits 50, appropriation 200, committed 190. The excess
// is 30, credits without resource 20, left to commit 10, and 200 - 20 - 190 = -10 gives 10
// committed without resource.
void TDmRelatorios::CdsExcessoCalcFields(TDataSet& ds)
{
    using TDmRelatorios_::naoNegativo;
    const auto valor = [&ds](const char* campo) { return ds.FieldByName(QLatin1String(campo)).AsBCD(); };
    const Decimal excessoArrec = naoNegativo(valor("RECARREC") - valor("RECPREV"));
    const Decimal semRecurso = naoNegativo(valor("EXCESSO") - excessoArrec);
    const Decimal aEmpenhar = naoNegativo(valor("DESPPREV") - valor("EMPENHADO"));
    // Starts from the raw amounts, not from aEmpenhar, which has lost its sign: appropriation 100
    // and committed 120 give aEmpenhar 0 but a saldo of -20.
    const Decimal saldo = valor("DESPPREV") - semRecurso - valor("EMPENHADO");
    ds.FieldByName(QStringLiteral("EXCESSOARREC")).setAsBCD(excessoArrec);
    ds.FieldByName(QStringLiteral("CREDITOS_SEM_RECURSO")).setAsBCD(semRecurso);
    ds.FieldByName(QStringLiteral("A_EMPENHAR")).setAsBCD(aEmpenhar);
    // Only a negative balance counts, and it is stored as a positive amount; a balance of zero or
    // more stores 0.
    ds.FieldByName(QStringLiteral("EMPENHADO_SEM_RECURSO")).setAsBCD(saldo < Decimal() ? saldo.abs() : Decimal());
}

void TDmRelatorios::Rel_ExcessoBeforePrint()
{
    m_periodo->text = QStringLiteral("PERÍODO DE ") + dtIni + QStringLiteral(" ATÉ ") + dtFim;
    // The fixed words hold no dot, so replacing over the whole label changes just the two dates.
    m_periodo->text.replace(QLatin1Char('.'), QLatin1Char('/'));
    // The header's client expressions return an empty text while this dataset is closed, so it is
    // opened before printing.
    if (DM && !DM->CdsCliente.Active())
        DM->CdsCliente.Open();
}

void TDmRelatorios::montaRelatorio()
{
    using namespace TDmRelatorios_;
    TReport& r = Rel_Excesso;
    r.dataSet = &CdsExcesso;
    r.page.paper = QPageSize::A4;
    r.page.orientation = QPageLayout::Landscape;
    r.output.documentTitle = QStringLiteral("DEMONSTRATIVO DE CRÉDITOS ADICIONAIS ABERTOS POR EXCESSO DE ARRECADAÇÃO");
    r.output.defaultFileName = QStringLiteral("Creditos_Excesso");
    r.output.maximized = true;

    const TReportFont f7{.family = kFonte, .size = 7};
    const TReportFont f7b{.family = kFonte, .size = 7, .bold = true};
    const TReportFont f8{.family = kFonte, .size = 8};
    const TReportFont f9b{.family = kFonte, .size = 9, .bold = true};
    const TReportFont f11b{.family = kFonte, .size = 11, .bold = true};

    // Builds an expression that reads the client field when it is evaluated, not while the layout
    // is built. It keeps a view of the name, so campo must outlive the report, as the string
    // literals passed here do.
    const auto cliente = [](const char* campo) {
        return [nome = QLatin1String(campo)]() -> Variant {
            if (!DM || !DM->CdsCliente.Active())
                return Variant(QString());
            return Variant(DM->CdsCliente.FieldByName(nome).AsString());
        };
    };

    // Page header: the client, the statement, the exercise, period and entity.
    TReportBand& cab = r.pageHeader;
    cab.height = 24;
    cab.addExpression(cliente("CLNT1"), 0, 0, kLargura, 6, f11b, TReportAlign::Center);
    cab.addText(QStringLiteral("DEMONSTRATIVO DE CRÉDITOS ADICIONAIS ABERTOS POR EXCESSO DE ARRECADAÇÃO"), 0, 7, kLargura, 5,
                f9b, TReportAlign::Center);
    cab.addText(QStringLiteral("Exercício"), 0, 14, 16, 4, f8);
    cab.addExpression(cliente("MEXER"), 16, 14, 20, 4, f8);
    // Both texts start empty and are filled per statement through these pointers, the entity on
    // opening and the period just before printing.
    m_periodo = &cab.addText(QString(), 60, 14, kLargura - 120, 4, f8, TReportAlign::Center);
    m_entidade = &cab.addText(QString(), kLargura - 100, 14, 100, 4, f8, TReportAlign::Right);
    cab.addLine(0, 22, kLargura, 0, 0.3);

    // The column headings, each in its box.
    TReportBand& col = r.columnHeader;
    col.height = 11;
    // Draws a 10 mm high box and insets its text by 0.5 mm on each side, so a wrapped heading does
    // not touch the border.
    const auto titulo = [&](const QString& texto, double left, double width) {
        col.addBox(left, 0, width, 10, {}, 0.2);
        TReportText& t = col.addText(texto, left + 0.5, 0.5, width - 1, 9, f7b, TReportAlign::Center);
        t.wordWrap = true;
        t.valign = TReportVAlign::Center;
    };
    titulo(QStringLiteral("DR"), 0, kLarguraDR);
    for (int i = 0; i < 9; ++i)
        titulo(QString::fromUtf8(kTitulos[i]), colunaValor(i), kLarguraValor);

    // One group per source it is grouped under; its header only with the
    // detailed sources, with the group's sums.
    TReportGroup& g = r.addGroup(QStringLiteral("CAMPO_AGRUPA"));
    // Kept so that Abre_Creditos_Excesso can show or hide the header for each statement.
    m_grupo = &g;
    g.keepTogether = true;
    g.header.height = 5;
    g.header.visible = false;
    g.header.addText(QStringLiteral("DR"), 0, 0.5, 6, 4, f7b);
    g.header.addField(&CdsExcesso, QStringLiteral("CAMPO_AGRUPA"), 6, 0.5, kLarguraDR - 6, 4, f7b);
    // These sums add the rows' clipped amounts. Two rows with differences of 30 and -20 give an
    // excess of 30, not the 10 that the summed revenue columns would suggest.
    for (int i = 0; i < 9; ++i)
        g.header.addAggregate(QLatin1String(kValores[i]), &g, colunaValor(i), 0.5, kLarguraValor - 0.5, 4, f7b)
            .displayFormat = kMascara;

    TReportBand& det = r.detail;
    det.height = 4.5;
    det.addField(&CdsExcesso, QStringLiteral("CAMPO"), 0.5, 0.25, kLarguraDR - 0.5, 4, f7);
    // The width is 0.5 mm short of the column, which keeps right-aligned figures apart from the
    // next column.
    for (int i = 0; i < 9; ++i)
        det.addField(&CdsExcesso, QLatin1String(kValores[i]), colunaValor(i), 0.25, kLarguraValor - 0.5, 4, f7,
                     TReportAlign::Right)
            .displayFormat = kMascara;

    TReportBand& tot = r.summary;
    tot.height = 7;
    tot.addLine(0, 0.5, kLargura, 0, 0.3);
    tot.addText(QStringLiteral("Total:"), 0.5, 1.5, kLarguraDR - 0.5, 4, f7b);
    // A null group makes the total run over the whole report, again adding the amounts row by row.
    for (int i = 0; i < 9; ++i)
        tot.addAggregate(QLatin1String(kValores[i]), nullptr, colunaValor(i), 1.5, kLarguraValor - 0.5, 4, f7b)
            .displayFormat = kMascara;
}
