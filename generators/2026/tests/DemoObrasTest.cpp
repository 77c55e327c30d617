// The demo's works package of May 2026, as scripts/demo leaves it (the
// health unit's measurement documents stored in the attachment database by
// the demo's own step) and as the window runs it with every file ticked:
// clean, its files packaged, the photos and the bulletin in the annex
// package byte for byte.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/tests/TelaGravador.h"
#include "generators/2026/tests/AnexosDemo.h"

#include "AnexosTestUtil.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "documents/CriaKXFileManager.h"
#include "documents/TKXFileManager.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <gtest/gtest.h>

namespace DemoObrasTest_ {

QByteArray Documento(const char* nome)
{
    QFile f(GoldenFile::SourcePath(QStringLiteral("schema/demo/anexos/")) + QLatin1String(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DemoObras : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixturaDemo::Carrega(inst);
        inst.DefineChave(QStringLiteral("Caminho_Base_Dados_Anexos"), anexos.Pasta());
        inst.CriaDM();
        AnexosDemo::Sessao_Demo();
        const QString pasta = GoldenFile::SourcePath(QStringLiteral("schema/demo/anexos/"));
        AnexosDemo::Anexa_Medicao(2121, pasta + QStringLiteral("FOTOS_MEDICAO_OBRA_1_1.pdf"),
                                  pasta + QStringLiteral("BOLETIM_MEDICAO_OBRA_1_1.xlsx"));

        m_dm.emplace();
        TdmGERA2026& dm = *m_dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        for (const TTipoGeracaoAno& tipo : Perfil2026().tipos)
            g.comboTIPO.inserirItem(tipo.nome);
        g.comboTIPO.selecionar(TdmGERA2026::tOBRA);
        g.comboMUN.inserirItem(QStringLiteral("1338 - ABADIA DOS DOURADOS"));
        g.comboMUN.selecionar(0);
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO"})
            g.comboMES.inserirItem(QString::fromUtf8(m));
        g.comboMES.selecionar(4);
        g.edPasta.valor = saida.path();
        g.chkRemoverArq.estado = true;
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tOBRA].itens) {
            g.checkTXT.adicionar(item, true);
            nomes << TTituloLayout(item).CodigoArquivo() + QStringLiteral(".CSV");
        }
        nomes.sort();
        // The entity as the window's lookup binds it.
        dm.CodigoSicom = QStringLiteral("02");
        dm.tipoOrgao = QStringLiteral("02");
    }

    void TearDown() override
    {
        TKXFileManager::ClasseConfiguracao = {};
        TKXFileManager::ClasseEventos = {};
    }

    // Every log row as "file | caption | description | advice".
    QStringList Log()
    {
        QStringList linhas;
        TdmGERA2026& dm = *m_dm;
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next()) {
            QStringList campos;
            for (const char* c : {"ARQUIVO", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
                campos << dm.CdsLog.FieldByName(QString::fromLatin1(c)).AsString().trimmed();
            linhas << campos.join(QStringLiteral(" | "));
        }
        return linhas;
    }

    TestInstalacao inst;
    AnexosTestUtil::BaseAnexos anexos;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    QStringList nomes;
    std::optional<TdmGERA2026> m_dm;
};

TEST_F(DemoObras, ThePackageOfMayIsCleanWithTheMeasurementsDocuments)
{
    TdmGERA2026& dm = *m_dm;
    const bool ok = dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
    QStringList mensagens;
    for (const auto& m : dialogos.Calls())
        mensagens << m.text;
    ASSERT_TRUE(ok) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Log().isEmpty()) << Log().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(dm.ArqZIP, QStringLiteral("OBRA_01338_02_05_2026"));
    ASSERT_EQ(dm.ArqZipDOCS, QStringLiteral("OBRA_ANEXOS_01338_02_05_2026"));
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGERA2026::tOBRA, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_FALSE(r.travaGravada);
    EXPECT_EQ(ZipLido::Nomes(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip")), nomes);
    const auto pacote = ZipLido::Conteudo(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip"));
    ASSERT_TRUE(pacote.has_value());
    const auto arquivo = [&](const char* nome) {
        const auto a = pacote->find(QString::fromLatin1(nome) + QStringLiteral(".CSV"));
        return a == pacote->end() ? QByteArray() : a->second;
    };
    EXPECT_EQ(arquivo("IDE"), QByteArray("01338;11222333000181;002;02;2026;05;03062026; ;\r\n"));
    // The city hall is no consortium: its contracts go in the execution file.
    EXPECT_EQ(arquivo("LICOBRAS"), QByteArray("99;\r\n"));
    // The tender's contract as record 10; the dispensation as record 20 only.
    EXPECT_EQ(arquivo("EXEOBRAS"),
              QByteArray("10;002;04001;31;2026;2;2026;14;02001;1;3120261;REFORMA DA UNIDADE BASICA DE SAUDE DO BAIRRO "
                         "SAO JOSE: COBERTURA, PISOS E INSTALACOES ELETRICAS;https://valedasacacias.mg.gov.br/obras/1;\r\n"
                         "20;002;02001;32;2026;3;2026;15;02001;1;3220262;REFORMA EMERGENCIAL DA COBERTURA DO PREDIO DA "
                         "PREFEITURA DANIFICADA PELO TEMPORAL DE 02/05/2026;https://valedasacacias.mg.gov.br/obras/2;\r\n"));
    EXPECT_EQ(arquivo("CADOBRAS"),
              QByteArray("10;002;3120261;1;1;36925814755; ;1; ;MG154321D;MG20260456789;06052026;1;\r\n"
                         "10;002;3220262;1;1;14725836982; ;2; ;A98765-4;RRT14725836;13052026;1;\r\n"
                         "20;002;3120261;1;07052026;DIARIO OFICIAL DO MUNICIPIO;08052026;OBRA INICIADA APOS A ORDEM DE "
                         "SERVICO 14/2026;\r\n"
                         "20;002;3220262;1;14052026;DIARIO OFICIAL DO MUNICIPIO;15052026;OBRA INICIADA APOS A ORDEM DE "
                         "SERVICO 15/2026;\r\n"
                         "30;002;3120261;1; ;1;PRIMEIRA MEDICAO: DEMOLICOES, COBERTURA E QUADRO ELETRICO;07052026;"
                         "29052026;29052026;55628,00;1;\r\n"));
    ASSERT_TRUE(r.documentosCriados);
    const auto documentos = ZipLido::Conteudo(dm.PathDOCS + dm.ArqZipDOCS + QStringLiteral(".zip"));
    ASSERT_TRUE(documentos.has_value());
    const std::map<QString, QByteArray> esperados{
        {QStringLiteral("FOTO_MEDICAO_02_3120261_1_1.PDF"), Documento("FOTOS_MEDICAO_OBRA_1_1.pdf")},
        {QStringLiteral("BOLETIM_MEDICAO_02_3120261_1_1.XLSX"), Documento("BOLETIM_MEDICAO_OBRA_1_1.xlsx")}};
    ASSERT_FALSE(esperados.begin()->second.isEmpty());
    EXPECT_EQ(*documentos, esperados);
    // "Remover arquivos da pasta após zipar?" ticked: the loose documents go
    // with the court files, their package stays.
    EXPECT_EQ(QDir(dm.PathDOCS).entryList(QDir::Files), QStringList{dm.ArqZipDOCS + QStringLiteral(".zip")});
}

// Unticked, the documents stay beside their package as the court files do.
TEST_F(DemoObras, WithoutTheRemovalTheDocumentsStayBesideTheirPackage)
{
    TdmGERA2026& dm = *m_dm;
    g.chkRemoverArq.estado = false;
    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    ASSERT_TRUE(TPosExecucao(dm, TdmGERA2026::tOBRA, QStringLiteral("1")).Executar().documentosCriados);
    EXPECT_EQ(QDir(dm.PathDOCS).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("BOLETIM_MEDICAO_02_3120261_1_1.XLSX"),
                           QStringLiteral("FOTO_MEDICAO_02_3120261_1_1.PDF"), dm.ArqZipDOCS + QStringLiteral(".zip")}));
    EXPECT_TRUE(QFileInfo::exists(dm.PathCSV + QStringLiteral("IDE.CSV")));
}

// June's works run after May's: May's documents package and documents stay
// as they were, and June's packages hold only what June wrote.
TEST_F(DemoObras, JuneRunLeavesMaysDocumentsPackageAndDocuments)
{
    TdmGERA2026& dm = *m_dm;
    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    ASSERT_TRUE(TPosExecucao(dm, TdmGERA2026::tOBRA, QStringLiteral("1")).Executar().documentosCriados);
    const QString pacoteMaio = dm.PathDOCS + QStringLiteral("OBRA_ANEXOS_01338_02_05_2026.zip");
    const QDir pasta(dm.PathDOCS);
    const auto arquivos = [&] {
        std::map<QString, QByteArray> r;
        for (const QString& nome : pasta.entryList(QDir::Files)) {
            QFile f(pasta.filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                r[nome] = f.readAll();
        }
        return r;
    };
    const std::map<QString, QByteArray> antes = arquivos();
    // May's package alone: its loose documents went with the removal.
    ASSERT_EQ(antes.size(), 1u);
    ASSERT_EQ(antes.count(QFileInfo(pacoteMaio).fileName()), 1u);

    dialogos.Clear();
    g.comboMES.inserirItem(QStringLiteral("06 - JUNHO"));
    g.comboMES.selecionar(5);
    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGERA2026::tOBRA, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(ZipLido::Nomes(r.pacote), nomes);
    EXPECT_EQ(dm.contadorDOCS, 0);
    EXPECT_FALSE(r.documentosCriados);
    EXPECT_EQ(arquivos(), antes);
}

// The demo's store step: the works' record holds both files in its root
// folder under their own names, the record is the works' own, and the
// measurement points at what was stored.
TEST_F(DemoObras, TheDocumentsAreStoredInTheWorksRecordAndLinked)
{
    const QStringList arquivos = anexos.Linhas(QStringLiteral(
        "SELECT A.NOME_ARQ, A.TAMANHO_ARQ, P.RAIZ_PAS, P.DESCR_PAS, C.TABELA_CAD, C.ORIGEM_CAD FROM GR_ARQUIVOS A "
        "JOIN GR_PASTAS P ON P.COD_PAS = A.COD_PAS_ARQ JOIN GR_CADASTRO C ON C.COD_CAD = P.COD_CAD_PAS "
        "ORDER BY A.COD_ARQ"));
    const QString pasta = QStringLiteral("|S|Base -1 Obra Número 1 (Chave 1) 2026|CADOBRA|1");
    EXPECT_EQ(arquivos,
              (QStringList{QStringLiteral("FOTOS_MEDICAO_OBRA_1_1.pdf|%1").arg(Documento("FOTOS_MEDICAO_OBRA_1_1.pdf").size())
                               + pasta,
                           QStringLiteral("BOLETIM_MEDICAO_OBRA_1_1.xlsx|%1")
                                   .arg(Documento("BOLETIM_MEDICAO_OBRA_1_1.xlsx").size())
                               + pasta}));
    const QStringList ids = anexos.Linhas(QStringLiteral("SELECT COD_ARQ, COD_CAD_PAS FROM GR_ARQUIVOS "
                                                         "JOIN GR_PASTAS ON COD_PAS = COD_PAS_ARQ ORDER BY COD_ARQ"));
    ASSERT_EQ(ids.size(), 2);
    const Variant medicao = DM->Conexao.ExecSQLScalar(
        QStringLiteral("SELECT ID_ARQUIVO_TCE_PDF || '|' || ID_ARQUIVO_TCE_XLSX FROM CADOBRAMEDICAO "
                       "WHERE PK_CADOBRAMEDICAO = 2121"));
    EXPECT_EQ(medicao.toString(), ids[0].section(QLatin1Char('|'), 0, 0) + QLatin1Char('|')
                                      + ids[1].section(QLatin1Char('|'), 0, 0));
    const Variant registro = DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT ID_ANEXOS FROM CADOBRA WHERE PK_CADOBRA = 1"));
    EXPECT_EQ(registro.toString(), ids[0].section(QLatin1Char('|'), 1, 1));
}

} // namespace DemoObrasTest_
