/*
 * Loads, searches, edits and prints the rows of ROTAS_ESCOLARES. The list is a client dataset fed
 * through a provider; its current statement and values sit in m_sql and m_valores, and reabre runs
 * them again, so a save or a deletion comes back to the search last made. A row goes through
 * inserir or alterar and then salvar or cancelar. The listing takes its own path:
 * ParametroListagem packs the conditions into one text, and imprimir unpacks it, builds a separate
 * query and has montaRelatorio lay out the page.
 */
#include "registrations/TdmRotasEscolares.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/ImprimeRelatorio.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/report/TReport.h"
#include "registrations/GravacaoCadastro.h"

namespace TdmRotasEscolares_ {

const QString kSqlInicial = QStringLiteral("select * from rotas_escolares order by pk_rotas_escolares desc");

// Text made only of spaces counts as blank, so it can't satisfy a required field in salvar.
bool emBranco(const TField& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// The label of a shift, as the listing prints it.
QString expressaoTurno()
{
    // The two lists are paired by index, so they must keep the same length and order. The first
    // pass adds WHEN '01' THEN '01 - Manhã'. The texts enter the statement as literals, so a label
    // with an apostrophe would break it.
    QString sql = QStringLiteral("CAST(CASE R.TURNO");
    const QStringList& codigos = TdmRotasEscolares::CodigosTurno();
    const QStringList& rotulos = TdmRotasEscolares::Turnos();
    for (qsizetype i = 0; i < codigos.size(); ++i)
        sql += QStringLiteral(" WHEN '%1' THEN '%2'").arg(codigos[i], rotulos[i]);
    // A shift outside the list prints as an empty text. The alias must stay equal to the field
    // named in kColunas.
    return sql + QStringLiteral(" ELSE '' END AS VARCHAR(40)) AS DESCTURNO");
}

// One column of the listing: campo must be a column of the query in imprimir, x and w are in
// millimetres. Each column starts where the one before ends (16 + 36 = 52), except the last:
// Passageiros ends at 240 and Turno starts at 242, ending at 284.3. Widening one column means
// moving those after it.
struct TColuna {
    const char* campo;
    const char* titulo;
    double x;
    double w;
    TReportAlign alinhamento;
};

// Across the printable width of a landscape A4 sheet (284.3 mm).
constexpr TColuna kColunas[] = {
    {"PLACA", "Placa", 0, 16, TReportAlign::Left},
    {"MODELO", "Modelo", 16, 36, TReportAlign::Left},
    {"NOME_ESTAB", "Estabelecimento", 52, 70, TReportAlign::Left},
    {"MES", "Mês", 122, 9, TReportAlign::Center},
    {"LOCALIDADE", "Localidade", 131, 60, TReportAlign::Left},
    {"QTD_DIAS", "Dias", 191, 11, TReportAlign::Right},
    {"DISTANCIA", "Distância", 202, 19, TReportAlign::Right},
    {"NRO_PASSAG", "Passageiros", 221, 19, TReportAlign::Right},
    {"DESCTURNO", "Turno", 242, 42.3, TReportAlign::Left},
};

// Only lays out the page and reads no row. The report keeps the pointer to dados, so the dataset
// must outlive it.
void montaRelatorio(TReport& r, TDataSet* dados)
{
    r.dataSet = dados;
    r.page.paper = QPageSize::A4;
    r.page.orientation = QPageLayout::Landscape;
    r.output.documentTitle = QStringLiteral("Listagem das Rotas Escolares");
    r.output.defaultFileName = QStringLiteral("Rotas_Escolares.pdf");
    // Read after the paper and the orientation are set, since both decide the width.
    const double largura = r.page.printableWidth();
    const TReportFont f7{.size = 7};
    const TReportFont f7b{.size = 7, .bold = true};
    const TReportFont f8{.size = 8};

    TReportBand& cab = r.pageHeader;
    cab.height = 30;
    // Without DM the logo and the client's data are left out, while the title, the page number and
    // the columns still print.
    if (DM) {
        // imprimir looks the image up by this name to show or hide it; the two texts must stay
        // equal.
        cab.addImageField(&DM->qrLogo, QStringLiteral("LOGO"), 0, 0, 22, 18).name = QStringLiteral("ppLogo");
        TDataSet* cliente = &DM->CdsCliente;
        cab.addField(cliente, QStringLiteral("CLNT1"), 25, 0, 190, 6, {.size = 12, .bold = true});
        cab.addText(QStringLiteral("CNPJ:"), 25, 7, 10, 4, f8);
        cab.addField(cliente, QStringLiteral("CGC"), 35, 7, 60, 4, f8);
        cab.addField(cliente, QStringLiteral("ENDERE"), 25, 11, 190, 4, f8);
        // The label ends at largura - 45 (62 - 17), just where the year's value begins.
        cab.addText(QStringLiteral("Exercício:"), largura - 62, 5, 17, 4, f8);
        cab.addField(cliente, QStringLiteral("MEXER"), largura - 45, 5, 20, 4, f8);
    }
    cab.addSystemValue(TReportSystem::PageNofM, largura - 40, 0, 40, 4, f8, TReportAlign::Right);
    cab.addText(QStringLiteral("Listagem das Rotas Escolares"), 0, 20, largura, 6, {.size = 11, .bold = true},
                TReportAlign::Center);
    cab.addLine(0, 29.5, largura, 0, 0.2);

    TReportBand& titulos = r.columnHeader;
    titulos.height = 5;
    // Half a millimetre is left free on either side: Placa, 16 wide at 0, is drawn 15 wide at 0.5.
    for (const TColuna& c : kColunas)
        titulos.addText(QString::fromUtf8(c.titulo), c.x + 0.5, 0.5, c.w - 1, 4, f7b, c.alinhamento);

    TReportBand& det = r.detail;
    det.height = 4;
    for (const TColuna& c : kColunas) {
        // Same inset and alignment as the titles, so the values stand under their headings.
        TReportField& f = det.addField(dados, QString::fromLatin1(c.campo), c.x + 0.5, 0.3, c.w - 1, 3.5, f7,
                                       c.alinhamento);
        // The format set when cdsRotas opens doesn't reach this other dataset, so the distance
        // gets its two decimals here again.
        if (QLatin1String(c.campo) == QLatin1String("DISTANCIA"))
            f.displayFormat = QStringLiteral("#,0.00");
    }

    TReportBand& rod = r.pageFooter;
    rod.height = 7;
    rod.addLine(0, 0.5, largura, 0, 0.2);
    rod.addText(Le_Configuracao_Modulo().AutorRelatorios, 0, 2, 150, 4, f8);
    // Ends at largura - 32, one millimetre before the date, which itself ends at the right margin.
    rod.addText(QStringLiteral("Impresso em:"), largura - 52, 2, 20, 4, f8, TReportAlign::Right);
    rod.addSystemValue(TReportSystem::PrintDateTime, largura - 31, 2, 31, 4, f8, TReportAlign::Right);
}

} // namespace TdmRotasEscolares_

// Links query, provider and client dataset but loads nothing; the rows come with iniciaForm or
// pesquisar.
TdmRotasEscolares::TdmRotasEscolares()
{
    using namespace TdmRotasEscolares_;
    sqlRotas.setSQL(kSqlInicial);
    dspRotas.setDataSet(&sqlRotas);
    // reabre sends its statement from the client dataset through the provider, which accepts it
    // only with this option on.
    dspRotas.AllowCommandText = true;
    // A route is found by its key, whatever else changed meanwhile.
    dspRotas.UpdateMode = TUpdateMode::upWhereKeyOnly;
    // Names the table that changes are written to, whichever statement loaded the rows.
    dspRotas.OnGetTableName = [] { return QStringLiteral("ROTAS_ESCOLARES"); };
    cdsRotas.setProvider(&dspRotas);
    // inserir reads this counter to decide whether a new row is pre-filled.
    cdsRotas.AfterScroll = [this](TDataSet&) { ++ContadorCursor; };
    cdsRotas.AfterOpen = [](TDataSet& ds) {
        if (TField* f = ds.FindField(QStringLiteral("DISTANCIA")))
            f->setDisplayFormat(QStringLiteral("#,0.00"));
    };
    cdsRotas.OnNewRecord = [](TDataSet& ds) { ds.FieldByName(QStringLiteral("CODIGO")).setAsInteger(0); };
    // A change the database refuses is skipped and stays pending, with its message dropped.
    // excluir replaces this handler while it runs, to keep the message.
    cdsRotas.OnReconcileError = [](TClientDataSet&, const Exception&, TUpdateKind, TReconcileAction& acao) {
        acao = TReconcileAction::raSkip;
    };
    registra(sqlRotas, QStringLiteral("sqlRotas"));
    registra(QRotas, QStringLiteral("QRotas"));
    registra(cdsRotas, QStringLiteral("cdsRotas"));
    m_sql = kSqlInicial;
}

TdmRotasEscolares::~TdmRotasEscolares() = default;

const QStringList& TdmRotasEscolares::Turnos()
{
    // Each label begins with its two-digit code, which ParametroListagem cuts out with left(2),
    // and stands at the index of that code in CodigosTurno.
    static const QStringList t = {QStringLiteral("01 - Manhã"),
                                  QStringLiteral("02 - Tarde"),
                                  QStringLiteral("03 - Noite"),
                                  QStringLiteral("04 - Manhã e Tarde"),
                                  QStringLiteral("05 - Manhã e Noite"),
                                  QStringLiteral("06 - Tarde e Noite"),
                                  QStringLiteral("07 - Manhã, Tarde e Noite")};
    return t;
}

const QStringList& TdmRotasEscolares::CodigosTurno()
{
    static const QStringList c = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                  QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                  QStringLiteral("07")};
    return c;
}

const QStringList& TdmRotasEscolares::Meses()
{
    static const QStringList m = {
        QStringLiteral("01 - Janeiro"), QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
        QStringLiteral("04 - Abril"),   QStringLiteral("05 - Maio"),      QStringLiteral("06 - Junho"),
        QStringLiteral("07 - Julho"),   QStringLiteral("08 - Agosto"),    QStringLiteral("09 - Setembro"),
        QStringLiteral("10 - Outubro"), QStringLiteral("11 - Novembro"),  QStringLiteral("12 - Dezembro")};
    return m;
}

// Months 1 and 12, plate ABC1234, shift "02 - Tarde", no school and locality Centro give
// "1;12;ABC1234;02;;Centro;". An empty place means no condition, and the order must match the
// indexes read in imprimir.
QString TdmRotasEscolares::ParametroListagem(int mesInicial, int mesFinal, const QString& placa,
                                             const QString& turno, const QString& escola, const QString& localidade)
{
    const QString s = QStringLiteral(";");
    return QString::number(mesInicial) + s + QString::number(mesFinal) + s + placa.trimmed() + s + turno.left(2) + s
           + escola.trimmed() + s + localidade.trimmed() + s;
}

// The statement must be set before the values, because the parameters are looked up by name in it.
// Closing drops whatever was still pending in the list, so callers save or cancel first.
void TdmRotasEscolares::reabre()
{
    cdsRotas.Close();
    cdsRotas.setCommandText(m_sql);
    for (const auto& [nome, valor] : m_valores)
        cdsRotas.Params().ParamByName(nome).setValue(valor);
    cdsRotas.Open();
}

void TdmRotasEscolares::iniciaForm()
{
    m_sql = TdmRotasEscolares_::kSqlInicial;
    // The initial statement has no parameters, so values left from a search would find no name to
    // bind to.
    m_valores.clear();
    reabre();
}

void TdmRotasEscolares::pesquisar(const QString& codigo, const QString& placa, const QString& nomeEstab)
{
    // The condition 1=1 lets each filter below start with AND; with all three blank the whole
    // table is listed.
    QString sql = QStringLiteral(" SELECT * FROM ROTAS_ESCOLARES WHERE 1=1 ");
    std::vector<std::pair<QString, Variant>> valores;
    // Trimming only decides whether the filter applies; the value itself is bound with its spaces.
    if (!codigo.trimmed().isEmpty()) {
        // The number is compared as text: 12 finds 12, 120 and 1234, but not 312.
        sql += QStringLiteral(" AND CAST(CODIGO AS VARCHAR(12)) STARTING WITH CAST(:CODIGO AS VARCHAR(100)) ");
        valores.emplace_back(QStringLiteral("CODIGO"), Variant(codigo));
    }
    if (!placa.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND POSITION(CAST(:PLACA AS VARCHAR(100)) IN PLACA) > 0 ");
        valores.emplace_back(QStringLiteral("PLACA"), Variant(placa));
    }
    if (!nomeEstab.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND POSITION(CAST(:NOME AS VARCHAR(250)) IN NOME_ESTAB) > 0 ");
        valores.emplace_back(QStringLiteral("NOME"), Variant(nomeEstab));
    }
    sql += QStringLiteral(" ORDER BY PK_ROTAS_ESCOLARES DESC ");
    // Statement and values are replaced together, since reabre binds every stored name to the
    // stored statement.
    m_sql = sql;
    m_valores = std::move(valores);
    reabre();
}

void TdmRotasEscolares::inserir()
{
    // Drops the copy of an earlier call; with an empty list it stays closed and the new row isn't
    // pre-filled.
    cdscopia.Close();
    Variant codigoAtual;
    if (cdsRotas.Active() && !cdsRotas.IsEmpty()) {
        codigoAtual = cdsRotas.FieldByName(QStringLiteral("CODIGO")).Value();
        // Copied before Append, which moves the list off the row to be repeated. The copy has its
        // own cursor, hence the Locate on CODIGO.
        cdscopia.AssignData(cdsRotas);
        cdscopia.setIndexFieldNames(QStringLiteral("CODIGO"));
        cdscopia.Locate(QStringLiteral("CODIGO"), codigoAtual);
    }
    cdsRotas.Append();
    if (!cdscopia.Active() || cdscopia.IsEmpty() || ContadorCursor <= 2)
        return;
    // CODIGO isn't copied: the new row keeps the 0 it got from OnNewRecord. The month is worked
    // out apart, below.
    for (const char* campo : {"PLACA", "TURNO", "NOME_ESTAB", "LOCALIDADE", "QTD_DIAS", "DISTANCIA", "NRO_PASSAG"})
        cdsRotas.FieldByName(QString::fromLatin1(campo)).setValue(cdscopia.FieldByName(QString::fromLatin1(campo)).Value());
    const QString mes = cdscopia.FieldByName(QStringLiteral("MES")).AsString().trimmed();
    const int n = mes.toInt();
    // The month moves on by one, padded to two digits: "03" becomes "04" and "09" becomes "10".
    // "12" stays "12" rather than starting a new year, and a blank month stays blank.
    cdsRotas.FieldByName(QStringLiteral("MES")).setAsString(n >= 12 || mes.isEmpty() ? mes
                                                            : QStringLiteral("%1").arg(n + 1, 2, 10, QLatin1Char('0')));
}

void TdmRotasEscolares::alterar()
{
    cdsRotas.Edit();
}

// Puts the plate in capitals, checks the rules, posts and applies the row, then reloads the list.
// Nothing is posted until all rules pass.
bool TdmRotasEscolares::salvar()
{
    using namespace TdmRotasEscolares_;
    LimparMsgs();
    struct Regra {
        const char* campo;
        const char* texto;
        const char* controle;
    };
    // Tried in this order, stopping at the first blank field, so the user gets one warning at a
    // time.
    static const Regra regras[] = {
        {"MES", "Informe o Mês!", "cbMes"},
        {"PLACA", "Informe o Veículo(Placa)!", "dbPlaca"},
        {"TURNO", "Informe o Turno!", "cbTurnos"},
        {"NOME_ESTAB", "Informe o Nome do Estabelecimento de Ensino!", "dbNome"},
        {"LOCALIDADE", "Informe a Localidade do Estabelecimento de Ensino!", "dbLocalidade"},
        {"QTD_DIAS", "Informe a quantidade de dias rodados pelo veículo no mês!", "dbDias"},
        {"DISTANCIA", "Informe a distância total percorrida pelo veículo no mês!", "dbDistancia"},
        {"NRO_PASSAG", "Informe a quantidade de passageiros transportados pelo veículo no mês!", "dbPassag"},
    };
    // Plates are kept in capitals, however typed.
    if (EmEdicao(cdsRotas)) {
        TField& placa = cdsRotas.FieldByName(QStringLiteral("PLACA"));
        // Assigned only when the text would change, so a plate already in capitals isn't touched.
        if (!placa.IsNull() && placa.AsString() != placa.AsString().toUpper())
            placa.setAsString(placa.AsString().toUpper());
    }
    for (const Regra& r : regras) {
        if (!emBranco(cdsRotas.FieldByName(QString::fromLatin1(r.campo))))
            continue;
        Mostra_Mensagem(QString::fromUtf8(r.texto), mtWarning, {mbOK});
        ComponenteFocus = QString::fromLatin1(r.controle);
        return false;
    }

    TFDConnection& conexao = *Conexao();
    bool gravou = false;
    try {
        // Post puts the typed row among the pending changes, which are what gets applied.
        if (EmEdicao(cdsRotas))
            cdsRotas.Post();
        gravou = AplicaNumaTransacao(conexao, {&cdsRotas}, Erros);
    } catch (const std::exception&) {
        // An exception ends in the same failure path as a false result, so the user sees one
        // message for both.
        gravou = false;
    }
    if (!gravou) {
        // Nothing is stored and the row goes back to editing, as typed.
        DesfazTransacao(conexao);
        Mostra_Mensagem(QStringLiteral("Erro ao salvar o registro!"), mtError, {mbOK});
        // If Post had succeeded, the row has left editing and is reopened; if Post itself failed,
        // it is still being edited and is left alone.
        if (cdsRotas.Active() && !EmEdicao(cdsRotas) && !cdsRotas.IsEmpty())
            cdsRotas.Edit();
        return false;
    }
    Mostra_Mensagem(QStringLiteral("Registro salvo com sucesso!"), mtInformation, {mbOK});
    // Runs the last search again, so the saved row shows only if it matches that search.
    reabre();
    return true;
}

// Undoes from the inside out: the row being typed, then changes posted but not applied, then the
// transaction.
void TdmRotasEscolares::cancelar()
{
    if (EmEdicao(cdsRotas))
        cdsRotas.Cancel();
    if (cdsRotas.Active())
        cdsRotas.CancelUpdates();
    DesfazTransacao(*Conexao());
}

void TdmRotasEscolares::excluir()
{
    using namespace TdmRotasEscolares_;
    if (!cdsRotas.Active() || cdsRotas.IsEmpty()) {
        Mostra_Mensagem(QStringLiteral("Selecione um registro!"), mtWarning, {mbOK});
        return;
    }
    if (Pergunta(QStringLiteral("Deseja realmente excluir esse registro?"), mtConfirmation, mbYesNo, mbYes) != mrYes)
        return;
    TFDConnection& conexao = *Conexao();
    QString falha;
    // Keeps the database's message for Trata_Erro_BD. The handler holds a reference to the local
    // falha, so it must not remain after this method ends.
    cdsRotas.OnReconcileError = [&falha](TClientDataSet&, const Exception& e, TUpdateKind, TReconcileAction& acao) {
        falha = e.Message();
        acao = TReconcileAction::raSkip;
    };
    // Puts the usual handler back on every way out, return or exception. Declared after falha, it
    // is destroyed before it.
    struct Volta {
        TClientDataSet& c;
        ~Volta()
        {
            c.OnReconcileError = [](TClientDataSet&, const Exception&, TUpdateKind, TReconcileAction& acao) {
                acao = TReconcileAction::raSkip;
            };
        }
    } volta{cdsRotas};
    try {
        // Removes the row only in the client dataset; ApplyUpdates below sends the deletion.
        cdsRotas.Delete();
        if (!conexao.InTransaction())
            conexao.StartTransaction();
        // -1 sets no limit on errors; the result is their count, and by then the handler has
        // filled falha.
        if (cdsRotas.ApplyUpdates(-1) > 0) {
            // The row is kept, and shown again.
            DesfazTransacao(conexao);
            cdsRotas.CancelUpdates();
            Trata_Erro_BD(falha);
            return;
        }
        conexao.Commit();
    } catch (const std::exception&) {
        // Here the exception goes on to the caller after the row is restored, unlike in salvar.
        DesfazTransacao(conexao);
        cdsRotas.CancelUpdates();
        throw;
    }
    reabre();
}

bool TdmRotasEscolares::PlacaExiste(const QString& placa)
{
    const QString p = placa.trimmed();
    if (p.isEmpty())
        return true;
    // sqlAux is closed before its statement changes and again after the answer is read, leaving no
    // cursor open.
    sqlAux.Close();
    sqlAux.setSQL(QStringLiteral("select placa from veiculo where placa = cast(:PLACA as varchar(100))"));
    sqlAux.ParamByName(QStringLiteral("PLACA")).setAsString(p);
    sqlAux.Open();
    const bool achou = !sqlAux.IsEmpty();
    sqlAux.Close();
    return achou;
}

void TdmRotasEscolares::imprimir(const QString& parametro)
{
    using namespace TdmRotasEscolares_;
    QStringList partes = parametro.split(QLatin1Char(';'));
    // A short or empty parameter is filled up, so indexes 0 to 5 exist. The closing semicolon
    // yields a seventh, empty part that isn't read.
    while (partes.size() < 6)
        partes << QString();
    for (QString& p : partes)
        p = p.trimmed();
    // The inner join leaves out routes whose FK_VEICULO matches no vehicle.
    QString sql = QStringLiteral(
                      "SELECT R.PLACA, V.MODELO, R.MES, R.NOME_ESTAB, R.LOCALIDADE, R.QTD_DIAS, R.DISTANCIA, "
                      "R.NRO_PASSAG, %1\n"
                      "FROM ROTAS_ESCOLARES R\n"
                      "JOIN VEICULO V ON V.PK_VEICULO = R.FK_VEICULO\n"
                      "WHERE R.PLACA IS NOT NULL\n")
                      .arg(expressaoTurno());
    // The month is stored as text: "03" becomes 3, while a blank one becomes NULL instead of
    // failing the cast. NULL meets neither limit, so such rows print only when no month is asked
    // for.
    const QString mes = QStringLiteral("CAST(NULLIF(TRIM(R.MES), '') AS INTEGER)");
    std::vector<std::pair<QString, Variant>> valores;
    if (!partes[0].isEmpty()) {
        sql += QStringLiteral("  AND %1 >= :MESINI\n").arg(mes);
        valores.emplace_back(QStringLiteral("MESINI"), Variant(qint64(partes[0].toInt())));
    }
    if (!partes[1].isEmpty()) {
        sql += QStringLiteral("  AND %1 <= :MESFIM\n").arg(mes);
        valores.emplace_back(QStringLiteral("MESFIM"), Variant(qint64(partes[1].toInt())));
    }
    if (!partes[2].isEmpty()) {
        // The whole plate must match here, while pesquisar accepts a part of it.
        sql += QStringLiteral("  AND R.PLACA = :PLACA\n");
        valores.emplace_back(QStringLiteral("PLACA"), Variant(partes[2]));
    }
    if (!partes[3].isEmpty()) {
        sql += QStringLiteral("  AND R.TURNO = :TURNO\n");
        valores.emplace_back(QStringLiteral("TURNO"), Variant(partes[3]));
    }
    if (!partes[4].isEmpty()) {
        sql += QStringLiteral("  AND POSITION(CAST(:ESCOLA AS VARCHAR(250)) IN R.NOME_ESTAB) > 0\n");
        valores.emplace_back(QStringLiteral("ESCOLA"), Variant(partes[4]));
    }
    if (!partes[5].isEmpty()) {
        sql += QStringLiteral("  AND POSITION(CAST(:LOCALIDADE AS VARCHAR(250)) IN R.LOCALIDADE) > 0\n");
        valores.emplace_back(QStringLiteral("LOCALIDADE"), Variant(partes[5]));
    }
    // Months sort by number within each plate, then by school.
    sql += QStringLiteral("ORDER BY R.PLACA, %1, R.NOME_ESTAB").arg(mes);
    QRotas.Close();
    QRotas.setConnection(Conexao());
    QRotas.setSQL(sql);
    for (const auto& [nome, valor] : valores)
        QRotas.ParamByName(nome).setValue(valor);
    QRotas.Open();
    // Closes the query on every way out. Declared before relatorio, it acts after the report that
    // points to the query is gone.
    struct Fecha {
        TFDQuery& q;
        ~Fecha() { q.Close(); }
    } fecha{QRotas};
    if (QRotas.IsEmpty()) {
        Mostra_Mensagem(QStringLiteral("Sem dados para impressão!"), mtInformation, {mbOK});
        return;
    }
    TReport relatorio;
    montaRelatorio(relatorio, &QRotas);
    if (DM) {
        if (!DM->CdsCliente.Active())
            DM->CdsCliente.Open();
        // Reopened for each print, so the logo and its MOSTRA setting are read anew.
        DM->qrLogo.Close();
        DM->qrLogo.Open();
        // The logo shows only if a row exists and MOSTRA is exactly "S"; the emptiness test comes
        // first, so no field is read without a row.
        if (TReportElement* logo = relatorio.pageHeader.find(QStringLiteral("ppLogo")))
            logo->visible = !DM->qrLogo.IsEmpty()
                            && DM->qrLogo.FieldByName(QStringLiteral("MOSTRA")).AsString() == QLatin1String("S");
    }
    relatorio.printDateTime = Relogio::agora();
    QRotas.First();
    Imprime_Relatorio(relatorio);
}
