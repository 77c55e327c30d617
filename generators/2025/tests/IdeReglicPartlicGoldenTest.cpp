// The first files of the 2025 procurement-notice package, IDE, REGLIC,
// RESPLIC on the older control and PARTLIC, against their golden files (May 2025 of fixtures/AM/base.sql plus
// each case's rows); the counts of what a submission holds on either
// control; the regulation of art. 20 exported beside the package.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/TDM.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace IdeReglicPartlicGoldenTest_ {

// A case and what the window would have set otherwise: the control in use,
// the submission's sequence as typed, the municipality and the date left
// empty, a consortium.
struct Caso {
    TCasoMes caso;
    bool controleNovo = true;
    const char* sequencia = "1";
    bool semMunicipioData = false;
    bool consorcio = false;
};

// The case being run (the year's entry is a plain function).
const Caso* g_caso = nullptr;

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                   const QString& saida)
{
    std::unique_ptr<TdmGERA2025> dm = Ano2025::Modulo(g, c, exercicio, saida);
    dm->FUsarControleNovoEdital = g_caso->controleNovo;
    dm->nroSeqRemessaMes = QString::fromLatin1(g_caso->sequencia);
    dm->CodOrgao_Resplic = QStringLiteral("02");
    dm->CodUnid_Resplic = QStringLiteral("02001");
    if (g_caso->semMunicipioData) {
        dm->codMunicipio.clear();
        dm->DataATU.clear();
    }
    if (g_caso->consorcio) {
        dm->codMunicipio = QStringLiteral("99999");
        dm->CodigoSicom = QStringLiteral("7");
    }
    return std::make_unique<TModuloDoAno<TdmGERA2025>>(std::move(dm), Ano2025::Tipo(c.pacote));
}

const TAnoTeste kAno{Ano2025::kAno.ano, Ano2025::kAno.pasta, Ano2025::kAno.agora, &Cria};

const Caso kCasos[] = {
    // One line per client record of the run's base, the sequence last.
    {{"EDITAL", "IDE", "dois_cadcli", "05", 1, "02", 1}},
    // No client record of the base: the empty file.
    {{"EDITAL", "IDE", "outra_base", "05", 1, "02", 1}},
    // The municipality and the date missing, the sequence typed with blanks.
    {{"EDITAL", "IDE", "sem_municipio_data", "05"}, true, " 12 ", true},
    // One record per distinct decree of May and the adhesion rule by year.
    {{"EDITAL", "REGLIC", "decretos", "05"}},
    // The norm of May, its number cut to the field.
    {{"EDITAL", "REGLIC", "norma_art20", "05"}},
    {{"EDITAL", "REGLIC", "norma_sem_numero", "05"}},
    {{"EDITAL", "REGLIC", "norma_sem_publicacao", "05"}},
    // The chamber sends no legislation.
    {{"EDITAL", "REGLIC", "camara", "05", 2, "01"}},
    // The responsibles of the older control's publication package (the new
    // control's rows are proven alike with 2026).
    {{"EDITAL", "RESPLIC", "controle_antigo", "05"}, false},
    // The judgement package of the new control, once per participant.
    {{"EDITAL", "PARTLIC", "participantes", "05"}},
    // Processes without body or unit: of 2024 (that database's), of 2018
    // (beyond the five earlier databases) and of 2025 (the entity's).
    {{"EDITAL", "PARTLIC", "processo_anterior", "05", 1, "02", -1, 0, 0, "processo_anterior_2024.sql"}},
    // Nothing due in submission 2.
    {{"EDITAL", "PARTLIC", "sem_pacote_2", "05"}, true, "2"},
    // The older control's judgement package.
    {{"EDITAL", "PARTLIC", "controle_antigo", "05"}, false},
    // A consortium: its court code as the body, the unit in its own field.
    {{"EDITAL", "PARTLIC", "controle_antigo", "05"}, false, "1", false, true},
};

struct Edital2025 : ::testing::TestWithParam<Caso> {};

TEST_P(Edital2025, FileAndLogAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_caso = &c;
    TCasoMes golden = c.caso;
    if (c.consorcio)
        golden.caso = "consorcio";
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, kAno, c.caso);
    ExecucaoAno::Confere_Golden(kAno, golden, s);
    g_caso = nullptr;
}

INSTANTIATE_TEST_SUITE_P(EDITAL, Edital2025, ::testing::ValuesIn(kCasos), [](const auto& info) {
    return ExecucaoAno::Nome_Caso(info.param.caso) + (info.param.consorcio ? "_consorcio" : "");
});

// A 2025 module on May 2025 of base.sql plus `fixtura` (a file of the
// package's fixtures) and `linhas`.
struct Modulo2025 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2025"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2025::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2025> dm;

    void Prepara(const char* fixtura, const QStringList& linhas = {})
    {
        const QString pasta = Ano2025::kAno.pasta + QStringLiteral("fixtures/");
        FixturaSQL::Carrega(inst, pasta + QStringLiteral("AM/"), QStringLiteral("base.sql"));
        FixturaSQL::Carrega(inst, pasta + QStringLiteral("EDITAL/"), QString::fromLatin1(fixtura));
        if (!linhas.isEmpty())
            inst.Executa(inst.Ano(), linhas);
        inst.CriaDM();
        dm = Ano2025::Modulo(g, {"EDITAL", "", "", "05"}, inst.Ano(), saida.path() + QLatin1Char('/'));
    }
};

using Contagens = Modulo2025;

// What each count answers on the older control: the environment plays no
// part, a blank phase order is read as "1", a phase order of another kind
// counts for neither the judgement nor the qualification file.
TEST_F(Contagens, OlderControlCountsBySequenceEntityAndPhaseOrder)
{
    Prepara("licitacoes.sql",
            {QStringLiteral("UPDATE CADLIC SET SEQUENCIAFASES_TCE = ' ' WHERE NUMLIC = 101"),
             QStringLiteral("UPDATE CADLIC SET SEQUENCIAFASES_TCE = '3 - outra' WHERE NUMLIC = 104"),
             QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (PK_GAVRO_CONTROLE_EDITAL, CODIGO, EMPRESA, DB, ARQUIVO, "
                            "NROSEQ_REMESSA, NUMLIC, PACOTE) VALUES (2001, 2001, 1, 1, 'EDITAL', 4, 101, 2)"),
             QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (PK_GAVRO_CONTROLE_EDITAL, CODIGO, EMPRESA, DB, ARQUIVO, "
                            "NROSEQ_REMESSA, NUMLIC, PACOTE) VALUES (2002, 2002, 1, 1, 'EDITAL', 5, 103, 2)"),
             QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (PK_GAVRO_CONTROLE_EDITAL, CODIGO, EMPRESA, DB, ARQUIVO, "
                            "NROSEQ_REMESSA, NUMLIC, PACOTE) VALUES (2003, 2003, 1, 1, 'EDITAL', 6, 104, 3)"),
             QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (PK_GAVRO_CONTROLE_EDITAL, CODIGO, EMPRESA, DB, ARQUIVO, "
                            "NROSEQ_REMESSA, NUMLIC, PACOTE) VALUES (2004, 2004, 1, 1, 'DISPENSA', 7, 105, NULL)")});
    ASSERT_TRUE(dm);
    dm->FUsarControleNovoEdital = false;
    const QString teste = QStringLiteral("TESTE");
    struct Linha {
        const char* nome;
        bool esperado;
        bool obtido;
    };
    const Linha linhas[] = {
        {"package 2 of sequence 4", true, dm->Controle_Tem_Registros_Pacote(4, 1, 2, teste)},
        {"package 1 of sequence 4", false, dm->Controle_Tem_Registros_Pacote(4, 1, 1, teste)},
        {"the chamber's sequence 4", false, dm->Controle_Tem_Registros_Pacote(4, 2, 2, teste)},
        {"blank order, judgement in package 2", true, dm->Controle_Tem_Registros_Julgamento(4, 1, teste)},
        {"blank order, qualification not in package 2", false, dm->Controle_Tem_Registros_Habilitacao(4, 1, teste)},
        {"order 2, qualification in package 2", true, dm->Controle_Tem_Registros_Habilitacao(5, 1, teste)},
        {"order 2, judgement not in package 2", false, dm->Controle_Tem_Registros_Julgamento(5, 1, teste)},
        {"order 3, no judgement", false, dm->Controle_Tem_Registros_Julgamento(6, 1, teste)},
        {"order 3, no qualification", false, dm->Controle_Tem_Registros_Habilitacao(6, 1, teste)},
        {"dispensations of sequence 7", true, dm->Controle_Tem_Registros(7, 1, QStringLiteral("DISPENSA"), teste)},
        {"adhesions of sequence 7", false, dm->Controle_Tem_Registros(7, 1, QStringLiteral("REGADESAO"), teste)},
        {"the new control's submission 1 there", false, dm->Controle_Tem_Registros_Pacote(1, 1, 1, teste)},
    };
    for (const Linha& l : linhas)
        EXPECT_EQ(l.obtido, l.esperado) << l.nome;

    // The new control asks its own tables, environment and all.
    dm->FUsarControleNovoEdital = true;
    EXPECT_TRUE(dm->Controle_Tem_Registros_Pacote(1, 1, 1, QStringLiteral("PRODUCAO")));
    EXPECT_FALSE(dm->Controle_Tem_Registros_Pacote(4, 1, 2, QStringLiteral("PRODUCAO")));
}

// Without the older control's table every count answers that something is due.
TEST_F(Contagens, MissingOlderControlCountsAsDue)
{
    Prepara("licitacoes.sql", {QStringLiteral("DROP TABLE GAVRO_CONTROLE_EDITAL")});
    ASSERT_TRUE(dm);
    dm->FUsarControleNovoEdital = false;
    EXPECT_TRUE(dm->Controle_Tem_Registros_Pacote(9, 1, 1, QString()));
    EXPECT_TRUE(dm->Controle_Tem_Registros(9, 1, QStringLiteral("DISPENSA"), QString()));
    EXPECT_TRUE(dm->Controle_Tem_Registros_Julgamento(9, 1, QString()));
    EXPECT_TRUE(dm->Controle_Tem_Registros_Habilitacao(9, 1, QString()));
}

using Regulamentacao = Modulo2025;

// The first model 888 with contents, under the municipality, the entity
// (three digits for a consortium) and the exercise; a file already there of
// that name is replaced.
TEST_F(Regulamentacao, ExportedUnderItsCourtName)
{
    Prepara("REGLIC/norma_art20.sql");
    ASSERT_TRUE(dm);
    struct Linha {
        const char* municipio;
        const char* entidade;
        const char* nome;
    };
    for (const Linha l : {Linha{"01338", "02", "REGULAMENTACAO_ART20_01338_02_2025.PDF"},
                          Linha{"99999", "7", "REGULAMENTACAO_ART20_99999_007_2025.PDF"}}) {
        SCOPED_TRACE(l.nome);
        const QDir pasta(dm->PathDOCS);
        for (const QString& d : pasta.entryList(QDir::Files))
            QFile::remove(dm->PathDOCS + d);
        QFile antigo(dm->PathDOCS + QString::fromLatin1(l.nome));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
        antigo.close();
        dm->contadorDOCS = 0;
        dm->codMunicipio = QString::fromLatin1(l.municipio);
        dm->CodigoSicom = QString::fromLatin1(l.entidade);

        dm->Escrever_Arquivo(TdmGERA2025::tEDITAL, QStringLiteral("REGLIC"));

        EXPECT_EQ(pasta.entryList(QDir::Files), QStringList{QString::fromLatin1(l.nome)});
        QFile f(dm->PathDOCS + QString::fromLatin1(l.nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArrayLiteral("%PDF-1.4 regulamento do art. 20"));
        EXPECT_EQ(dm->contadorDOCS, 1);
    }
}

} // namespace IdeReglicPartlicGoldenTest_
