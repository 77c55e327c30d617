#include "AnexosTestUtil.h"
#include "core/testkit/TestInstalacao.h"
#include "documents/TProvedorArquivosDireto.h"
#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace AtualizacaoBancoAnexosTest_ {

using namespace AnexosTestUtil;

class AtualizacaoBancoAnexos : public ::testing::Test {
protected:
    TestInstalacao instalacao{QStringLiteral("2026"), false};

    static void Atualiza(BaseAnexos& base)
    {
        auto cfg = std::make_shared<ConfiguracaoTeste>();
        cfg->BaseDados = base.Caminho();
        TProvedorArquivosDireto provedor(cfg);
        provedor.TestarConexaoBancoAnexos();
    }
};

TEST_F(AtualizacaoBancoAnexos, AnOlderDatabaseTakesTheCurrentLayoutAndKeepsItsFoldersAndFiles)
{
    BaseAnexos antiga(BaseAnexos::Formato::Antigo);
    Atualiza(antiga);

    BaseAnexos nova;
    EXPECT_EQ(antiga.Catalogo(), nova.Catalogo());

    EXPECT_EQ(antiga.Linhas(QStringLiteral("SELECT COD_PAS, DESCR_PAS, COD_CAD_PAS, RAIZ_PAS, ALTERAR_PAS, EXCLUIR_PAS, "
                                           "ABRIR_PAS, CRIAR_PAS, UPLOAD_PAS FROM GR_PASTAS ORDER BY COD_PAS")),
              (QStringList{u"100|Obra 12|1|S|S|S|S|S|S"_qs, u"101|Medições|1|N|S|S|S|S|S"_qs, u"102|Março|1|N|S|S|S|S|S"_qs,
                           u"200|Obra 13|2|S|S|S|S|S|S"_qs}));
    // Each group's parent group became its folder's parent; roots have none.
    EXPECT_EQ(antiga.Linhas(QStringLiteral("SELECT PAI_PAS_REP, FILHO_PAS_REP FROM GR_RELACIONAMENTO_PASTAS ORDER BY 2")),
              (QStringList{u"100|101"_qs, u"101|102"_qs}));
    EXPECT_EQ(antiga.Linhas(QStringLiteral("SELECT COD_ARQ, CONTEUDO_ARQ, EXCLUIR_ARQ, ALTERAR_ARQ, DOWNLOAD_ARQ FROM "
                                           "GR_ARQUIVOS ORDER BY 1")),
              (QStringList{u"1000|%PDF-1.4 boletim|N|S|S"_qs, u"1001|JPEGDATA|S|S|S"_qs, u"1002|PK|S|S|S"_qs}));

    // The record trigger now makes a root folder named by a backslash.
    antiga.Executa({QStringLiteral("INSERT INTO GR_CADASTRO (COD_CAD, ORIGEM_CAD, TABELA_CAD, SISTEMA_CAD, LOGIN_INC_CAD, "
                                   "DTA_INC_CAD) VALUES (0, '14', 'CADOBRA', 'KWIM', 'BETO', '2026-01-02 08:00:00')")});
    EXPECT_EQ(antiga.Linhas(QStringLiteral("SELECT DESCR_PAS, RAIZ_PAS, LOGIN_INC_PAS, DTA_INC_PAS FROM GR_PASTAS P JOIN "
                                           "GR_CADASTRO C ON C.COD_CAD = P.COD_CAD_PAS WHERE C.ORIGEM_CAD = '14'")),
              QStringList{u"\\|S|BETO|02/01/2026 08:00:00"_qs});
    // A protected file stays, whoever deletes it.
    EXPECT_THROW(antiga.Executa({QStringLiteral("DELETE FROM GR_ARQUIVOS WHERE COD_ARQ = 1000")}), std::exception);
    antiga.Fecha();
}

TEST_F(AtualizacaoBancoAnexos, LeavesEveryOtherLayoutAsItIs)
{
    struct Caso {
        const char* nome;
        BaseAnexos::Formato formato;
        QStringList preparo;
    };
    const Caso casos[] = {
        {"current layout", BaseAnexos::Formato::Atual, {}},
        {"neither table", BaseAnexos::Formato::Vazio, {QStringLiteral("CREATE TABLE OUTRA (X INTEGER)")}},
        {"link table beside the groups", BaseAnexos::Formato::Antigo,
         {QStringLiteral("CREATE TABLE GR_RELACIONAMENTO_PASTAS (COD_REP BIGINT NOT NULL)")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        BaseAnexos base(caso.formato);
        base.Executa(caso.preparo);
        const QStringList antes = base.Catalogo();
        Atualiza(base);
        EXPECT_EQ(base.Catalogo(), antes);
    }
}

TEST_F(AtualizacaoBancoAnexos, AStatementRefusedLeavesTheOlderLayoutIntactAndTheNextStartCompletesIt)
{
    struct Caso {
        const char* nome;
        QStringList obstaculo;
        QStringList remocao;
    };
    const Caso casos[] = {
        {"while adding", {QStringLiteral("ALTER TABLE GR_ARQUIVOS ADD ALTERAR_ARQ VARCHAR(1)")},
         {QStringLiteral("ALTER TABLE GR_ARQUIVOS DROP ALTERAR_ARQ")}},
        {"while moving the data",
         {QStringLiteral("CREATE EXCEPTION SEM_ALTERACAO 'pastas congeladas'"),
          QStringLiteral("CREATE TRIGGER GR_PASTAS_BU9 FOR GR_PASTAS ACTIVE BEFORE UPDATE POSITION 9 AS BEGIN EXCEPTION "
                         "SEM_ALTERACAO; END")},
         {QStringLiteral("DROP TRIGGER GR_PASTAS_BU9"), QStringLiteral("DROP EXCEPTION SEM_ALTERACAO")}},
        {"while removing the groups",
         {QStringLiteral("CREATE VIEW V_PASTAS_GRUPO AS SELECT COD_PAS, COD_AGR_PAS FROM GR_PASTAS")},
         {QStringLiteral("DROP VIEW V_PASTAS_GRUPO")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        BaseAnexos base(BaseAnexos::Formato::Antigo);
        base.Executa(caso.obstaculo);
        const QStringList catalogo = base.Catalogo();
        const QStringList pastas = base.Linhas(QStringLiteral("SELECT * FROM GR_PASTAS ORDER BY 1"));
        const QStringList arquivos = base.Linhas(QStringLiteral("SELECT * FROM GR_ARQUIVOS ORDER BY 1"));
        try {
            Atualiza(base);
            ADD_FAILURE() << "the upgrade reported success";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(
                u"A atualização 01 do banco de anexos não foi concluída e o banco foi mantido como estava (instrução "_qs))
                << e.Message().toStdString();
        }
        EXPECT_EQ(base.Catalogo(), catalogo);
        EXPECT_EQ(base.Linhas(QStringLiteral("SELECT * FROM GR_PASTAS ORDER BY 1")), pastas);
        EXPECT_EQ(base.Linhas(QStringLiteral("SELECT * FROM GR_ARQUIVOS ORDER BY 1")), arquivos);

        base.Executa(caso.remocao);
        Atualiza(base);
        EXPECT_EQ(base.Catalogo(), BaseAnexos().Catalogo());
    }
}

} // namespace AtualizacaoBancoAnexosTest_
