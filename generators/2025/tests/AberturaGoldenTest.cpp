// The 2025 opening file ABERLIC against its golden files on either
// submission control (May 2025 of fixtures/AM/base.sql plus each case's
// rows), the documents it exports beside the package, and its detail
// records on the 2026 detail cases, which must give the 2026 golden files.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "checks/InstalaVerificacoes.h"
#include "checks/IntervaloCoordenada.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/TPesquisaDados.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <vector>
#include <gtest/gtest.h>

namespace AberturaGoldenTest_ {

const char* const kLink = "https://abadia.mg.gov.br/licitacoes";

// A case: its fixture, its golden name, the control in use, the submission,
// the forced registration type, a consortium and the documents' link.
struct Caso {
    TCasoMes caso;
    const char* golden;
    bool controleNovo = true;
    const char* sequencia = "1";
    int forcado = 0;
    bool consorcio = false;
    const char* link = kLink;
    // The entity's own responsible body and unit of this year.
    bool responsavel = false;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.golden;
}

const Caso* g_caso = nullptr;

void Ajusta(TdmGERA2025& dm, const Caso& c)
{
    dm.FUsarControleNovoEdital = c.controleNovo;
    dm.nroSeqRemessaMes = QString::fromLatin1(c.sequencia);
    dm.FForcarTipoCadastroEdital = c.forcado;
    dm.linkEdital = QString::fromLatin1(c.link);
    if (c.responsavel) {
        dm.CodOrgao_Resplic = QStringLiteral("03");
        dm.CodUnid_Resplic = QStringLiteral("03001");
    }
    if (c.consorcio) {
        dm.codMunicipio = QStringLiteral("99999");
        dm.CodigoSicom = QStringLiteral("12");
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
    // The new control's publication package: records 10 to 20 of 101 to 103,
    // record 10 alone for the annulled 104, 4005 reported after the file.
    {{"EDITAL", "ABERLIC", "remessa", "05"}, "remessa"},
    // The same forced to "2 - Retificação": type 2 with the change's
    // description everywhere, no document; 104 still annulled.
    {{"EDITAL", "ABERLIC", "remessa", "05"}, "forcado", true, "1", 2},
    // A consortium: its court code as body, the unit in its own field, the
    // client's IBGE code in every record 20.
    {{"EDITAL", "ABERLIC", "remessa", "05"}, "consorcio", true, "1", 0, true},
    // Nothing due in submission 2: "99;" alone.
    {{"EDITAL", "ABERLIC", "remessa", "05"}, "nada_devido", true, "2"},
    // The older control's month: each process's own registration type.
    {{"EDITAL", "ABERLIC", "controle_antigo", "05"}, "controle_antigo", false},
    // The checks of records 10 and 20, without the documents' link; a
    // contest with a blank phase order.
    {{"EDITAL", "ABERLIC", "verificacoes", "05"}, "verificacoes", true, "30", 0, false, "  "},
    // Processes without their own body and unit: of this exercise (the
    // entity's), of 2024 (that year's database), of 2019 (the entity's).
    {{.pacote = "EDITAL", .arquivo = "ABERLIC", .caso = "responsavel", .mes = "05", .anterior = "responsavel_2024.sql"},
     "responsavel", true, "30", 0, false, kLink, true},
    // Rows without a package yet: counted before they are numbered.
    {{"EDITAL", "ABERLIC", "sem_pacote", "05"}, "sem_pacote", true, "5"},
};

// The coordinate ranges come from the rule checks as the program installs them.
struct Verificacoes {
    Verificacoes() { Instala_Verificacoes_Cadastro(); }
    ~Verificacoes()
    {
        TDM::DefineFabricaVerificacoes({});
        TPesquisaDados::DefineVerificacoes(nullptr);
    }
};

struct Aberlic2025 : ::testing::TestWithParam<Caso> {};

TEST_P(Aberlic2025, FileAndLogAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    g_caso = &c;
    const Verificacoes v;
    TCasoMes golden = c.caso;
    golden.caso = c.golden;
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(kAno, kAno, c.caso);
    ExecucaoAno::Confere_Golden(kAno, golden, s);
    g_caso = nullptr;
}

INSTANTIATE_TEST_SUITE_P(EDITAL, Aberlic2025, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.golden); });

// A 2025 module on a case's rows over base.sql of `ano`'s fixtures.
struct Modulo2025 {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio;
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2025> dm;

    Modulo2025(const TAnoTeste& ano, const char* caso, const QString& pasta = QStringLiteral("ABERLIC/"),
               int base = -1)
        : inst{ano.ano, false}, relogio{ano.agora}
    {
        const QString fixturas = ano.pasta + QStringLiteral("fixtures/");
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), QStringLiteral("base.sql"));
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("EDITAL/"),
                            pasta + QString::fromLatin1(caso) + QStringLiteral(".sql"));
        inst.CriaDM();
        if (base >= 0)
            DM->CadCli->refreshConnection(base);
        dm = Ano2025::Modulo(g, {"EDITAL", "ABERLIC", caso, "05"}, inst.Ano(), saida.path() + QLatin1Char('/'));
    }

    QStringList Documentos() const { return QDir(dm->PathDOCS).entryList(QDir::Files, QDir::Name); }

    QByteArray Conteudo(const QString& nome) const
    {
        QFile f(dm->PathDOCS + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }
};

// Each process's documents once, under the municipality, body, unit,
// exercise and court process number: 101's notice, 103's notice and the two
// works documents it has, 104's annulment term; nothing of another module,
// nothing for a rectification, nothing at all when only the log is asked.
TEST(AberlicDocumentos2025, ExportedUnderTheirCourtNames)
{
    struct Linha {
        const char* nome;
        int forcado;
        bool apenasLog;
        const char* municipio;
        QStringList esperados;
    };
    const QStringList todos{"EDITAL_01338_02_02001_2025_7.PDF",
                            "EDITAL_01338_02_02001_2025_9.PDF",
                            "EDITAL_ANULACAO_01338_02_02001_2025_10.PDF",
                            "EDITAL_MINUTA_CONTRATO_01338_02_02001_2025_9.DOCX",
                            "EDITAL_PLANILHA_ORCAMENTARIA_01338_02_02001_2025_9.XLSX"};
    const std::vector<Linha> linhas{
        {"automatic", 0, false, "01338", todos},
        {"forced rectification", 2, false, "01338", {}},
        {"log only", 0, true, "01338", {}},
        {"consortium",
         0,
         false,
         "99999",
         {"EDITAL_99999_012_02001_2025_7.PDF", "EDITAL_99999_012_02001_2025_9.PDF",
          "EDITAL_ANULACAO_99999_012_02001_2025_10.PDF", "EDITAL_MINUTA_CONTRATO_99999_012_02001_2025_9.DOCX",
          "EDITAL_PLANILHA_ORCAMENTARIA_99999_012_02001_2025_9.XLSX"}},
    };
    const Verificacoes v;
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.nome);
        Modulo2025 m(Ano2025::kAno, "remessa");
        ASSERT_TRUE(m.dm);
        Caso c{{"EDITAL", "ABERLIC", "remessa", "05"}, "remessa", true, "1", l.forcado};
        Ajusta(*m.dm, c);
        m.dm->codMunicipio = QString::fromLatin1(l.municipio);
        m.dm->CodigoSicom = QStringLiteral("12");
        m.dm->Apenas_Log = l.apenasLog;

        m.dm->Escrever_Arquivo(TdmGERA2025::tEDITAL, QStringLiteral("ABERLIC"));

        EXPECT_EQ(m.Documentos(), l.esperados);
        EXPECT_EQ(m.dm->contadorDOCS, l.esperados.size());
        if (l.esperados.size() == todos.size()) {
            EXPECT_EQ(m.Conteudo(l.esperados[2]), QByteArray("ANULACAO 104"));
            EXPECT_EQ(m.Conteudo(l.esperados[3]), QByteArray("MINUTA 103"));
        }
        // The annulled process is the later writers' to skip.
        EXPECT_EQ(*m.dm->FProcLicAnuladoLista, QStringList{QStringLiteral("104")});
    }
}

// The count answers before the numbering: the unnumbered rows stay so.
TEST(AberlicPacotes2025, RowsWithoutPackageAreNotNumberedByAnEmptyFile)
{
    Modulo2025 m(Ano2025::kAno, "sem_pacote");
    ASSERT_TRUE(m.dm);
    Caso c{{"EDITAL", "ABERLIC", "sem_pacote", "05"}, "sem_pacote", true, "5"};
    Ajusta(*m.dm, c);
    m.dm->Escrever_Arquivo(TdmGERA2025::tEDITAL, QStringLiteral("ABERLIC"));
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT PACOTE FROM GAVRO_CTRL_PROCESSO WHERE PK_GAVRO_CTRL_PROCESSO = 3551"));
    q.Open();
    EXPECT_TRUE(q.Fields()[0].IsNull());
}

// The detail records the years share, on the 2026 detail cases through the
// 2025 module: the 2026 golden files, byte for byte, with their log rows.
struct Detalhe {
    const char* nome;
    const char* fixtura;
    bool consorcio;
    std::vector<Abertura::TProcesso> processos;
    int base = -1;
};

const Abertura::TProcesso kPorItem{"101", "101", "000007/26", "02", "02001", "", "2026", "7", "2", "3"};
const Abertura::TProcesso kPorLote{"102", "102", "000008/26", "02", "02001", "", "2026", "8", "2", "3"};
const Abertura::TProcesso kObra{"103", "103", "000009/26", "02", "02001", "", "2026", "9", "1", "4"};
const Abertura::TProcesso kObraConsorcio{"103", "103", "000009/26", "02", "", "02001", "2026", "9", "1", "4"};

Abertura::TProcesso Com_Criterio(Abertura::TProcesso p, const char* criterio)
{
    p.criterioAdjudicacao = QString::fromLatin1(criterio);
    return p;
}

const TAnoTeste kAno2026{QStringLiteral("2026"), QStringLiteral("generators/2026/tests/"),
                         QDateTime(QDate(2026, 6, 3), QTime(8, 0)), nullptr};

const std::vector<Detalhe> kDetalhes = {
    {"por_lote", "itens", false, {kPorLote}},
    {"por_item", "itens", false, {kPorItem}},
    {"leilao", "itens", false, {{"4001", "4001", "000003/26", "02", "02001", "", "2026", "3", "2", "3"}}},
    {"criterio_2", "itens", false, {Com_Criterio(kPorItem, "2")}},
    {"fora_da_selecao",
     "itens",
     false,
     {{"105", "105", "000011/26", "02", "02001", "", "2026", "11", "2", "3"},
      {"4002", "4002", "000004/26", "02", "02001", "", "2026", "4", "2", "3"},
      {"4003", "4003", "000006/23", "02", "02001", "", "2023", "6", "2", "3"},
      {"4005", "4005", "000005/23", "02", "02001", "", "2023", "5", "2", "3"}}},
    {"obras", "obras", false, {{"4010", "4010", "000012/26", "02", "02001", "", "2026", "12", "1", "3"}, kObra}},
    {"sem_ibge", "sem_ibge", false, {kObra}},
    {"consorcio", "obras", true, {kObraConsorcio}},
    {"consorcio_ibge_curto", "consorcio_ibge_curto", true, {kObraConsorcio}},
    {"duas_bases", "duas_bases", false, {kObra}, 1},
};

void PrintTo(const Detalhe& d, std::ostream* os)
{
    *os << d.nome;
}

struct Detalhes : ::testing::TestWithParam<Detalhe> {};

TEST_P(Detalhes, The2025ModuleWritesThe2026GoldenFiles)
{
    const Detalhe& d = GetParam();
    const Verificacoes v;
    Modulo2025 m(kAno2026, d.fixtura, QStringLiteral("ABERLIC_DETALHES/"), d.base);
    ASSERT_TRUE(m.dm);
    if (d.consorcio)
        m.dm->codMunicipio = QStringLiteral("99999");
    ASSERT_TRUE(m.dm->Abrir_Arquivo(QStringLiteral("5.03 ABERLIC - Abertura da Licitação")));
    std::shared_ptr<void> verificacoes;
    Abertura::Abrir_Detalhes(*m.dm, TdmGERA2025::SQL_Regra_Carona(), m.dm->CdsAux5);
    for (const Abertura::TProcesso& p : d.processos)
        Abertura::Gravar_Detalhes(*m.dm, p, m.dm->CdsAux5, verificacoes, &IntervaloCoordenada::Fora);
    verificacoes.reset();
    m.dm->Fechar_Arquivo();
    const QString golden = GoldenFile::SourcePath(QStringLiteral("generators/2026/tests/golden/EDITAL/ABERLIC_DETALHES/")
                                                  + QString::fromLatin1(d.nome));
    QFile arquivo(m.dm->PathCSV + QStringLiteral("ABERLIC.CSV"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(GoldenFile::CompareBytes(arquivo.readAll(), golden + QStringLiteral(".CSV")));
    EXPECT_TRUE(GoldenFile::CompareBytes(ExecucaoAno::Texto_Log(*m.dm), golden + QStringLiteral(".log")));
    EXPECT_TRUE(m.dialogos.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(ABERLIC, Detalhes, ::testing::ValuesIn(kDetalhes),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace AberturaGoldenTest_
