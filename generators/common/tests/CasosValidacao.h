#pragma once
// The run's stops that every year's confirmar takes from the shared run
// (Executar_Confirmar), on a year's data module (MotorDeTeste.h): the
// procurement submission and the entity's court code. Each stop says what
// the blank submission's stop says or names the code, focuses its control
// and comes before anything is touched (the earlier error log, the output
// folder, the older control's opening rows); what it lets through runs.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/tests/MotorDeTeste.h"
#include "generators/common/tests/AmbienteMotor.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace CasosValidacao_ {

struct Validacao : ::testing::TestWithParam<TMotorDeTeste>, AmbienteMotor {
    std::unique_ptr<TMotorGerador> motor;
    TModuloGerador* m = nullptr;
    const QByteArray logAnterior = "LOG_ERROS.XML da execução anterior";

    void SetUp() override
    {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                     "VALUES (1, 'M', '2031', 'MG', 12000)"),
                      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"),
                      QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (PK_GAVRO_CONTROLE_EDITAL, EMPRESA, ARQUIVO) "
                                     "VALUES (1, 1, 'ABERLIC')")});
        motor = GetParam().cria();
        m = dynamic_cast<TModuloGerador*>(motor.get());
        ASSERT_NE(m, nullptr);
        m->tela = g.tela();
        m->iniciaForm();
        g.EscolhasDeMaio(m->perfil(), -1, saida.path());
        // The entity as the window's lookup leaves it, and its submission.
        m->CodigoSicom = QStringLiteral("02");
        m->tipoOrgao = QStringLiteral("02");
        m->nroSeqRemessaMes = QStringLiteral("1");
        const QString log = TMotorGerador::Arquivo_Log();
        QDir().mkpath(QFileInfo(log).absolutePath());
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(logAnterior);
    }
    // May's run of `tipo` with the type's first file ticked, on the new
    // control where the year has it; no file has a writer here.
    bool roda(int tipo, int entidade = 1)
    {
        g.comboTIPO.selecionar(tipo);
        g.checkTXT = {};
        g.checkTXT.adicionar(m->perfil().tipos[size_t(tipo)].itens.value(0), true);
        dialogos.Clear();
        return m->Executar_Confirmar({entidade, true, QStringLiteral("PRODUCAO"), QString(), 0},
                                     [](const TEscritorAno&) { return false; });
    }
    static QByteArray le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }
    qint64 marcasAbertura()
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CONTROLE_EDITAL")).toInt64();
    }
    // One warning with `mensagem`, the focus on `foco`, and nothing of the
    // earlier run or of the database's control touched.
    void confereRecusa(const QString& mensagem, const char* foco)
    {
        const auto c = dialogos.Calls();
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].text, mensagem);
        EXPECT_EQ(c[0].type, mtWarning);
        EXPECT_EQ(m->ComponenteFocus, QLatin1String(foco));
        EXPECT_EQ(le(TMotorGerador::Arquivo_Log()), logAnterior);
        EXPECT_EQ(QDir(saida.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
        EXPECT_EQ(marcasAbertura(), 1);
        EXPECT_TRUE(g.btnConfirma.ativo);
    }
    // The run went on: its own, new log in place of the earlier one.
    void confereExecucao(bool executou)
    {
        EXPECT_TRUE(executou);
        EXPECT_EQ(m->ComponenteFocus, QString());
        EXPECT_NE(le(TMotorGerador::Arquivo_Log()), logAnterior);
    }
};

// Submission 0, or a text read as 0, would tie the month's publications to
// a submission that is not sent; a text longer than the edit's three
// characters would be cut in the identification file. Blanks around the
// number are no fault.
TEST_P(Validacao, ProcurementRunTakesOnlyASubmissionNumberFromOne)
{
    const int tipo = GetParam().tEdital;
    ASSERT_GE(tipo, 0);
    const QString mensagem = QStringLiteral("Informe o número sequencial da remessa no mês de referência!");
    for (const char* sequencia : {"0", "00", "000", "-1", "+1", "1a", "1.5", " ", "", "1000"}) {
        SCOPED_TRACE(sequencia);
        m->nroSeqRemessaMes = QString::fromLatin1(sequencia);
        EXPECT_FALSE(roda(tipo));
        confereRecusa(mensagem, "edtSequencia");
    }
    const std::pair<const char*, int> aceitas[] = {{"1", 1}, {"001", 1}, {"12", 12}, {" 7 ", 7}, {"999", 999}};
    for (const auto& [sequencia, numero] : aceitas) {
        SCOPED_TRACE(sequencia);
        m->nroSeqRemessaMes = QString::fromLatin1(sequencia);
        confereExecucao(roda(tipo));
        EXPECT_EQ(m->Numero_Remessa(), numero);
    }
}

// The package's name takes the court code: a character that is not a digit
// (a "/" makes a folder of it) refuses the run, for every type; a code the
// window's lookup left without blanks and of two digits at least runs, an
// entity it did not read as the "00" of a blank code.
TEST_P(Validacao, PackageNameTakesACourtCodeOfDigitsOnly)
{
    const int am = GetParam().tMovimento;
    const auto mensagem = [](const char* codigo) {
        return QStringLiteral("O Código do Órgão informado no Portal SICOM da entidade 1 (\"") + QString::fromUtf8(codigo)
               + QStringLiteral("\") deve conter apenas números.\rCorrija em Configurações > Entidades (tela "
                                "Configurações da Entidade).");
    };
    for (const int tipo : {am, GetParam().tEdital, GetParam().tSemTrava, GetParam().tDiario})
        for (const char* codigo : {"0/2", "A1", "2-", "02\t", "\xd9\xa0\xd9\xa2"}) {
            SCOPED_TRACE(std::to_string(tipo) + " " + codigo);
            m->CodigoSicom = QString::fromUtf8(codigo);
            EXPECT_FALSE(roda(tipo));
            confereRecusa(mensagem(codigo), "EdEmpresa");
        }
    const std::pair<const char*, const char*> aceitos[] = {
        {"02", "AM_01338_02_05_2031"},
        {"123", "AM_01338_123_05_2031"},
        {"", "AM_01338_00_05_2031"},
    };
    for (const auto& [codigo, pacote] : aceitos) {
        SCOPED_TRACE(codigo);
        m->CodigoSicom = QString::fromLatin1(codigo);
        confereExecucao(roda(am));
        EXPECT_EQ(m->ArqZIP, QLatin1String(pacote));
    }
}

// The procurement link typed in the window goes into the procurement files:
// a character no court file holds (one neither code page has, a C1 control
// a paste brings) refuses the run before its first file or control row,
// naming the character; the marks both code pages take run.
TEST_P(Validacao, TypedLinkWithACharacterNoCourtFileHoldsRefusesTheRun)
{
    const auto mensagem = [](const QString& caractere) {
        return QStringLiteral("O link de publicação dos documentos da licitação tem o caractere ") + caractere
               + QStringLiteral(", que os arquivos do Tribunal não aceitam. Corrija-o antes de gerar os arquivos.");
    };
    const std::pair<QString, QString> recusados[] = {
        {QString::fromUtf8("https://abadia.mg.gov.br/edital→1"), QString::fromUtf8("\"→\" (U+2192)")},
        {QStringLiteral("https://abadia.mg.gov.br/") + QChar(0x9D), QStringLiteral("de controle U+009D")},
        {QString::fromUtf8("https://abadia.mg.gov.br/😀"), QString::fromUtf8("\"😀\" (U+1F600)")},
    };
    for (const int tipo : {GetParam().tEdital, GetParam().tMovimento})
        for (const auto& [link, caractere] : recusados) {
            SCOPED_TRACE(std::to_string(tipo) + " " + link.toStdString());
            m->linkEdital = link;
            EXPECT_FALSE(roda(tipo));
            confereRecusa(mensagem(caractere), "edtLinkEdital");
        }
    for (const char* link : {"https://abadia.mg.gov.br/licitações–2031", ""}) {
        SCOPED_TRACE(link);
        m->linkEdital = QString::fromUtf8(link);
        confereExecucao(roda(GetParam().tEdital));
    }
}

// A run without an entity: the years that ask for it in the run refuse it
// there, before anything is touched; the years whose window asks for it
// find it asked already and run.
TEST_P(Validacao, RunWithoutAnEntityWhereTheRunAsksForIt)
{
    const bool pedeNaExecucao = m->perfil().validacoes.entidade == TExigeEntidade::Confirmar;
    for (const int tipo : {GetParam().tMovimento, GetParam().tSemTrava, GetParam().tDiario}) {
        SCOPED_TRACE(tipo);
        const bool executou = roda(tipo, 0);
        if (pedeNaExecucao) {
            EXPECT_FALSE(executou);
            confereRecusa(QStringLiteral("Escolha uma Entidade Contábil!"), "EdEmpresa");
        } else {
            confereExecucao(executou);
        }
    }
}

} // namespace CasosValidacao_
