#pragma once
// The run's stops that every year's confirmar takes from the shared run
// (Executar_Confirmar), on a year's data module (MotorDeTeste.h): the
// procurement submission, the entity's court code and the period another
// workstation is generating in the same folder. Each stop says what
// the blank submission's stop says or names the code, focuses its control
// and comes before anything is touched (the earlier error log, the output
// folder, the older control's opening rows); what it lets through runs.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/tests/MotorDeTeste.h"
#include "generators/common/tests/AmbienteMotor.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/SemTravas.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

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

// Two workstations sharing the output folder start the same period of a
// type (two modules here: the hold is a lock every process and module sees).
// While the first run holds it, up to its files' naming, the second is told
// the period is being generated, before anything of its run is touched (the
// folder, the log, the locks, the control rows); another month or another
// type runs beside it. However the first run ends, the next one runs, and no
// file of the hold is left in the folder.
TEST_P(Validacao, ASecondRunOfThePeriodInTheFolderIsToldToWait)
{
    const TPerfilAno& perfil = m->perfil();
    const int am = GetParam().tMovimento;
    int semMes = -1;
    for (size_t i = 0; i < perfil.tipos.size() && semMes < 0; ++i)
        if (!perfil.tipos[i].pacote.nome.contains(QLatin1String("{mes}")) && !perfil.validacoes.habitantes.count(int(i)))
            semMes = int(i);
    ASSERT_GE(semMes, 0);
    const QString aguarde = QStringLiteral(" está sendo gerado em outra estação; aguarde o fim dessa geração.");

    // The other workstation: its own module and window, the same folder.
    std::unique_ptr<TMotorGerador> motorOutro = GetParam().cria();
    auto* outro = dynamic_cast<TModuloGerador*>(motorOutro.get());
    ASSERT_NE(outro, nullptr);
    std::optional<TelaGravador> g2(std::in_place);
    outro->tela = g2->tela();
    outro->iniciaForm();
    outro->CodigoSicom = QStringLiteral("02");
    outro->tipoOrgao = QStringLiteral("02");
    outro->nroSeqRemessaMes = QStringLiteral("1");
    const auto rodaOutro = [&](int tipo, int mes) {
        g2.emplace();
        outro->tela = g2->tela();
        g2->EscolhasDoMes(perfil, tipo, saida.path(), mes);
        g2->checkTXT.adicionar(perfil.tipos[size_t(tipo)].itens.value(0), true);
        dialogos.Clear();
        const bool r = outro->Executar_Confirmar({1, true, QStringLiteral("PRODUCAO"), QString(), 0},
                                                 [](const TEscritorAno&) { return false; });
        // Its run ends as the window ends it.
        if (r)
            TPosExecucao(*outro, tipo, QStringLiteral("1")).Executar();
        return r;
    };
    // Every entry below the folder, with its size: what a refused run must leave.
    const auto pasta = [&] {
        QStringList r;
        QDirIterator it(saida.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            r << f.filePath() + QLatin1Char(' ') + QString::number(f.isDir() ? -1 : f.size());
        }
        r.sort();
        return r;
    };
    const auto travas = [] {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COALESCE(CAST(BLOQUEIO AS VARCHAR(10)), '-') || ' ' || "
                                                        "COALESCE(CAST(BLOQUEIOC AS VARCHAR(10)), '-') FROM CADCLI"))
            .toString();
    };
    const auto confereRecusada = [&](int tipo, int mes, const QString& mensagem) {
        // As a run left by the first: the locks open, the control row there.
        inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCLI SET BLOQUEIO = NULL, BLOQUEIOC = NULL")});
        const QStringList antes = pasta();
        const QByteArray log = le(TMotorGerador::Arquivo_Log());
        const qint64 marcas = marcasAbertura();
        EXPECT_FALSE(rodaOutro(tipo, mes));
        const auto c = dialogos.Calls();
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].text, mensagem);
        EXPECT_EQ(c[0].type, mtWarning);
        EXPECT_EQ(pasta(), antes);
        EXPECT_EQ(le(TMotorGerador::Arquivo_Log()), log);
        EXPECT_EQ(travas(), QStringLiteral("- -"));
        EXPECT_EQ(marcasAbertura(), marcas);
        EXPECT_TRUE(g2->btnConfirma.ativo);
    };
    const auto semReserva = [&] {
        EXPECT_EQ(QDir(saida.path()).entryList({QStringLiteral(".EM_GERACAO_*")}, QDir::Files | QDir::Hidden),
                  QStringList());
        for (const TTipoGeracaoAno& t : perfil.tipos)
            EXPECT_EQ(QDir(saida.path() + QLatin1Char('/') + t.pacote.pasta)
                          .entryList({QStringLiteral(".EM_GERACAO_*")}, QDir::Files | QDir::Hidden),
                      QStringList())
                << t.nome.toStdString();
    };

    // The first holds May's monthly package up to its end.
    ASSERT_TRUE(roda(am));
    confereRecusada(am, 5, QStringLiteral("O mês 05") + aguarde);
    // Its own next run is a new run of the period: the earlier one is over.
    ASSERT_TRUE(roda(am));
    confereRecusada(am, 5, QStringLiteral("O mês 05") + aguarde);
    {
        SCOPED_TRACE("outro mês, outro tipo");
        EXPECT_TRUE(rodaOutro(am, 6));
        EXPECT_TRUE(rodaOutro(GetParam().tSemTrava, 5));
    }
    TPosExecucao(*m, am, QStringLiteral("1")).Executar();
    EXPECT_TRUE(rodaOutro(am, 5));
    semReserva();

    // A type whose package names no month names the type.
    const bool semMesExecutou = roda(semMes);
    if (semMesExecutou) {
        confereRecusada(semMes, 5, QStringLiteral("O tipo ") + perfil.tipos[size_t(semMes)].nome + aguarde);
        // A cancel: the run ends without its package.
        m->Fechar = true;
        TPosExecucao(*m, semMes, QStringLiteral("1")).Executar();
        m->Fechar = false;
        EXPECT_TRUE(rodaOutro(semMes, 5));
    } else {
        for (const auto& c : dialogos.Calls())
            ADD_FAILURE() << "sem execução do tipo sem mês: " << c.text.toStdString();
    }

    // A run that fails lets go as it fails.
    g.comboTIPO.selecionar(am);
    g.checkTXT = {};
    g.checkTXT.adicionar(perfil.tipos[size_t(am)].itens.value(0), true);
    EXPECT_THROW(m->Executar_Confirmar({1, true, QStringLiteral("PRODUCAO"), QString(), 0},
                                       [](const TEscritorAno&) -> bool { throw Exception(QStringLiteral("falha")); }),
                 Exception);
    EXPECT_TRUE(rodaOutro(am, 5));
    // And a run discarded by the window's failure path: held until that
    // path has done with it too, then let go.
    ASSERT_TRUE(roda(am));
    m->Descartar_Arquivos_Execucao();
    confereRecusada(am, 5, QStringLiteral("O mês 05") + aguarde);
    m->Liberar_Geracao();
    EXPECT_TRUE(rodaOutro(am, 5));
    semReserva();
}

// A folder on a share that takes no locks: the hold keeps no other
// workstation out. The run goes on, and the user is told so first.
TEST_P(Validacao, AFolderWithoutLocksIsSaidToKeepNoWorkstationApart)
{
    const int am = GetParam().tMovimento;
    const SemTravasDeArquivo semTravas;
    const bool executou = roda(am);
    const auto c = dialogos.Calls();
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c[0].type, mtWarning);
    EXPECT_EQ(c[0].text,
              QStringLiteral("A pasta ")
                  + QDir::toNativeSeparators(QDir::cleanPath(saida.path() + QLatin1Char('/')
                                                             + m->perfil().tipos[size_t(am)].pacote.pasta))
                  + QStringLiteral(" não aceita travas de arquivo: outra estação que gerar este período ao mesmo tempo "
                                   "não será impedida, e uma geração pode misturar ou apagar os arquivos da outra. "
                                   "Gere este período em uma estação de cada vez."));
    confereExecucao(executou);
    m->Liberar_Geracao();
}

} // namespace CasosValidacao_
