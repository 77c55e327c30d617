// The first four files of the monthly package against their golden files:
// the base month of fixtures/AM/base.sql plus each case's rows, the writer
// run with a fixed clock and version, the file compared byte for byte and
// the log rows as text beside it.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "core/FuncoesTexto.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace AMGoldenTest_ {

using FixturaAM::Carrega;

const char* const kGolden = "generators/2026/tests/golden/AM/";

struct Caso {
    const char* arquivo;
    const char* caso;
    const char* mes;
    // The width commitment numbers are padded to, and the box that keeps
    // procurement numbers out of the commitments.
    int tamanhoEmp = 0;
    bool semLicitacao = false;
    // Rows of the 2025 database, which is created only for such a case.
    const char* anterior = nullptr;
    const char* tipoOrgao = "02";
};

struct ArquivosAM : ::testing::TestWithParam<Caso> {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;

    void SetUp() override
    {
        QFile ini(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("[GERADOR]\r\nCNPJ_Fornecedor_Software=00.111.222/0001-33\r\n");
        ini.close();
        Carrega(inst, QStringLiteral("base.sql"));
        const Caso c = GetParam();
        Carrega(inst, QString::fromLatin1(c.arquivo) + QLatin1Char('/') + QString::fromLatin1(c.caso)
                          + QStringLiteral(".sql"));
        if (c.anterior) {
            inst.CriaBase(QStringLiteral("2025"));
            Carrega(inst, QString::fromLatin1(c.arquivo) + QLatin1Char('/') + QString::fromLatin1(c.anterior),
                    QStringLiteral("2025"));
        }
        inst.CriaDM();
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
        dm->CodEntidade = 1;
        dm->cgcEntidade = QStringLiteral("11.222.333/0001-81");
        dm->CodMunENT = QStringLiteral("01338");
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QString::fromLatin1(c.tipoOrgao);
        dm->mesAtu = QString::fromLatin1(c.mes);
        dm->tamanhoEmp = c.tamanhoEmp;
        g.chLicitacao.estado = c.semLicitacao;
        dm->PathCSV = saida.path() + QLatin1Char('/');
        for (const char* item : {"5.01 IDE - Identificação da Remessa", "5.02 ORGAO - Órgão",
                                 "5.03 CONSOR – Consórcios", "5.04 PAREC - Previsão Atualizada da Receita",
                                 "5.15 EMP - Detalhamento dos Empenhos do Mês", "5.16 ANL - Empenhos Anulados no Mês"})
            g.checkTXT.adicionar(QString::fromUtf8(item), true);
        dm->Iniciar_Log_Execucao();
    }

    // The log rows as text: status, file, line, caption, description, advice.
    QByteArray Log()
    {
        QByteArray texto;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            QStringList campos;
            for (const char* n : {"STATUS", "ARQUIVO", "REGISTRO", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
                campos << dm->CdsLog.FieldByName(QString::fromLatin1(n)).AsString();
            texto += campos.join(QStringLiteral(" | ")).toUtf8() + '\n';
        }
        return texto;
    }
};

TEST_P(ArquivosAM, FileAndLogAsTheCourtReceivesThem)
{
    const Caso c = GetParam();
    const QString arquivo = QString::fromLatin1(c.arquivo);
    if (arquivo == QLatin1String("IDE"))
        dm->GeraAM_IDE();
    else if (arquivo == QLatin1String("ORGAO"))
        dm->GeraAM_ORGAO();
    else if (arquivo == QLatin1String("CONSOR"))
        dm->GeraAM_CONSOR();
    else if (arquivo == QLatin1String("PAREC"))
        dm->GeraAM_PAREC();
    else if (arquivo == QLatin1String("EMP"))
        dm->GeraAM_EMP();
    else if (arquivo == QLatin1String("ANL"))
        dm->GeraAM_ANL();
    else
        ADD_FAILURE() << "no writer for " << c.arquivo;
    const QString golden = GoldenFile::SourcePath(QString::fromLatin1(kGolden) + arquivo + QLatin1Char('/')
                                                  + QString::fromLatin1(c.caso));
    EXPECT_GOLDEN(dm->PathCSV + arquivo + QStringLiteral(".CSV"), golden + QStringLiteral(".CSV"));
    EXPECT_TRUE(GoldenFile::CompareBytes(Log(), golden + QStringLiteral(".log")));
}

const Caso kCasos[] = {
    {"IDE", "dois_cadcli", "05"},
    {"IDE", "sem_cnpj_prefeitura", "05"},
    {"ORGAO", "vigencia_fora_do_exercicio", "05"},
    {"ORGAO", "sem_responsavel", "05"},
    {"ORGAO", "sem_assessoria", "05"},
    {"ORGAO", "sem_telefone", "05"},
    {"ORGAO", "assessoria_estrangeira", "05"},
    {"ORGAO", "assessoria_sem_documento", "05"},
    {"CONSOR", "mes_nao_dezembro", "05"},
    {"CONSOR", "dezembro", "12"},
    {"CONSOR", "sem_consorcio", "05"},
    {"PAREC", "reducao", "05"},
    {"PAREC", "duas_deducoes", "05"},
    {"PAREC", "codigo_receita_fora_do_padrao", "05"},
    {"EMP", "duas_fichas", "05", 6},
    {"EMP", "licitacao_e_convenio", "05"},
    {"EMP", "so_reforco", "05"},
    {"EMP", "dispensa_carona", "05"},
    {"EMP", "sem_numero_licitacao", "05", 0, true},
    {"EMP", "homologacao_anterior", "05", 0, false, "homologacao_anterior_2025.sql"},
    {"EMP", "rpps_e_vinculos_tardios", "05", 0, false, nullptr, "05"},
    {"ANL", "anulacao_parcial", "05", 6},
    {"ANL", "duas_anulacoes", "05"},
    {"ANL", "sem_anulacao", "05"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosAM, ::testing::ValuesIn(kCasos), [](const auto& info) {
    return std::string(info.param.arquivo) + "_" + info.param.caso;
});

} // namespace AMGoldenTest_

namespace AMGoldenTest_ {

// The monthly run of May with only the first four files ticked: on a clean
// month it logs nothing and leaves the four files in the type's folder.
// A monthly run of 05/2026 on the base fixture with only the first four
// files ticked.
struct ExecucaoAM {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;

    ExecucaoAM()
    {
        Carrega(inst, QStringLiteral("base.sql"));
        inst.CriaDM();
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
        for (const char* tipo : {"INSTRUMENTOS DE PLANEJAMENTO", "INCLUSÃO DE PROGRAMAS", "ACOMPANHAMENTO MENSAL"})
            g.comboTIPO.inserirItem(QString::fromUtf8(tipo));
        g.comboTIPO.selecionar(2);
        g.comboMUN.inserirItem(QStringLiteral("1338 - ABADIA DOS DOURADOS"));
        g.comboMUN.selecionar(0);
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO"})
            g.comboMES.inserirItem(QString::fromUtf8(m));
        g.comboMES.selecionar(4);
        g.edPasta.valor = saida.path();
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        // Every item of the type listed, only the four ticked.
        for (const QString& item : Perfil2026().tipos[2].itens)
            g.checkTXT.adicionar(item, item < QLatin1String("5.05"));
    }
    bool roda() { return dm->confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")); }
    QString pasta() const { return saida.path() + QStringLiteral("/ACOMP_MENS/"); }
};

TEST(ConfirmarAM, FirstFourFilesOfACleanMonth)
{
    ExecucaoAM e;
    ASSERT_TRUE(e.roda());
    EXPECT_EQ(e.dm->CdsLog.RecordCount(), 0);
    EXPECT_TRUE(e.dialogos.Calls().empty());
    QStringList arquivos = QDir(e.pasta()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(arquivos, (QStringList{QStringLiteral("CONSOR.CSV"), QStringLiteral("IDE.CSV"), QStringLiteral("ORGAO.CSV"),
                                     QStringLiteral("PAREC.CSV")}));
    for (const char* a : {"IDE", "ORGAO", "CONSOR", "PAREC"})
        EXPECT_GT(QFileInfo(e.pasta() + QString::fromLatin1(a) + QStringLiteral(".CSV")).size(), 4) << a;
}

// The files of one package read one view: a client base another user adds
// while the package is being written is in none of its files.
TEST(ConfirmarAM, WhatOthersPostDuringTheRunIsNotInThePackage)
{
    ExecucaoAM e;
    const int antes = int(e.inst.dm().Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI")).toInt64());
    bool postou = false;
    // Runs at the first message pump of the run, when its first file opens.
    QTimer::singleShot(0, [&] {
        e.inst.Executa(e.inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) "
                                                      "VALUES (99, 'OUTRA BASE', '2026')")});
        postou = true;
    });
    ASSERT_TRUE(e.roda());
    ASSERT_TRUE(postou);
    EXPECT_EQ(Conta_Linhas(e.pasta() + QStringLiteral("IDE.CSV")), antes);
    EXPECT_FALSE(e.inst.dm().Conexao.InTransaction());
    EXPECT_EQ(e.inst.dm().Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI")).toInt64(), antes + 1);
}

} // namespace AMGoldenTest_
