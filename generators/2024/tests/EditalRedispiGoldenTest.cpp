// The 2024 waivers' summary REDISPI of the procurement-notice package: May
// 2024 of fixtures/AM/base.sql plus a case's rows, the writer run for one
// submission of the month (then, on the same database, for another), its file
// and log rows against the golden files, the month's control rows it leaves
// and the documents it exports beside the package.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "checks/InstalaVerificacoes.h"
#include "core/TDM.h"
#include "core/TPesquisaDados.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace EditalRedispiGoldenTest_ {

const char* const kLink = "https://abadia.mg.gov.br/licitacoes";

// The coordinate ranges come from the rule checks as the program installs them.
struct Verificacoes {
    Verificacoes() { Instala_Verificacoes_Cadastro(); }
    ~Verificacoes()
    {
        TDM::DefineFabricaVerificacoes({});
        TPesquisaDados::DefineVerificacoes(nullptr);
    }
};

struct Redispi2024 : ::testing::Test {
    Verificacoes verificacoes;
    TestInstalacao inst{QStringLiteral("2024"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2024::kAno.agora};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    QTemporaryDir saida;
    int execucoes = 0;

    void Prepara(const char* caso)
    {
        const QString pasta = Ano2024::kAno.pasta + QStringLiteral("fixtures/");
        FixturaSQL::Carrega(inst, pasta + QStringLiteral("AM/"), QStringLiteral("base.sql"));
        FixturaSQL::Carrega(inst, pasta + QStringLiteral("EDITAL/"),
                            QStringLiteral("REDISPI/") + QString::fromLatin1(caso) + QStringLiteral(".sql"));
        inst.CriaDM();
    }

    struct Execucao {
        QByteArray arquivo, log;
        // Name and content of each document, in name order.
        QStringList documentos;
        int contadorDocs = 0;
    };

    // The writer of a module made as a run of May makes it, for submission
    // `sequencia`, in a folder of its own.
    Execucao Executa(const char* sequencia, const std::function<void(TdmGERA2024&)>& ajusta = {})
    {
        TelaGravador g;
        const QString pasta = saida.path() + QStringLiteral("/%1/").arg(++execucoes);
        QDir().mkpath(pasta);
        std::unique_ptr<TdmGERA2024> dm =
            Ano2024::Modulo(g, {"EDITAL", "REDISPI", "caso", "05"}, inst.Ano(), pasta);
        dm->nroSeqRemessaMes = QString::fromLatin1(sequencia);
        dm->linkEdital = QString::fromLatin1(kLink);
        dm->CodOrgao_Resplic = QStringLiteral("03");
        dm->CodUnid_Resplic = QStringLiteral("03001");
        if (ajusta)
            ajusta(*dm);
        dm->Escrever_Arquivo(TdmGERA2024::tEDITAL, QStringLiteral("REDISPI"));
        Execucao e;
        e.log = ExecucaoAno::Texto_Log(*dm);
        QFile f(dm->PathCSV + QStringLiteral("REDISPI.CSV"));
        if (f.open(QIODevice::ReadOnly))
            e.arquivo = f.readAll();
        for (const QString& nome : QDir(dm->PathDOCS).entryList(QDir::Files, QDir::Name)) {
            QFile d(dm->PathDOCS + nome);
            EXPECT_TRUE(d.open(QIODevice::ReadOnly));
            e.documentos << nome + QStringLiteral(": ") + QString::fromLatin1(d.readAll());
        }
        e.contadorDocs = dm->contadorDOCS;
        return e;
    }

    static void Confere(const Execucao& e, const char* golden)
    {
        const QString g = GoldenFile::SourcePath(Ano2024::kAno.pasta + QStringLiteral("golden/EDITAL/REDISPI/")
                                                 + QString::fromLatin1(golden));
        EXPECT_TRUE(GoldenFile::CompareBytes(e.arquivo, g + QStringLiteral(".CSV")));
        EXPECT_TRUE(GoldenFile::CompareBytes(e.log, g + QStringLiteral(".log")));
    }

    // The file's control rows: their keys, and each row without its key.
    struct Controle {
        QList<qint64> codigos;
        QStringList linhas;
    };
    Controle Linhas_Controle()
    {
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, PROCLIC, ANO_PROCESSO, "
                                "CODPUBL, NROPUBL, DTPUB FROM GAVRO_CONTROLE_EDITAL ORDER BY NUMLIC, CODIGO"));
        q.Open();
        Controle c;
        for (; !q.Eof(); q.Next()) {
            c.codigos << q.FieldByName(QStringLiteral("CODIGO")).AsLargeInt();
            QStringList campos;
            for (const char* n : {"EMPRESA", "MES", "NROSEQ_REMESSA", "ARQUIVO", "NUMLIC", "PROCLIC", "ANO_PROCESSO",
                                  "CODPUBL", "NROPUBL"})
                campos << q.FieldByName(QString::fromLatin1(n)).AsString();
            campos << q.FieldByName(QStringLiteral("DTPUB")).AsDate().toString(Qt::ISODate);
            c.linhas << campos.join(QLatin1Char('|'));
        }
        q.Close();
        return c;
    }
};

// The control rows of May after submission 1: the three publications it
// sent under 1, the one of submission 2 as it was.
const QStringList kControleMaio = {
    QStringLiteral("1|5|1|REDISPI|2401|000041/24|2024|2402|13|2024-05-20"),
    QStringLiteral("1|5|1|REDISPI|2402|000042/24|2024|2403|14|2024-05-10"),
    QStringLiteral("1|5|1|REDISPI|2403|000043/24|2024|2404|15|2024-05-15"),
    QStringLiteral("1|5|2|REDISPI|2404|000044/24|2024|2405|16|2024-05-03"),
};

// Submission 1 of May: the works waiver once for its two contracts and two
// works (records 11 each followed by their addresses), the modified
// unenforceability and the revoked waiver with the terms their kinds ask for;
// the waiver of submission 2 and the one carried out as works stay out. The
// publications met for the first time get their control row under 1, the one
// still without a sequence is numbered 1; submission 2 then sends only its
// own waiver and changes no control row.
TEST_F(Redispi2024, EachSubmissionSendsItsOwnPublicationsOnceWithTheirDocuments)
{
    Prepara("dispensas");
    const Execucao primeira = Executa("1");
    Confere(primeira, "dispensas");
    EXPECT_EQ(primeira.documentos,
              QStringList({QStringLiteral("DISPENSA_01338_02_02001_2024_41_1.PDF: TERMO 2401"),
                           QStringLiteral("DISPENSA_01338_03_03001_2024_42_2.PDF: TERMO MODIFICADO 2402"),
                           QStringLiteral("DISPENSA_PLANILHA_ORCAMENTARIA_01338_02_02001_2024_41_1.XLSX: PLANILHA 2401"),
                           QStringLiteral("DISPENSA_REVOGACAO_01338_02_02001_2024_43_1.PDF: REVOGACAO 2403")}));
    EXPECT_EQ(primeira.contadorDocs, 4);

    const Controle depois = Linhas_Controle();
    EXPECT_EQ(depois.linhas, kControleMaio);
    // The rows kept their keys; each new one has a key of its own.
    ASSERT_EQ(depois.codigos.size(), 4);
    EXPECT_EQ(depois.codigos[1], 90);
    EXPECT_EQ(depois.codigos[3], 91);
    EXPECT_GT(depois.codigos[0], 0);
    EXPECT_GT(depois.codigos[2], 0);
    EXPECT_EQ(QSet<qint64>(depois.codigos.begin(), depois.codigos.end()).size(), 4);

    const Execucao segunda = Executa("2");
    Confere(segunda, "segunda_remessa");
    EXPECT_TRUE(segunda.documentos.isEmpty()) << segunda.documentos.join(QLatin1Char('\n')).toStdString();
    const Controle final = Linhas_Controle();
    EXPECT_EQ(final.linhas, kControleMaio);
    EXPECT_EQ(final.codigos, depois.codigos);
}

// A run that generates only the error log takes the publications into its
// submission all the same, and saves no document.
TEST_F(Redispi2024, ALogOnlyRunStillTakesThePublicationsIntoItsSubmission)
{
    Prepara("dispensas");
    const Execucao e = Executa("1", [](TdmGERA2024& dm) { dm.Apenas_Log = true; });
    EXPECT_TRUE(e.documentos.isEmpty()) << e.documentos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(e.contadorDocs, 0);
    EXPECT_EQ(Linhas_Controle().linhas, kControleMaio);
}

// Only works and engineering services when the window asks for them: the
// works waiver alone, and only its publication enters the control.
TEST_F(Redispi2024, OnlyWorksWaiversWhenAskedFor)
{
    Prepara("dispensas");
    const Execucao e = Executa("1", [](TdmGERA2024& dm) { dm.ApenasObras = true; });
    Confere(e, "apenas_obras");
    EXPECT_EQ(Linhas_Controle().linhas,
              QStringList({QStringLiteral("1|5|1|REDISPI|2401|000041/24|2024|2402|13|2024-05-20"),
                           QStringLiteral("1|5||REDISPI|2402|000042/24|2024|2403|14|2024-05-10"),
                           QStringLiteral("1|5|2|REDISPI|2404|000044/24|2024|2405|16|2024-05-03")}));
}

// The process kind by modality, public call, price registration and law; no
// price registration recorded reads as none.
TEST_F(Redispi2024, ProcessKindOfEachWaiver)
{
    Prepara("sem_dispensas");
    struct Linha {
        const char* modalidade;
        const char* chamada;
        const char* registro;
        const char* artigo;
        const char* tipo;
    };
    const Linha linhas[] = {
        {"DISPENSA", "N", "N", "Art. 75, II da Lei 14.133/2021", "1"},
        {"DISPENSA", nullptr, nullptr, "Art. 75, II da Lei 14.133/2021", "1"},
        {"INEXIGIBILIDADE", "N", "N", "Art. 74, I da Lei 14.133/2021", "2"},
        {"INEXIGIBILIDADE ELETRÔNICA", nullptr, nullptr, "Lei 8.666/93", "2"},
        {"INEXIGIBILIDADE", "S", "N", "Lei 14133", "3"},
        {"DISPENSA ELETRÔNICA", "S", "S", "Lei 14133", "4"},
        {"DISPENSA", "N", "S", "Art. 75 da Lei 14.133/2021", "5"},
        {"INEXIGIBILIDADE", nullptr, "S", "Lei 14133/2021", "6"},
        {"DISPENSA", "N", "S", "Lei 8.666/93", "0"},
    };
    const auto executa = [](const QString& sql, const TModuloGerador::TValores& valores) {
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(sql);
        for (const auto& [nome, valor] : valores)
            q.ParamByName(nome).setValue(valor);
        q.ExecSQL();
    };
    const auto texto = [](const char* t) { return t ? Variant(QString::fromUtf8(t)) : Variant(); };
    int n = 0;
    for (const Linha& l : linhas) {
        ++n;
        executa(QStringLiteral("INSERT INTO MODLIC (PK_MODLIC, DB, DESCMOD, DESCMODLEI) VALUES (:N, 1, :M, :M)"),
                {{QStringLiteral("N"), Variant(qint64(3000 + n))}, {QStringLiteral("M"), texto(l.modalidade)}});
        executa(QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, DB, EMPRESA, FK_MODLIC, ANOMOD) "
                               "VALUES (:N, 1, 1, :N, 2024)"),
                {{QStringLiteral("N"), Variant(qint64(3000 + n))}});
        executa(QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, DB, EMPRESA, FK_MODLICANO, CHAMADAPUB, "
                               "REGISTROPRECO, ARTIGO_INCISO) VALUES (:N, :N, 1, 1, :N, :C, :R, :A)"),
                {{QStringLiteral("N"), Variant(qint64(3000 + n))},
                 {QStringLiteral("C"), texto(l.chamada)},
                 {QStringLiteral("R"), texto(l.registro)},
                 {QStringLiteral("A"), texto(l.artigo)}});
    }
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT ") + TModuloGerador::SQL_Tipo_Processo_Dispensa(QStringLiteral("'0'"), true)
             + QStringLiteral(" AS TIPO FROM CADLIC CL JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                              "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC WHERE CL.NUMLIC > 3000 "
                              "ORDER BY CL.NUMLIC"));
    q.Open();
    for (const Linha& l : linhas) {
        SCOPED_TRACE(std::string(l.modalidade) + " " + (l.chamada ? l.chamada : "-") + " "
                     + (l.registro ? l.registro : "-") + " " + l.artigo);
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO")).AsString(), QString::fromLatin1(l.tipo));
        q.Next();
    }
    EXPECT_TRUE(q.Eof());
}

// Nothing published in the month: the empty-file record, no control row.
TEST_F(Redispi2024, AMonthWithoutWaiversWritesTheEmptyFileRecord)
{
    Prepara("sem_dispensas");
    const Execucao e = Executa("1");
    Confere(e, "sem_dispensas");
    EXPECT_TRUE(e.documentos.isEmpty());
    EXPECT_TRUE(Linhas_Controle().linhas.isEmpty());
}

// The month's only waiver went in submission 2: submission 1 writes the
// empty-file record and leaves the control as it was.
TEST_F(Redispi2024, AMonthWhoseWaiversWentInAnotherSubmissionWritesTheEmptyFileRecord)
{
    Prepara("outra_remessa");
    const Controle antes = Linhas_Controle();
    const Execucao e = Executa("1");
    Confere(e, "outra_remessa");
    EXPECT_TRUE(e.documentos.isEmpty());
    EXPECT_EQ(Linhas_Controle().linhas, antes.linhas);
}

} // namespace EditalRedispiGoldenTest_
