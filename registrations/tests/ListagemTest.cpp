/*
 * Exercises two parts of TdmProcLic: the analysis that returns warnings about an entity's
 * procurement processes, and the listing of submissions printed as a PDF. Tables of processes and
 * rows are turned into INSERT statements and loaded into a test database before the module is
 * called. The analysis is judged by its returned list, where a null pointer means no warning. For
 * the listing, a handler takes the place of the preview, writes the PDF and records the rows of
 * the open query. Command-line tools then read that file back, so pdftotext, pdfinfo and pdftoppm
 * must be on the path.
 */
#include "RemessaFixtura.h"

#include "core/TDM.h"
#include "platform/os/Relogio.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmProcLic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace ListagemTest_ {

using namespace RemessaFixtura;

const QString kPadrao = QStringLiteral("\"1 – Julgamento antes da habilitação\".");

// Builds the whole warning around its one variable part, the count phrase, because the tests
// compare full texts, character for character.
QString avisoEdital(const QString& contagem)
{
    return QStringLiteral("ATENÇÃO: ") + contagem
           + QStringLiteral(" p/envio módulo EDITAL s/informação de Sequencia de Fases (aba GAVRO)! Por padrão "
                            "considerando como ")
           + kPadrao;
}

// Modalities: 1 a competitive one, 2 a waiver, 3 a non-competition.
const QStringList kModalidades = {
    QStringLiteral("INSERT INTO MODLIC (PK_MODLIC, DESCMODLEI) VALUES (1, 'PREGÃO ELETRÔNICO')"),
    QStringLiteral("INSERT INTO MODLIC (PK_MODLIC, DESCMODLEI) VALUES (2, 'DISPENSA DE LICITAÇÃO')"),
    QStringLiteral("INSERT INTO MODLIC (PK_MODLIC, DESCMODLEI) VALUES (3, 'INEXIGIBILIDADE')"),
    QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC) VALUES (11, 1)"),
    QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC) VALUES (12, 2)"),
    QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC) VALUES (13, 3)"),
};

// A procurement process as the analysis reads it.
struct Processo {
    // Also becomes the process number: 101 gives NUMLIC 101 and PROCLIC '000101/25'.
    int pk;
    int empresa;
    int modalidade; // MODLICANO key; 0 none
    // Null is stored as NULL, which differs in the table from the blank text of process 102; both
    // count as having no sequence.
    const char* sequencia = nullptr;
    const char* comp = "1";
    const char* datae = "2025-03-01";
    const char* dtreal = "2025-03-10";
    const char* dthom = nullptr;
    // When false no CADLICITACAO row is written, and the analysis leaves the process out, as 302
    // shows.
    bool cadlicitacao = true;
    bool registroPreco = false;
};

QStringList insercoes(const std::vector<Processo>& processos)
{
    QStringList r;
    const auto texto = [](const char* v) {
        return v ? QStringLiteral("'%1'").arg(QString::fromLatin1(v)) : QStringLiteral("NULL");
    };
    for (const Processo& p : processos) {
        // Decoded as UTF-8, unlike the plain ASCII values handled by texto, because the sequence
        // texts hold a dash and accented letters.
        const QString seq = p.sequencia ? QStringLiteral("'%1'").arg(QString::fromUtf8(p.sequencia)) : QStringLiteral("NULL");
        // Each single arg call fills the lowest marker left, everywhere it occurs, so the key
        // fills both %1; Qt reads %10 as marker ten, not as %1 and a zero. The last call replaces
        // %4 to %10 in one pass, its arguments in marker order, and its final string fills both
        // REGISTROPRECO and CARONA. A column added here needs its marker and its argument in step.
        r << QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, FK_MODLICANO, SEQUENCIAFASES_TCE, "
                            "COMP, DATAE, DTREAL, DTHOM, REGISTROPRECO, CARONA) VALUES (%1, %1, %2, '%3/25', %4, %5, "
                            "%6, %7, %8, %9, %10, %10)")
                 .arg(p.pk)
                 .arg(p.empresa)
                 .arg(p.pk, 6, 10, QLatin1Char('0'))
                 .arg(p.modalidade ? QString::number(p.modalidade) : QStringLiteral("NULL"), seq, texto(p.comp),
                      texto(p.datae), texto(p.dtreal), texto(p.dthom),
                      p.registroPreco ? QStringLiteral("'S'") : QStringLiteral("'N'"));
        if (p.cadlicitacao)
            r << QStringLiteral("INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC) VALUES (%1, %1)").arg(p.pk);
    }
    return r;
}

// Per entity, processes that do and do not call for a warning.
const std::vector<Processo> kProcessos = {
    // 1: two notices without a sequence (one empty, one blank text), one of
    // sequence 2, and a notice publication joined to one of them.
    {101, 1, 11},
    {102, 1, 11, "  "},
    {103, 1, 11, "2 – Habilitação antes do julgamento"},
    // 2: one notice; a waiver with sequence 1 (not counted); an adhesion to a
    // price registration, open, without sequence (counted as a waiver).
    {201, 2, 11},
    {202, 2, 12, "1 – Julgamento antes da habilitação"},
    {203, 2, 11, nullptr, "2", "2025-03-01", "2025-03-10", nullptr, true, true},
    // 3: nothing to warn about: sequence 1; no court mark; opened and
    // homologated before 2025; no opening date; a closed waiver; no modality.
    {301, 3, 11, "1 – Julgamento antes da habilitação"},
    {302, 3, 11, nullptr, "1", "2025-03-01", "2025-03-10", nullptr, false},
    {303, 3, 11, nullptr, "3", "2024-05-01", "2024-05-10", "2024-12-01"},
    {304, 3, 11, nullptr, "1", nullptr, "2025-03-10"},
    {305, 3, 12, nullptr, "3"},
    {306, 3, 0},
    // 4: two open waivers, one a non-competition, and a notice opened in
    // 2024 that was not homologated before 2025.
    {401, 4, 12, nullptr, "1"},
    {402, 4, 13, nullptr, "2"},
    {403, 4, 11, nullptr, "1", "2024-05-01", "2024-05-10", "2025-02-01"},
};

struct Analise : ::testing::Test {
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    void SetUp() override
    {
        // The plus binds tighter than <<, so the publication row is appended to the joined list
        // and inserted last, after process 101 that it refers to.
        inst.inst().Executa(QStringLiteral("2026"), kModalidades + insercoes(kProcessos)
                                                        << QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, "
                                                                          "FK_CADLIC, CODPUBL, EDITAL) VALUES (1, 101, "
                                                                          "1, 'S')"));
    }
};

TEST_F(Analise, WarningsPerEntity)
{
    struct Caso {
        const char* nome;
        int empresa;
        int db;
        // No value means the analysis must return a null pointer, not an empty list.
        std::optional<QStringList> avisos;
    };
    // Entity 1 counts 101 and 102 but not 103, and the publication joined to 101 does not make it
    // count twice. Entity 4 gets both kinds of warning: 403 for the notice, 401 and 402 for the
    // waivers. The last two cases ask for data that is not there, by database number and by
    // entity.
    const std::vector<Caso> casos = {
        {"two notices without sequence, one of sequence 2", 1, -1,
         QStringList{avisoEdital(QStringLiteral("Exitem 2 processos elegíveis"))}},
        {"one notice; an adhesion counts as an open waiver", 2, -1,
         QStringList{avisoEdital(QStringLiteral("Exite 1 processo elegível")),
                     QStringLiteral("ATENÇÃO: Exite 1 processo na modalidade DISPENSA não encerrado!")}},
        {"nothing to warn about", 3, -1, std::nullopt},
        {"two open waivers and a notice opened in 2024", 4, -1,
         QStringList{avisoEdital(QStringLiteral("Exite 1 processo elegível")),
                     QStringLiteral("ATENÇÃO: Exitem 2 processos na modalidade DISPENSA não encerrados!")}},
        {"another database number", 1, 7, std::nullopt},
        {"an entity without processes", 9, -1, std::nullopt},
    };
    // One module serves all the cases, so a call must not carry over results of the one before:
    // entity 3 has to yield null right after entity 2 yielded two warnings.
    TdmProcLic dm;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        std::unique_ptr<QStringList> avisos = dm.AnalisarSequenciaFasesInvalidas(k.empresa, k.db);
        if (!k.avisos) {
            // The streamed text is evaluated only when the check fails, so a null pointer is not
            // followed here.
            EXPECT_EQ(avisos, nullptr) << avisos->join("\n").toStdString();
            continue;
        }
        ASSERT_NE(avisos, nullptr);
        EXPECT_EQ(*avisos, *k.avisos);
    }
    EXPECT_TRUE(dialogos.Calls().empty());
}

// Before 2025 the files are the older ones: no notice, every open process
// counts as a waiver.
TEST(AnaliseAnterior, BeforeTwoThousandTwentyFiveEveryOpenProcessIsAWaiver)
{
    // Needs an installation of its own, since the shared fixture works on 2026. The rows of entity
    // 1 that give an EDITAL warning there give only a DISPENSA one here.
    TestInstalacao inst(QStringLiteral("2024"), false);
    inst.Executa(QStringLiteral("2024"),
                 QStringList{QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'P', '2024')")}
                     + kModalidades + insercoes(kProcessos));
    inst.CriaDM();
    TdmProcLic dm;
    const std::unique_ptr<QStringList> avisos = dm.AnalisarSequenciaFasesInvalidas(1, -1);
    ASSERT_NE(avisos, nullptr);
    EXPECT_EQ(*avisos, QStringList{QStringLiteral("ATENÇÃO: Exitem 2 processos na modalidade DISPENSA não encerrados!")});
}

// A query that fails ends the analysis without a message.
TEST_F(Analise, AFailedQueryEndsSilently)
{
    // Entity 1 has a warning while the table exists, so the null below can come only from the
    // failed query.
    inst.inst().Executa(QStringLiteral("2026"), {QStringLiteral("DROP TABLE CADLICITACAO")});
    TdmProcLic dm;
    EXPECT_EQ(dm.AnalisarSequenciaFasesInvalidas(1, -1), nullptr);
    EXPECT_TRUE(dialogos.Calls().empty());
}

// ---- the listing

QString ferramenta(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    // A program that cannot be started, runs over 60 seconds, crashes or exits with an error marks
    // the test as failed but does not end it; the caller gets an empty string and goes on.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Submissions of two entities in both environments; 903 has no process row.
const QStringList kRemessas = {
    QStringLiteral("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', CGC = '11.222.333/0001-44', "
                   "ENDERE = 'RUA DAS FLORES, 10'"),
    QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, "
                   "DT_REFERENCIA, DT_ENVIO, DECLARANTE_RAZAO, DECLARANTE_CNPJ, OBSERVACOES, SITUACAO) VALUES "
                   "(901, 1, -1, 'PRODUCAO', 1, '2026-02-01', '2026-02-12 10:30:00', 'PREFEITURA', "
                   "'11.222.333/0001-44', 'Primeira remessa', 'Enviada')"),
    QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, "
                   "DT_REFERENCIA, DECLARANTE_RAZAO, SITUACAO) VALUES "
                   "(902, 1, -1, 'PRODUCAO', 2, '2026-03-01', 'PREFEITURA', 'Digitada')"),
    QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, "
                   "DT_REFERENCIA, DECLARANTE_RAZAO, SITUACAO) VALUES "
                   "(903, 1, -1, 'PRODUCAO', 3, '2026-03-01', 'PREFEITURA', 'Digitada')"),
    QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, "
                   "DT_REFERENCIA, DECLARANTE_RAZAO, SITUACAO) VALUES "
                   "(904, 1, -1, 'TESTE', 1, '2026-01-01', 'PREFEITURA', 'Digitada')"),
    QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, "
                   "DT_REFERENCIA, DECLARANTE_RAZAO, SITUACAO) VALUES "
                   "(905, 2, -1, 'PRODUCAO', 1, '2026-02-01', 'CAMARA MUNICIPAL', 'Digitada')"),
};

// A process row: submission, process, package, the event columns.
struct Linha {
    int pk;
    // Key of the submission in kRemessas, 901 to 905; one without a row here is left out of the
    // listing, as 903 is.
    int fk;
    const char* proclic;
    int pacote;
    const char* fase;
    const char* dataPacote;
    // With S the file type is Reabertura, even where the rectification dates alone would make it
    // Retificação, as in row 5.
    const char* reabertura = "N";
    const char* houveRetif = nullptr;
    // Compared with the package date: equal, as in row 4, the file type is Retificação; different,
    // as in row 6, it is Nova.
    const char* dtRetif = nullptr;
    const char* tipoCadastro = "1 - Cadastro Inicial";
    // Bears on the phase date: row 2, package 2 of sequence 2, shows the accreditation date
    // 03/02/2026, while the other rows show the judgement date 04/02/2026.
    const char* sequencia = "1 – Julgamento antes da habilitação";
    // Gives the situation's text: 1 to 4 become 1-Aberta, 2-Classificada, 3-Encerrada and
    // 4-Anulada, and the unknown 9 of row 6 leaves the column empty.
    const char* comp = "1";
    const char* arquivo = "EDITAL";
};

// Writes the quotes itself, so its markers stand bare in the statement; the markers that are
// quoted there take values that are never null.
QString valor(const char* v)
{
    return v ? QStringLiteral("'%1'").arg(QString::fromUtf8(v)) : QStringLiteral("NULL");
}

const char* const kF1 = "Fase de Itens/Pacote \"PUBLICACAO\"";
const char* const kF2 = "Fase Habilitaç./Pacote \"JULGAMENTO\"";
const char* const kF3 = "Encerramento/Pacote \"HOMOLOGACAO\"";
const char* const kF0 = "\"OUTRAS\" Modalidades";

// Rows are entered out of process order, 000012/26 before 000010/26, so that the sorted listing
// differs from the order of insertion.
const std::vector<Linha> kLinhas = {
    // Submission 1: a new package 1, a package 2 of sequence 2 (the
    // accreditation dates it), a closing.
    {1, 901, "000012/26", 1, kF1, "2026-02-05"},
    {2, 901, "000010/26", 2, kF2, "2026-02-06", "N", nullptr, nullptr, "1 - Cadastro Inicial",
     "2 – Habilitação antes do julgamento", "2"},
    {3, 901, "000010/26", 3, kF3, "2026-02-07", "N", nullptr, nullptr, "1 - Cadastro Inicial",
     "1 – Julgamento antes da habilitação", "3"},
    // Submission 2: a rectification on its package date, a reopening, a
    // rectification of another date (a new file) and a situation unknown.
    {4, 902, "000012/26", 1, kF1, "2026-03-02", "N", "S", "2026-03-02", "2 - Retificação"},
    {5, 902, "000010/26", 1, kF1, "2026-03-03", "S", "S", "2026-03-03", "2 - Retificação"},
    {6, 902, "000011/26", 1, kF1, "2026-03-04", "N", "S", "2026-03-01", "2 - Retificação", "1 – Julgamento antes da habilitação", "9"},
    // Test environment and the second entity.
    {7, 904, "000012/26", 1, kF1, "2026-01-20"},
    {8, 905, "000001/26", 0, kF0, "2026-02-03", "N", nullptr, nullptr, "1 - Cadastro Inicial",
     "1 – Julgamento antes da habilitação", "4", "DISPENSA"},
};

QStringList insercoesLinhas()
{
    QStringList r;
    for (const Linha& l : kLinhas)
        r << QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, "
                            "CADLIC_PROCLIC, ARQUIVO, PACOTE, FASE_PACOTE, DATA_PACOTE, REABERTURA_FASE, "
                            "CADLIC_HOUVE_RETIF, CADLIC_DTRETIF, CADLIC_TIPOCADASTRO_TCE, CADLIC_SEQUENCIAFASES_TCE, "
                            "CADLIC_COMP, PUBLICLIC_CODPUBL, PUBLICLIC_NROPUBL, PUBLICLIC_DTPUB, "
                            "CADLIC_DTJULGAMENTO_TCE, PROLICS_DTCREDE, CADLIC_DTHOM) VALUES (%1, %2, -1, '%3', '%4', "
                            "%5, %6, '%7', %8, %9, %10, %11, %12, %13, 1, '15/2026', '2026-01-30', '2026-02-04', "
                            "'2026-02-03', %14)")
                 .arg(l.pk)
                 .arg(l.fk)
                 .arg(QString::fromLatin1(l.proclic), QString::fromLatin1(l.arquivo))
                 .arg(l.pacote)
                 .arg(valor(l.fase), QString::fromLatin1(l.dataPacote), valor(l.reabertura), valor(l.houveRetif),
                      valor(l.dtRetif), valor(l.tipoCadastro), valor(l.sequencia), valor(l.comp),
                      l.pacote == 3 ? QStringLiteral("'2026-02-07'") : QStringLiteral("NULL"));
    return r;
}

struct Listagem : ::testing::Test {
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    // The clock is fixed, so whatever the report prints from it is the same on every run and can
    // be compared with the stored text.
    RelogioFixo relogio{QDateTime(QDate(2026, 3, 10), QTime(14, 5, 30))};
    // The preview handler belongs to TReport as a whole, not to one report; the one found in place
    // is kept so that TearDown can put it back.
    TReport::TPreviewHandler previaAnterior;
    std::unique_ptr<TdmProcLic> dm;
    int previas = 0;
    QString pdf;
    // The listing query's rows as the preview saw them.
    QStringList linhas;

    void SetUp() override
    {
        dm = std::make_unique<TdmProcLic>();
        pdf = inst.inst().Raiz() + QStringLiteral("Listagem_Remessas.pdf");
        // The preview's document, written as the preview's save writes it.
        previaAnterior = TReport::setPreviewHandler([this](const TReportDocument& doc, const TReportOutput& saida) {
            // Runs inside ImprimirListagem, while the query is still open. The rows have to be
            // taken now, because the query is closed when that call returns.
            ++previas;
            ReportWritePdf(doc, pdf, saida);
            TFDQuery& q = dm->FDQueryRemessaRel;
            for (q.First(); !q.Eof(); q.Next()) {
                QStringList v;
                // The order of these columns is the order of the parts in the expected strings.
                for (const char* campo : {"DB", "EMPRESA", "AMBIENTE", "NUMERO", "PERIODO_REF", "CADLIC_PROCLIC",
                                          "PACOTE", "TIPO_ARQUIVO", "DT_FASE_JULG", "SITUACAO_LIC"})
                    v << q.FieldByName(QString::fromLatin1(campo)).AsString();
                linhas << v.join(QStringLiteral(" | "));
            }
        });
    }
    void TearDown() override
    {
        // The module goes first, then the handler: the installed one captures this fixture and
        // must not outlive it.
        dm.reset();
        TReport::setPreviewHandler(previaAnterior);
    }
    // What both empty cases must show: a single warning, no preview, and the query closed even
    // though nothing was printed.
    void semRegistros()
    {
        ASSERT_EQ(dialogos.Calls().size(), 1u);
        const auto chamada = dialogos.Calls()[0];
        EXPECT_EQ(chamada.text,
                  QStringLiteral("ATENÇÃO!\rNão foram retornados registros para geração do relatório."));
        EXPECT_EQ(chamada.type, mtWarning);
        EXPECT_EQ(previas, 0);
        EXPECT_FALSE(dm->FDQueryRemessaRel.Active());
    }
};

TEST_F(Listagem, AnEmptyDatabaseShowsTheWarningAndPrintsNothing)
{
    dm->ImprimirListagem();
    semRegistros();
}

TEST_F(Listagem, SubmissionsWithoutProcessRowsAreNotListed)
{
    // Five submissions and no process row: the listing is made of process rows, so it is as empty
    // as without submissions.
    inst.inst().Executa(QStringLiteral("2026"), kRemessas);
    dm->ImprimirListagem();
    semRegistros();
}

// Every submission of every entity and environment with each process row,
// in order; the file type, the phase-2 date and the situation's text.
TEST_F(Listagem, RowsAndPdf)
{
    inst.inst().Executa(QStringLiteral("2026"), kRemessas + insercoesLinhas());
    dm->ImprimirListagem();
    EXPECT_TRUE(dialogos.Calls().empty());
    ASSERT_EQ(previas, 1);
    EXPECT_FALSE(dm->FDQueryRemessaRel.Active());
    // Row 2 of kLinhas becomes the first line: submission 901 has number 1 and reference date
    // 2026-02-01, shown as 2026-02; the type is Nova because nothing was rectified, and COMP 2
    // gives 2-Classificada. Within a submission the lines go by process and then package, so both
    // lines of 000010/26 precede 000012/26.
    const QStringList esperado = {
        "-1 | 1 | PRODUCAO | 1 | 2026-02 | 000010/26 | 2 | Nova | 03/02/2026 | 2-Classificada",
        "-1 | 1 | PRODUCAO | 1 | 2026-02 | 000010/26 | 3 | Nova | 04/02/2026 | 3-Encerrada",
        "-1 | 1 | PRODUCAO | 1 | 2026-02 | 000012/26 | 1 | Nova | 04/02/2026 | 1-Aberta",
        "-1 | 1 | PRODUCAO | 2 | 2026-03 | 000010/26 | 1 | Reabertura | 04/02/2026 | 1-Aberta",
        "-1 | 1 | PRODUCAO | 2 | 2026-03 | 000011/26 | 1 | Nova | 04/02/2026 | ",
        "-1 | 1 | PRODUCAO | 2 | 2026-03 | 000012/26 | 1 | Retificação | 04/02/2026 | 1-Aberta",
        "-1 | 1 | TESTE | 1 | 2026-01 | 000012/26 | 1 | Nova | 04/02/2026 | 1-Aberta",
        "-1 | 2 | PRODUCAO | 1 | 2026-02 | 000001/26 | 0 | Nova | 04/02/2026 | 4-Anulada",
    };
    EXPECT_EQ(linhas, esperado);

    // The PDF/A the preview saves, as pdftotext reads it.
    const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
    // With the variable set, the PDF is copied to that folder for viewing. An older copy is
    // removed first because QFile::copy does not overwrite a file.
    if (!dest.isEmpty()) {
        QFile::remove(QDir(dest).filePath(QFileInfo(pdf).fileName()));
        QFile::copy(pdf, QDir(dest).filePath(QFileInfo(pdf).fileName()));
    }
    // The final dash sends the text to standard output, where ferramenta reads it; -layout keeps
    // the columns in place.
    const QString texto = ferramenta(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(::GoldenFile::CompareBytes(
        texto.toUtf8(), ::GoldenFile::SourcePath(QStringLiteral("registrations/tests/golden/listagem/remessas.txt"))));
    const QString meta = ferramenta(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    EXPECT_TRUE(meta.contains(QStringLiteral("pdfaid:part=\"1\""))) << meta.toStdString();
    const QString info = ferramenta(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("Controle Remessas SICOM Módulo Edital"))) << info.toStdString();

    // The first page as a picture: a landscape sheet.
    const QString png = inst.inst().Raiz() + QStringLiteral("listagem");
    // With -singlefile the tool adds .png to the name without a page number, which is the name
    // opened next.
    ferramenta(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png});
    const QImage pagina(png + QStringLiteral(".png"));
    // An image that could not be read has no size to compare, so the test stops here.
    ASSERT_FALSE(pagina.isNull());
    EXPECT_GT(pagina.width(), pagina.height());
    if (!dest.isEmpty()) {
        QFile::remove(QDir(dest).filePath(QStringLiteral("listagem.png")));
        QFile::copy(png + QStringLiteral(".png"), QDir(dest).filePath(QStringLiteral("listagem.png")));
    }
}

} // namespace ListagemTest_
