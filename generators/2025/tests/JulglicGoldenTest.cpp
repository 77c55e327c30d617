// The 2025 judgement file JULGLIC against its golden files on either
// submission control (May 2025 of fixtures/AM/base.sql plus each case's
// rows), and the judgement minutes it exports beside the package.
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

namespace JulglicGoldenTest_ {

// A case, the control in use, the submission's sequence and a consortium.
struct Caso {
    TCasoMes caso;
    bool controleNovo = true;
    const char* sequencia = "1";
    bool consorcio = false;
    // The validated original file of the submission sent again.
    bool original = false;
};

const Caso* g_caso = nullptr;

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                   const QString& saida)
{
    std::unique_ptr<TdmGERA2025> dm = Ano2025::Modulo(g, c, exercicio, saida);
    dm->FUsarControleNovoEdital = g_caso->controleNovo;
    dm->nroSeqRemessaMes = QString::fromLatin1(g_caso->sequencia);
    if (g_caso->consorcio) {
        dm->codMunicipio = QStringLiteral("99999");
        dm->CodigoSicom = QStringLiteral("12");
    }
    // A record 10 with the key of the first judgement line (its empty fields
    // as blanks) and a record 20 holding the key of another record 10.
    if (g_caso->original)
        dm->FConteudoRemessaOriginal = std::make_unique<QStringList>(QStringList{
            QStringLiteral("10;1;002;02001; ;2025;7;1;21543876000109; ;050001001;10,0000;200,0000;"),
            QStringLiteral("20;1;003;03001; ;2025;12;1;21543876000109; ;050003002;8,00;")});
    return std::make_unique<TModuloDoAno<TdmGERA2025>>(std::move(dm), Ano2025::Tipo(c.pacote));
}

const TAnoTeste kAno{Ano2025::kAno.ano, Ano2025::kAno.pasta, Ano2025::kAno.agora, &Cria};

const Caso kCasos[] = {
    // The new control's judgement package (101, 102, 5001) and homologation
    // package (103, 5002, and 5003 of the wrong phase order).
    {{"EDITAL", "JULGLIC", "julgamento", "05"}},
    // Nothing due in submission 2: "99;" alone.
    {{"EDITAL", "JULGLIC", "nada_devido", "05"}, true, "2"},
    // The older control: each process's own registration type, "1" for a
    // first package sent again.
    {{"EDITAL", "JULGLIC", "controle_antigo", "05"}, false},
    // Sent again with the validated original loaded: a record 10 of the
    // judgement package is a rectification only when the original holds it.
    {{"EDITAL", "JULGLIC", "retificacao", "05"}, true, "1", false, true},
    // An entity of code 0: record 30, blank, with its checks.
    {{"EDITAL", "JULGLIC", "entidade_zero", "05"}},
    // A consortium: its court code as the body, the unit in its own field.
    {{"EDITAL", "JULGLIC", "julgamento", "05"}, true, "1", true},
};

struct Julglic2025 : ::testing::TestWithParam<Caso> {};

TEST_P(Julglic2025, FileAndLogAsTheCourtReceivesThem)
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

INSTANTIATE_TEST_SUITE_P(EDITAL, Julglic2025, ::testing::ValuesIn(kCasos), [](const auto& info) {
    return ExecucaoAno::Nome_Caso(info.param.caso) + (info.param.consorcio ? "_consorcio" : "");
});

// A 2025 module on May 2025 of base.sql plus a case of the judgement file.
struct Atas2025 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2025"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2025::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2025> dm;

    void Prepara(const char* caso)
    {
        const QString pasta = Ano2025::kAno.pasta + QStringLiteral("fixtures/");
        FixturaSQL::Carrega(inst, pasta + QStringLiteral("AM/"), QStringLiteral("base.sql"));
        FixturaSQL::Carrega(inst, pasta + QStringLiteral("EDITAL/"),
                            QStringLiteral("JULGLIC/") + QString::fromLatin1(caso) + QStringLiteral(".sql"));
        inst.CriaDM();
        dm = Ano2025::Modulo(g, {"EDITAL", "JULGLIC", caso, "05"}, inst.Ano(), saida.path() + QLatin1Char('/'));
    }

    QStringList Documentos() const { return QDir(dm->PathDOCS).entryList(QDir::Files, QDir::Name); }

    QByteArray Conteudo(const QString& nome) const
    {
        QFile f(dm->PathDOCS + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }
};

// The first minutes of each process written, once, under the municipality,
// body, unit, exercise and court process number (for a consortium the
// entity's court code of three digits and the unit).
TEST_F(Atas2025, ExportedOnceUnderTheirCourtNames)
{
    Prepara("julgamento");
    ASSERT_TRUE(dm);
    dm->FUsarControleNovoEdital = true;
    dm->nroSeqRemessaMes = QStringLiteral("1");
    struct Linha {
        const char* municipio;
        const char* entidade;
        const char* ata101;
        const char* ata5001;
    };
    for (const Linha l : {Linha{"01338", "2", "ATA_JULGAMENTO_01338_02_02001_2025_7.PDF",
                                "ATA_JULGAMENTO_01338_03_03001_2025_12.PDF"},
                          Linha{"99999", "12", "ATA_JULGAMENTO_99999_012_02001_2025_7.PDF",
                                "ATA_JULGAMENTO_99999_012_03001_2025_12.PDF"}}) {
        SCOPED_TRACE(l.municipio);
        for (const QString& d : QDir(dm->PathDOCS).entryList(QDir::Files))
            QFile::remove(dm->PathDOCS + d);
        dm->contadorDOCS = 0;
        dm->codMunicipio = QString::fromLatin1(l.municipio);
        dm->CodigoSicom = QString::fromLatin1(l.entidade);

        dm->Escrever_Arquivo(TdmGERA2025::tEDITAL, QStringLiteral("JULGLIC"));

        EXPECT_EQ(Documentos(), (QStringList{QString::fromLatin1(l.ata101), QString::fromLatin1(l.ata5001)}));
        EXPECT_EQ(Conteudo(QString::fromLatin1(l.ata5001)), QByteArray("ATA 5001"));
        EXPECT_EQ(dm->contadorDOCS, 2);
    }
}

} // namespace JulglicGoldenTest_
