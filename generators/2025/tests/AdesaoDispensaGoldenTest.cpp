// The 2025 price-registration adhesion file REGADESAO and exemption file
// DISPENSA against their golden files on either submission control (May 2025
// of fixtures/AM/base.sql plus each case's rows), and the documents they
// export beside the package.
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

namespace AdesaoDispensaGoldenTest_ {

// A case, the control in use, the submission's sequence, a consortium and
// the entity's own responsible body and unit.
struct Caso {
    TCasoMes caso;
    bool controleNovo = true;
    const char* sequencia = "1";
    bool consorcio = false;
    const char* orgao = nullptr;
    const char* unidade = nullptr;
    bool semLink = false;
};

const Caso* g_caso = nullptr;

void Ajusta(TdmGERA2025& dm, const Caso& c)
{
    dm.FUsarControleNovoEdital = c.controleNovo;
    dm.nroSeqRemessaMes = QString::fromLatin1(c.sequencia);
    if (c.orgao) {
        dm.CodOrgao_Resplic = QString::fromLatin1(c.orgao);
        dm.CodUnid_Resplic = QString::fromLatin1(c.unidade);
    }
    dm.linkEdital = c.semLink ? QString() : QStringLiteral("https://abadia.mg.gov.br/licitacoes");
    if (c.consorcio) {
        dm.codMunicipio = QStringLiteral("99999");
        dm.CodigoSicom = QStringLiteral("7");
    }
}

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                   const QString& saida)
{
    std::unique_ptr<TdmGERA2025> dm = Ano2025::Modulo(g, c, exercicio, saida);
    Ajusta(*dm, *g_caso);
    return std::make_unique<TModuloDoAno<TdmGERA2025>>(std::move(dm), Ano2025::Tipo(c.pacote));
}

const TAnoTeste kAno{Ano2025::kAno.ano, Ano2025::kAno.pasta, Ano2025::kAno.agora, &Cria};

const Caso kCasos[] = {
    // Submission 110: an adhesion by batch with its batches, items,
    // quotations and winners, one by discount and one by fee (records 30
    // and 40 after every process, without the foreign winner's name), one
    // no longer on its latest record reported after the file.
    {{"EDITAL", "REGADESAO", "adesao", "05"}, true, "110", false, "03", "03001"},
    // The same as a consortium: its court code as the body of every record,
    // the unit in the consortium's field.
    {{"EDITAL", "REGADESAO", "adesao", "05"}, true, "110", true, "03", "03001"},
    // The older control: the exercise's list only, each record with the
    // process's own registration type.
    {{"EDITAL", "REGADESAO", "controle_antigo", "05"}, false, "120", false, "03", "03001"},
    // Criteria in small letters: "global" is no batch process, a discount
    // criterion has neither winners' items nor discounts.
    {{"EDITAL", "REGADESAO", "criterios", "05"}, true, "110", false, "03", "03001"},
    // Two phase-1 responsibles: the process written once.
    {{"EDITAL", "REGADESAO", "dois_responsaveis", "05"}, true, "111"},
    // A batch without description, an item without code, a winner without
    // document.
    {{"EDITAL", "REGADESAO", "verificacoes", "05"}, true, "113"},
    // Only a process that is no adhesion: "99;" and the process reported.
    {{"EDITAL", "REGADESAO", "fora_do_arquivo", "05"}, true, "112"},
    // Nothing listed under REGADESAO: "99;" alone.
    {{"EDITAL", "REGADESAO", "sem_processos", "05"}},
    // A dispensation by item (rectified: its reason) and a public call for
    // non-competition by batch, with their records and checks.
    {{"EDITAL", "DISPENSA", "processos", "05"}},
    // The same with their winners (16) or accredited suppliers (20), without
    // the foreign supplier's name, and their discounts (30).
    {{"EDITAL", "DISPENSA", "fornecedores", "05"}},
    // The same as a consortium: the unit in its own field, none in 30.
    {{"EDITAL", "DISPENSA", "fornecedores", "05"}, true, "1", true},
    // Judged by the lowest addition: records 40.
    {{"EDITAL", "DISPENSA", "acrescimo", "05"}},
    // A works dispensation with its works (50) and documents.
    {{"EDITAL", "DISPENSA", "obras", "05"}},
    // The older control: the exercise's list only, each process's own
    // registration type, a rectified annulment reported with its own term,
    // a modification without the term of its date.
    {{"EDITAL", "DISPENSA", "controle_antigo", "05"}, false, "130"},
    // No documents link typed.
    {{"EDITAL", "DISPENSA", "sem_link", "05"}, true, "1", false, nullptr, nullptr, true},
    // Only a process of a modality the file does not take.
    {{"EDITAL", "DISPENSA", "somente_105", "05"}},
    // Nothing listed under DISPENSA.
    {{"EDITAL", "DISPENSA", "sem_dispensa", "05"}, true, "2"},
};

struct Adesao2025 : ::testing::TestWithParam<Caso> {};

TEST_P(Adesao2025, FileAndLogAsTheCourtReceivesThem)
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

INSTANTIATE_TEST_SUITE_P(EDITAL, Adesao2025, ::testing::ValuesIn(kCasos), [](const auto& info) {
    return ExecucaoAno::Nome_Caso(info.param.caso) + (info.param.consorcio ? "_consorcio" : "");
});

// A 2025 module on May 2025 of base.sql plus a case of the procurement package.
struct Documentos2025 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2025"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2025::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2025> dm;

    void Prepara(const char* arquivo, const char* caso)
    {
        const QString pasta = Ano2025::kAno.pasta + QStringLiteral("fixtures/");
        FixturaSQL::Carrega(inst, pasta + QStringLiteral("AM/"), QStringLiteral("base.sql"));
        FixturaSQL::Carrega(inst, pasta + QStringLiteral("EDITAL/"),
                            QString::fromLatin1(arquivo) + QLatin1Char('/') + QString::fromLatin1(caso)
                                + QStringLiteral(".sql"));
        inst.CriaDM();
        dm = Ano2025::Modulo(g, {"EDITAL", arquivo, caso, "05"}, inst.Ano(), saida.path() + QLatin1Char('/'));
    }

    void Limpa()
    {
        for (const QString& d : Documentos())
            QFile::remove(dm->PathDOCS + d);
        dm->contadorDOCS = 0;
    }

    QStringList Documentos() const { return QDir(dm->PathDOCS).entryList(QDir::Files, QDir::Name); }

    QByteArray Conteudo(const QString& nome) const
    {
        QFile f(dm->PathDOCS + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }
};

// The term of each adhesion written, under the municipality, body, unit,
// adhesion number and exercise (for a consortium the entity's court code of
// three digits and the unit), on either control.
TEST_F(Documentos2025, AdhesionTermsUnderTheirCourtNames)
{
    Prepara("REGADESAO", "controle_antigo");
    ASSERT_TRUE(dm);
    struct Linha {
        bool controleNovo;
        const char* sequencia;
        bool consorcio;
        QStringList nomes;
    };
    const Linha linhas[] = {
        {true, "110", false,
         {QStringLiteral("TERMO_ADESAO_REGISTRO_PRECOS_01338_02_02001_21_2025.pdf"),
          QStringLiteral("TERMO_ADESAO_REGISTRO_PRECOS_01338_02_02001_25_2025.PDF")}},
        {true, "110", true,
         {QStringLiteral("TERMO_ADESAO_REGISTRO_PRECOS_99999_007_02001_21_2025.pdf"),
          QStringLiteral("TERMO_ADESAO_REGISTRO_PRECOS_99999_007_02001_25_2025.PDF")}},
        // 11041 is not in the exercise's list of the older control.
        {false, "120", false, {QStringLiteral("TERMO_ADESAO_REGISTRO_PRECOS_01338_02_02001_21_2025.pdf")}},
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(std::string(l.sequencia) + (l.consorcio ? " consorcio" : ""));
        Limpa();
        Ajusta(*dm, Caso{{}, l.controleNovo, l.sequencia, l.consorcio, "03", "03001"});
        if (!l.consorcio) {
            dm->codMunicipio = QStringLiteral("01338");
            dm->CodigoSicom = QStringLiteral("2");
        }

        dm->Escrever_Arquivo(TdmGERA2025::tEDITAL, QStringLiteral("REGADESAO"));

        EXPECT_EQ(Documentos(), l.nomes);
        EXPECT_EQ(Conteudo(l.nomes.first()), QByteArray("TERMO 11001"));
        EXPECT_EQ(dm->contadorDOCS, l.nomes.size());
    }
}

// An exemption's documents by its registration type: on the older control
// an annulment sends its annulment term alone and a modification the term
// of its rectification's date; on the new one every process is an initial
// registration and sends its exemption term.
struct LinhaDispensa {
    const char* caso;
    bool controleNovo;
    const char* sequencia;
    std::vector<const char*> nomes;
    const char* conteudo;
};

struct DocumentosDispensa : Documentos2025, ::testing::WithParamInterface<LinhaDispensa> {};

TEST_P(DocumentosDispensa, ExportedByRegistrationType)
{
    const LinhaDispensa& l = GetParam();
    Prepara("DISPENSA", l.caso);
    ASSERT_TRUE(dm);
    Ajusta(*dm, Caso{{}, l.controleNovo, l.sequencia});
    dm->codMunicipio = QStringLiteral("01338");
    dm->CodigoSicom = QStringLiteral("2");

    dm->Escrever_Arquivo(TdmGERA2025::tEDITAL, QStringLiteral("DISPENSA"));

    QStringList nomes;
    for (const char* n : l.nomes)
        nomes << QString::fromLatin1(n);
    EXPECT_EQ(Documentos(), nomes);
    EXPECT_EQ(Conteudo(nomes.first()), QByteArray(l.conteudo));
    EXPECT_EQ(dm->contadorDOCS, nomes.size());
}

INSTANTIATE_TEST_SUITE_P(
    EDITAL, DocumentosDispensa,
    ::testing::Values(
        LinhaDispensa{"controle_antigo", false, "130", {"DISPENSA_ANULACAO_01338_02_02001_2025_125_1.PDF"},
                      "ANULACAO 12005"},
        LinhaDispensa{"modificacao",
                      false,
                      "130",
                      {"DISPENSA_01338_02_02001_2025_121_1.PDF", "DISPENSA_ANULACAO_01338_02_02001_2025_125_1.PDF"},
                      "TERMO MODIFICADO 12001"},
        LinhaDispensa{"revogacao", false, "130", {"DISPENSA_REVOGACAO_01338_02_02001_2025_125_1.PDF"},
                      "ANULACAO 12005"},
        LinhaDispensa{"modificacao", true, "1", {"DISPENSA_01338_02_02001_2025_121_1.PDF"}, "TERMO 12001"}),
    [](const auto& info) {
        return std::string(info.param.caso) + (info.param.controleNovo ? "_novo" : "_antigo");
    });

} // namespace AdesaoDispensaGoldenTest_
