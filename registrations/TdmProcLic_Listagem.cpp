/*
 * Prints the listing of the submission control and gathers warnings about processes without a
 * phase sequence. For the warnings, AnalisarSequenciaFasesInvalidas runs the SQL of
 * sqlProcessosSemSequencia twice, with a different column and filter. For the listing,
 * ImprimirListagem opens kSqlListagem in FDQueryRemessaRel, montaRelatorio lays the report out
 * over that query and Imprime_Relatorio receives it. The layout comes from kColunas, kFases and
 * kGrupos, whose positions must agree with one another, and its groups rely on the order in which
 * the SQL sorts the rows.
 */
#include "registrations/TdmProcLic.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/ImprimeRelatorio.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/os/Relogio.h"
#include "platform/report/TReport.h"
#include "platform/text/Regional.h"

namespace TdmProcLic_Listagem_ {

const QString kSequenciaPadrao = QStringLiteral("1 – Julgamento antes da habilitação");

// The court file of a process, by the exercise: the waivers and
// non-competitions by the modality's description as stored, in capitals.
QString expressaoArquivo(int exercicio)
{
    const QString dispensa =
        QStringLiteral("(m.DESCMODLEI STARTING WITH 'DISPENSA' OR m.DESCMODLEI STARTING WITH 'INEXIG')");
    // An unknown year arrives as 0 and takes this branch. No file is called EDITAL here, so the
    // first count of AnalisarSequenciaFasesInvalidas is 0 for years before 2025.
    if (exercicio < 2025)
        return QStringLiteral("CASE WHEN %1 THEN 'REDISPI' ELSE 'RALIC' END").arg(dispensa);
    // The order of the WHENs decides: a waiver with REGISTROPRECO and CARONA both 'S' is still
    // DISPENSA. For the others both must be 'S' to give REGADESAO; a null in either gives EDITAL.
    return QStringLiteral("CASE WHEN %1 THEN 'DISPENSA' "
                          "WHEN c.REGISTROPRECO = 'S' AND c.CARONA = 'S' THEN 'REGADESAO' ELSE 'EDITAL' END")
        .arg(dispensa);
}

// The processes of the entity the procurement-notice files of 2025 on will
// need and that lack the phase sequence, with their file; `coluna` is the
// one counted apart besides the number and the file.
QString sqlProcessosSemSequencia(int exercicio, const QString& coluna, const QString& filtro)
{
    // `coluna` lands in the inner query, which knows c, ma and m; `filtro` in the outer one, which
    // knows just x. DISTINCT takes the three columns together: two rows of number 12 with COLUNA
    // '1' count once, with '1' and '2' twice. A missing DTHOM is read as 2025, so a process with
    // DATAE in 2024 and no DTHOM counts, while one with DTHOM in 2024 counts just when DTREAL is
    // in 2025 or later. A null sequence becomes '' and so counts as lacking.
    return QStringLiteral(
               "SELECT COUNT(*) FROM (\n"
               "  SELECT DISTINCT c.NUMLIC, %2 AS COLUNA, %1 AS ARQUIVO\n"
               "  FROM CADLIC c\n"
               "  JOIN MODLICANO ma ON ma.PK_MODLICANO = c.FK_MODLICANO\n"
               "  JOIN MODLIC m ON m.PK_MODLIC = ma.FK_MODLIC\n"
               "  WHERE c.EMPRESA = :EMPRESA AND c.DB = :PRM_DB\n"
               "    AND EXISTS (SELECT 1 FROM CADLICITACAO cl WHERE cl.FK_CADLIC = c.PK_CADLIC)\n"
               "    AND c.DATAE IS NOT NULL\n"
               "    AND (EXTRACT(YEAR FROM c.DTREAL) >= 2025\n"
               "         OR (EXTRACT(YEAR FROM c.DATAE) < 2025 AND COALESCE(EXTRACT(YEAR FROM c.DTHOM), 2025) >= 2025))\n"
               "    AND COALESCE(c.SEQUENCIAFASES_TCE, '') NOT STARTING WITH '1'\n"
               "    AND COALESCE(c.SEQUENCIAFASES_TCE, '') NOT STARTING WITH '2'\n"
               ") x WHERE %3")
        .arg(expressaoArquivo(exercicio), coluna, filtro);
}

// 0 stands for a year that cannot be known: no DM, no CadCli or a text that is not a number.
int exercicioAtual()
{
    if (!DM || !DM->CadCli)
        return 0;
    return int(Regional::TryStrToInt64(DM->CadCli->Exercicio().trimmed()).value_or(0));
}

// ---- the listing

// The texts chosen by CASE are trimmed: Firebird pads them to the longest.
const QString kSqlListagem = QStringLiteral(
    "SELECT r.EMPRESA, r.DECLARANTE_CNPJ, r.DECLARANTE_RAZAO, r.DB, r.AMBIENTE, r.NUMERO, r.DT_ENVIO,\n"
    "  r.OBSERVACOES, r.PK_GAVRO_CTRL_REMESSA,\n"
    "  EXTRACT(YEAR FROM r.DT_REFERENCIA) || '-' || LPAD(EXTRACT(MONTH FROM r.DT_REFERENCIA), 2, '0') AS PERIODO_REF,\n"
    "  p.CADLIC_PROCLIC, p.ARQUIVO, p.PACOTE, p.FASE_PACOTE, p.DATA_PACOTE, p.CADLIC_HOUVE_RETIF,\n"
    "  p.CADLIC_DTRETIF, p.CADLIC_TIPOCADASTRO_TCE, p.PUBLICLIC_CODPUBL, p.PUBLICLIC_NROPUBL,\n"
    "  p.PUBLICLIC_DTPUB, p.CADLIC_SEQUENCIAFASES_TCE, p.CADLIC_DTJULGAMENTO_TCE, p.PROLICS_DTCREDE,\n"
    "  p.CADLIC_DTHOM, p.CADLIC_COMP, p.PK_GAVRO_CTRL_PROCESSO,\n"
    "  CAST(TRIM(CASE WHEN p.REABERTURA_FASE = 'S' THEN 'Reabertura'\n"
    "       WHEN p.CADLIC_HOUVE_RETIF = 'S' AND CAST(p.CADLIC_DTRETIF AS DATE) = CAST(p.DATA_PACOTE AS DATE)\n"
    "            AND COALESCE(p.CADLIC_TIPOCADASTRO_TCE, '') STARTING WITH '2' THEN 'Retificação'\n"
    "       ELSE 'Nova' END) AS VARCHAR(20)) AS TIPO_ARQUIVO,\n"
    "  CASE WHEN p.CADLIC_SEQUENCIAFASES_TCE STARTING WITH '1' THEN p.CADLIC_DTJULGAMENTO_TCE\n"
    "       ELSE p.PROLICS_DTCREDE END AS DT_FASE_JULG,\n"
    "  CAST(TRIM(CASE p.CADLIC_COMP WHEN '0' THEN '0-Iniciada' WHEN '1' THEN '1-Aberta' WHEN '2' THEN '2-Classificada'\n"
    "       WHEN '3' THEN '3-Encerrada' WHEN '4' THEN '4-Anulada' WHEN '5' THEN '5-Deserta'\n"
    "       WHEN '6' THEN '6-Fracassada' WHEN '7' THEN '7-Revogada' WHEN '8' THEN '8-Adiada'\n"
    "       ELSE '' END) AS VARCHAR(20)) AS SITUACAO_LIC\n"
    "FROM GAVRO_CTRL_REMESSA r\n"
    "JOIN GAVRO_CTRL_PROCESSO p ON p.FK_GAVRO_CTRL_REMESSA = r.PK_GAVRO_CTRL_REMESSA\n"
    "ORDER BY r.DB, r.EMPRESA, r.AMBIENTE, r.NUMERO, p.CADLIC_PROCLIC, p.PACOTE");

const QString kTitulo = QStringLiteral("LISTAGEM DO CONTROLE DE REMESSA DE PROCESSOS LICITATÓRIOS - MÓDULO EDITAL");
const QString kTituloDocumento = QStringLiteral("Controle Remessas SICOM Módulo Edital");
const QColor kVerdeDinheiro(192, 220, 192);
const QString kData = QStringLiteral("dd/mm/yyyy");

// A column of the detail line and its heading.
struct TColuna {
    // Must be a column of kSqlListagem. It is read as Latin-1, while the title is read as UTF-8
    // for its accents.
    const char* campo;
    const char* titulo;
    // Left edge and width, in the unit of printableWidth(). Each column starts where the one
    // before ends, so a new width means moving those to its right.
    double x;
    double w;
    bool data;
    // Lets the value wrap and the line grow with it.
    bool quebra;
};

// The detail columns across the printable width of a landscape A4 sheet.
constexpr TColuna kColunas[] = {
    {"CADLIC_PROCLIC", "Proc.Lic.", 0, 14, false, false},
    {"ARQUIVO", "Arquivo", 14, 14, false, false},
    {"TIPO_ARQUIVO", "Tipo", 28, 14, false, false},
    {"PACOTE", "Pct.", 42, 6, false, false},
    {"FASE_PACOTE", "Fase / Pacote", 48, 40, false, true},
    {"DATA_PACOTE", "Dt. Pacote", 88, 14, true, false},
    {"PUBLICLIC_NROPUBL", "Nº da Publicação", 102, 14, false, false},
    {"PUBLICLIC_DTPUB", "Data", 116, 13, true, false},
    {"CADLIC_SEQUENCIAFASES_TCE", "Seq. Fase TCE", 129, 38, false, true},
    {"DT_FASE_JULG", "Dt.Julgto./Credencto.", 167, 14, true, false},
    {"CADLIC_DTHOM", "Dt.Encerramto./Homolog.", 181, 18, true, false},
    {"SITUACAO_LIC", "Situação da Licitação", 199, 16, false, false},
    {"CADLIC_DTRETIF", "Data", 215, 13, true, false},
    {"CADLIC_TIPOCADASTRO_TCE", "Tipo", 228, 22, false, true},
    {"OBSERVACOES", "Obs.", 250, 34.3, false, true},
};

// The phase captions over their columns.
struct TFase {
    const char* titulo;
    double x;
    double w;
};
// Each phase spans whole entries of kColunas: the first starts at 102, with the publication
// number, and is 14 + 13 = 27 wide. Moving a column there means moving its phase too.
constexpr TFase kFases[] = {
    {"FASE 1: PUBLICAÇÃO", 102, 27},
    {"FASE 2: JULGAMENTO", 129, 52},
    {"FASE 3: HOMOLOGAÇÃO", 181, 34},
    {"RETIFICAÇÃO", 215, 35},
};

// The submission's captions, over the values its group headers print.
struct TCabecalhoGrupo {
    const char* titulo;
    double x;
    double w;
};
// The last caption ends at 91 + 11 = 102, where the first phase begins on the same line.
constexpr TCabecalhoGrupo kGrupos[] = {
    {"Empr.", 0, 10},        {"Nome Declarante", 10, 36}, {"Ambiente", 46, 16},
    {"Nº Remessa", 62, 14},  {"Período Ref.", 76, 15},    {"Dt.Envio", 91, 11},
};

// The report keeps `dados` by pointer, so the dataset has to outlive it.
void montaRelatorio(TReport& r, TDataSet* dados)
{
    r.dataSet = dados;
    r.page.paper = QPageSize::A4;
    r.page.orientation = QPageLayout::Landscape;
    r.output.documentTitle = kTituloDocumento;
    r.output.defaultFileName = QStringLiteral("Controle_Remessas_Edital");
    // Read after the paper and orientation are set, as the width depends on them; what stands at
    // the right edge is placed back from it.
    const double largura = r.page.printableWidth();

    const TReportFont f6{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 6};
    const TReportFont f6b{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 6, .bold = true};
    const TReportFont f7b{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7, .bold = true};
    const TReportFont f8{.size = 8};

    // The client, the title and the page.
    TReportBand& cab = r.pageHeader;
    cab.height = 27;
    // Without DM the client's block is left out, and the title and page number still print.
    if (DM) {
        // The name is the link to ImprimirListagem, which finds the logo by it and decides whether
        // it shows.
        cab.addImageField(&DM->qrLogo, QStringLiteral("LOGO"), 0, 0, 22, 18).name = QStringLiteral("ppLogo");
        TDataSet* cliente = &DM->CdsCliente;
        cab.addField(cliente, QStringLiteral("CLNT1"), 25, 0, 190, 6, {.size = 12, .bold = true});
        cab.addText(QStringLiteral("CNPJ:"), 25, 7, 10, 4, f8);
        cab.addField(cliente, QStringLiteral("CGC"), 35, 7, 60, 4, f8);
        cab.addField(cliente, QStringLiteral("ENDERE"), 25, 11, 190, 4, f8);
        cab.addText(QStringLiteral("Exercício:"), largura - 62, 5, 17, 4, f8);
        cab.addField(cliente, QStringLiteral("MEXER"), largura - 45, 5, 20, 4, f8);
    }
    cab.addSystemValue(TReportSystem::PageNofM, largura - 40, 0, 40, 4, f8, TReportAlign::Right);
    cab.addText(kTitulo, 0, 20, largura, 6, {.size = 11, .bold = true}, TReportAlign::Center);

    // The money-green heading: the submission's captions and the phases on
    // the first line, the detail's columns on the second.
    TReportBand& titulos = r.columnHeader;
    titulos.height = 12;
    titulos.addBox(0, 0, largura, 11.5, kVerdeDinheiro, 0.2);
    for (const TCabecalhoGrupo& g : kGrupos)
        titulos.addText(QString::fromUtf8(g.titulo), g.x + 0.5, 0.8, g.w - 0.5, 3.5, f6b);
    for (const TFase& f : kFases) {
        titulos.addText(QString::fromUtf8(f.titulo), f.x, 0.8, f.w, 3.5, f6b, TReportAlign::Center);
        // Drawn 1 short of the phase at both ends, so neighbours do not join: the first line runs
        // from 103 to 128 and the next starts at 130.
        titulos.addLine(f.x + 1, 4.5, f.w - 2, 0, 0.2);
    }
    for (const TColuna& c : kColunas) {
        TReportText& t = titulos.addText(QString::fromUtf8(c.titulo), c.x + 0.5, 5, c.w - 1, 6, f6b);
        t.wordWrap = true;
    }

    // DB, then the entity, the environment and the number.
    TReportGroup& porDb = r.addGroup(QStringLiteral("DB"));
    porDb.keepTogether = true;

    TReportGroup& porEmpresa = r.addGroup(QStringLiteral("EMPRESA"));
    porEmpresa.keepTogether = true;
    porEmpresa.header.height = 5;
    // Group values stand 0.5 inside their captions in kGrupos (10 gives 10.5), so both must move
    // together. The name may run past its caption, since nothing else is on this line.
    porEmpresa.header.addField(dados, QStringLiteral("EMPRESA"), 0.5, 1, 9.5, 3.5, f7b);
    porEmpresa.header.addField(dados, QStringLiteral("DECLARANTE_RAZAO"), 10.5, 1, 120, 3.5, f7b);

    TReportGroup& porAmbiente = r.addGroup(QStringLiteral("AMBIENTE"));
    porAmbiente.keepTogether = true;
    porAmbiente.header.height = 4.5;
    porAmbiente.header.addField(dados, QStringLiteral("AMBIENTE"), 46.5, 0.5, 15.5, 3.5, f7b);

    TReportGroup& porNumero = r.addGroup(QStringLiteral("NUMERO"));
    porNumero.keepTogether = true;
    porNumero.header.height = 4.5;
    porNumero.header.addField(dados, QStringLiteral("NUMERO"), 62.5, 0.5, 13.5, 3.5, f7b);
    porNumero.header.addField(dados, QStringLiteral("PERIODO_REF"), 76.5, 0.5, 14.5, 3.5, f7b);
    porNumero.header.addField(dados, QStringLiteral("DT_ENVIO"), 91.5, 0.5, 20, 3.5, f7b).displayFormat = kData;
    porNumero.footer.height = 2;
    porNumero.footer.addLine(0, 1, largura, 0, 0.2);

    // One line per process row.
    TReportBand& det = r.detail;
    det.height = 4;
    for (const TColuna& c : kColunas) {
        // Built from the same table and insets as the headings, so title and value stay aligned
        // when an entry changes.
        TReportField& f = det.addField(dados, QString::fromLatin1(c.campo), c.x + 0.5, 0.4, c.w - 1, 3.4, f6);
        if (c.data)
            f.displayFormat = kData;
        f.wordWrap = c.quebra;
        f.stretch = c.quebra;
    }

    // When it was printed.
    TReportBand& rod = r.pageFooter;
    rod.height = 7;
    rod.addLine(0, 0.5, largura, 0, 0.2);
    rod.addText(Le_Configuracao_Modulo().AutorRelatorios, 0, 2, 150, 4, f8);
    rod.addText(QStringLiteral("Impresso em:"), largura - 52, 2, 20, 4, f8, TReportAlign::Right);
    // The label ends at largura - 32 and this value starts at largura - 31, reaching the right
    // edge.
    rod.addSystemValue(TReportSystem::PrintDateTime, largura - 31, 2, 31, 4, f8, TReportAlign::Right);
}

// Reads the data again even if the dataset is already open, which a test of Active() would not do.
void reabre(TDataSet& ds)
{
    ds.Close();
    ds.Open();
}

} // namespace TdmProcLic_Listagem_

// Returns null when there is nothing to warn about, so callers must test the pointer; otherwise
// they own a list of one or two lines.
std::unique_ptr<QStringList> TdmProcLic::AnalisarSequenciaFasesInvalidas(int AEmpresa, int ADb)
{
    using namespace TdmProcLic_Listagem_;
    std::unique_ptr<QStringList> avisos;
    const int exercicio = exercicioAtual();
    // The two values go in the order of :EMPRESA and :PRM_DB. `coluna` and `filtro` become part of
    // the statement, so they must be SQL fragments, not data.
    const auto conta = [&](const QString& coluna, const QString& filtro) {
        return Conexao()
            ->ExecSQLScalar(sqlProcessosSemSequencia(exercicio, coluna, filtro), {Variant(AEmpresa), Variant(ADb)})
            .toInt64();
    };
    try {
        // ARQUIVO comes from a CASE and may be padded with blanks; the comparison in Firebird
        // ignores trailing ones, so no TRIM is needed.
        const qint64 edital = conta(QStringLiteral("COALESCE(c.SEQUENCIAFASES_TCE, '')"),
                                    QStringLiteral("x.ARQUIVO = 'EDITAL'"));
        if (edital > 0) {
            const QString contagem = edital == 1 ? QStringLiteral("Exite 1 processo elegível")
                                                 : QStringLiteral("Exitem %1 processos elegíveis").arg(edital);
            avisos = std::make_unique<QStringList>();
            avisos->append(QStringLiteral("ATENÇÃO: %1 p/envio módulo EDITAL s/informação de Sequencia de Fases (aba "
                                          "GAVRO)! Por padrão considerando como ")
                               .arg(contagem)
                           + QLatin1Char('"') + kSequenciaPadrao + QStringLiteral("\"."));
        }
        // COLUNA is now COMP, where '3' is what the listing prints as 3-Encerrada. A null COMP is
        // not counted, since NULL <> '3' is not true.
        const qint64 abertas = conta(QStringLiteral("c.COMP"), QStringLiteral("x.ARQUIVO <> 'EDITAL' AND x.COLUNA <> '3'"));
        if (abertas > 0) {
            // Created on demand, so that null keeps meaning no warning; it exists already if the
            // first one was given.
            if (!avisos)
                avisos = std::make_unique<QStringList>();
            avisos->append(abertas == 1
                               ? QStringLiteral("ATENÇÃO: Exite 1 processo na modalidade DISPENSA não encerrado!")
                               : QStringLiteral("ATENÇÃO: Exitem %1 processos na modalidade DISPENSA não encerrados!")
                                     .arg(abertas));
        }
    } catch (const Exception&) {
        // A warning is advice: what was gathered is shown, the rest skipped.
    }
    return avisos;
}

void TdmProcLic::ImprimirListagem()
{
    using namespace TdmProcLic_Listagem_;
    FDQueryRemessaRel.Close();
    FDQueryRemessaRel.setConnection(Conexao());
    // The inner JOIN leaves out submissions without processes. In TIPO_ARQUIVO a reopening
    // outranks a correction, and 'Retificação' needs CADLIC_DTRETIF on the day of DATA_PACOTE and
    // a type starting with '2': corrected on 10 March and packed on 11 March, it is 'Nova'.
    // DT_FASE_JULG takes the judging date for a sequence starting with '1' and PROLICS_DTCREDE for
    // the others, null included.
    FDQueryRemessaRel.setSQL(kSqlListagem);
    FDQueryRemessaRel.Open();
    if (FDQueryRemessaRel.IsEmpty()) {
        // Closed by hand, as the guard below does not exist yet.
        FDQueryRemessaRel.Close();
        Mostra_Mensagem(QStringLiteral("ATENÇÃO!") + Quebra_Linha()
                            + QStringLiteral("Não foram retornados registros para geração do relatório."),
                        mtWarning, {mbOK});
        return;
    }
    struct Fecha {
        // The guard is declared before the report and so destroyed after it: the query stays open
        // as long as the report that points to it, and is closed on an exception too.
        TFDQuery& q;
        ~Fecha() { q.Close(); }
    } fecha{FDQueryRemessaRel};

    TReport ppReportRemessa;
    montaRelatorio(ppReportRemessa, &FDQueryRemessaRel);
    if (DM) {
        if (!DM->CdsCliente.Active())
            DM->CdsCliente.Open();
        // Read again before the test below, which hides the logo when there is no row or MOSTRA is
        // not "S".
        reabre(DM->qrLogo);
        // The logo prints only where the suite says so.
        if (TReportElement* logo = ppReportRemessa.pageHeader.find(QStringLiteral("ppLogo")))
            logo->visible = !DM->qrLogo.IsEmpty()
                            && DM->qrLogo.FieldByName(QStringLiteral("MOSTRA")).AsString() == QLatin1String("S");
    }
    // Set before printing, for the date and time beside "Impresso em:" in the footer.
    ppReportRemessa.printDateTime = Relogio::agora();
    FDQueryRemessaRel.First();
    Imprime_Relatorio(ppReportRemessa);
}
