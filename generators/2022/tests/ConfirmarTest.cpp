// The 2022 run: the folders and packages of every type, in production and
// in the court's test environment; the year's log (muted by Para, the
// detail with a CR before the advice) and a file with errors kept whole.
#include "generators/2022/Perfil2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace Confirmar2022Test_ {

using T = TdmGera2022::TTipo;

struct Confirmar2022 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2022")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2022, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGera2022> dm;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                                 "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2022', 'MG', 7000)"),
                                  QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TRAVA) "
                                                 "VALUES (1, 'PREFEITURA', 1, '2022-12-31')")});
        inst.CriaDM();
        dm = std::make_unique<TdmGera2022>();
        dm->tela = g.tela();
        dm->iniciaForm();
        for (const TTipoGeracaoAno& tipo : Perfil2022().tipos)
            g.comboTIPO.inserirItem(tipo.nome);
        g.comboMUN.itens = MunicipiosTCE();
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO", "06 - JUNHO",
                              "07 - JULHO", "08 - AGOSTO", "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO",
                              "12 - DEZEMBRO", "13"})
            g.comboMES.inserirItem(QString::fromUtf8(m));
        g.comboLRF.inserirItem(QStringLiteral("1 - SEMESTRAL"));
        g.comboLRF.inserirItem(QStringLiteral("2 - NÃO SEMESTRAL"));
        g.edPasta.valor = saida.path();
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        dm->tipoDCASP = QStringLiteral("ISOLADO");
        dm->nroSeqRemessaMes = QStringLiteral("1");
    }
    // The type, the first municipality, May, the items of `itens` ticked (all by default).
    void escolhe(int tipo, int quantos = -1)
    {
        g.comboTIPO.selecionar(tipo);
        g.comboMUN.selecionar(0);
        g.comboMES.selecionar(4);
        g.comboLRF.selecionar(0);
        g.checkTXT = {};
        int i = 0;
        for (const QString& item : Perfil2022().tipos[size_t(tipo)].itens)
            g.checkTXT.adicionar(item, quantos < 0 || i++ < quantos);
    }
    QString mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r.join(QLatin1Char('\n'));
    }
};

// Folder and package names of every type; in the court's test environment
// the configured municipality and the first test body, and no documents'
// package.
TEST_F(Confirmar2022, FoldersAndPackagesOfTheTypes)
{
    {
        QFile f(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The court's test identities, as the installation sets them.
        f.write("[GERADOR_TESTE]\r\nCodigoMunicipio=R0043\r\nCodOrgao1=01\r\n");
    }
    struct Caso {
        int tipo;
        bool teste;
        const char* pasta;
        const char* pacote;
        const char* pacoteDocumentos;
    };
    const Caso casos[] = {
        {T::tIP, false, "INSTR_PLAN", "IP_01338_2022", ""},
        {T::tAIP, false, "INCL_PROG", "AIP_01338_2022", ""},
        {T::tAM, false, "ACOMP_MENS", "AM_01338_02_05_2022", ""},
        {T::tBALANCETE, false, "BALANCETE", "BALANCETE_01338_02_05_2022", ""},
        {T::tDCASP, false, "DEMO_CONTABEIS", "DCASP_ISOLADO_01338_02_2022", ""},
        {T::tEDITAL, false, "EDITAL", "EDITAL_01338_02_05_2022", "EDITAL_TERMO_01338_02_05_2022"},
        {T::tOBRA, false, "OBRA", "OBRA_01338_02_05_2022", "FOTO_MEDICAO_01338_02_05_2022"},
        {T::tIP, true, "INSTR_PLAN", "IP_R0043_2022", ""},
        {T::tAIP, true, "INCL_PROG", "AIP_R0043_2022", ""},
        {T::tAM, true, "ACOMP_MENS", "AM_R0043_01_05_2022", ""},
        {T::tBALANCETE, true, "BALANCETE", "BALANCETE_R0043_01_05_2022", ""},
        {T::tDCASP, true, "DEMO_CONTABEIS", "DCASP_ISOLADO_R0043_01_2022", ""},
        {T::tEDITAL, true, "EDITAL", "EDITAL_R0043_01_05_2022", ""},
        {T::tOBRA, true, "OBRA", "OBRA_R0043_01_05_2022", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pacote);
        dm->ckAmbienteTesteClick(c.teste);
        // A run without a ticked file stops: its first item.
        escolhe(c.tipo, 1);
        dialogos.Clear();
        EXPECT_TRUE(dm->confirmar(1)) << mensagens().toStdString();
        EXPECT_EQ(dm->PathCSV, saida.path() + QLatin1Char('/') + QLatin1String(c.pasta) + QLatin1Char('/'));
        EXPECT_EQ(dm->ArqZIP, QLatin1String(c.pacote));
        EXPECT_EQ(dm->ArqZipDOCS, QLatin1String(c.pacoteDocumentos));
    }
}

// Para 1 keeps the log silent; the detailed description puts a CR between
// the description and the advice.
TEST_F(Confirmar2022, LogMutedByParaAndItsDetail)
{
    escolhe(T::tAM);
    dm->Iniciar_Log_Execucao();
    dm->NomeARQ = QStringLiteral("IDE");
    dm->SeqLINHA = 1;
    dm->Para = 1;
    dm->Gravar_Log({QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"), QStringLiteral("INFORMAR."),
                    false});
    EXPECT_EQ(dm->CdsLog.RecordCount(), 0);
    EXPECT_EQ(dm->ErrosGeral, 0);
    dm->Para = 0;
    dm->Gravar_Log({QStringLiteral("CNPJ DA ENTIDADE"), QStringLiteral("NÃO ENCONTRADO"), QStringLiteral("INFORMAR."),
                    false});
    ASSERT_EQ(dm->CdsLog.RecordCount(), 1);
    dm->CdsLog.First();
    EXPECT_EQ(dm->CdsLog.FieldByName(QStringLiteral("DESCR_DETALHADA")).AsString().trimmed(),
              QStringLiteral("IDE --> CNPJ DA ENTIDADE --> NÃO ENCONTRADO\rINFORMAR."));
    EXPECT_EQ(dm->ErrosGeral, 1);
}

// A monthly run whose identification has an error: the file keeps its line;
// the run reports the error, naming the entity.
TEST_F(Confirmar2022, AFileWithErrorsIsKeptWhole)
{
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE TABEMPRESA SET NOME = 'PREFEITURA – SEDE'")});
    escolhe(T::tAM, 1);
    ASSERT_TRUE(dm->confirmar(1)) << mensagens().toStdString();
    EXPECT_EQ(dm->ErrosGeral, 1);
    EXPECT_FALSE(dm->arquivo_com_erro);
    QFile f(saida.path() + QStringLiteral("/ACOMP_MENS/IDE.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("01338;00000000000000;02;02;2022;05;03062022; ;\r\n"));
    dm->CdsLog.First();
    EXPECT_EQ(dm->CdsLog.FieldByName(QStringLiteral("RESOLVER")).AsString().trimmed(),
              QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA DADOS DA "
                             "ENTIDADE. ENTIDADE:  PREFEITURA – SEDE"));
}

// The file in the suite's code page, CP1252, whatever the machine's locale:
// the dash and the euro sign in their one byte each; an empty field a blank.
TEST_F(Confirmar2022, LinesInTheSuitesCodePage)
{
    escolhe(T::tAM);
    dm->PathCSV = saida.path() + QLatin1Char('/');
    dm->Iniciar_Log_Execucao();
    ASSERT_TRUE(dm->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    dm->Gravar_Linha(QStringLiteral("10;A – 5€;;B;"), true);
    dm->Fechar_Arquivo();
    QFile f(saida.path() + QStringLiteral("/IDE.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("10;A \x96 5\x80; ;B;\r\n"));
}

} // namespace Confirmar2022Test_

namespace Confirmar2022Test_ {

// A wait window that records what it shows and when it goes.
struct AguardeGravado : IJanelaAguarde {
    QStringList& eventos;
    explicit AguardeGravado(QStringList& e) : eventos(e) {}
    ~AguardeGravado() override { eventos << QStringLiteral("fechada"); }
    void Mostra(const QString& Titulo) override { eventos << Titulo; }
};

// Messages in the order of the wait window's events.
struct DialogosNaOrdem : ScriptedDialogService {
    QStringList& eventos;
    explicit DialogosNaOrdem(QStringList& e) : eventos(e) {}
    int ShowMessageDlg(const MessageDlgRequest& r) override
    {
        eventos << QStringLiteral("mensagem");
        return ScriptedDialogService::ShowMessageDlg(r);
    }
};

// The monthly run's cash-bulletin check stands under the wait window, which
// goes when the check ends, refused or not, before the refusal is shown; the
// trial balance has no such check.
TEST_F(Confirmar2022, TheCashBulletinCheckUnderTheWaitWindow)
{
    QStringList eventos;
    DialogosNaOrdem naOrdem(eventos);
    const DialogServiceScope escopoNaOrdem(naOrdem);
    TDM::DefineFabricaAguarde([&] { return std::make_unique<AguardeGravado>(eventos); });
    const auto volta = qScopeGuard([] { TDM::DefineFabricaAguarde({}); });
    const QStringList analisa = {QStringLiteral("Analisando Inconsistências..."), QStringLiteral("fechada")};
    struct Caso {
        int tipo;
        bool caixa;
        QStringList esperados;
    };
    const Caso casos[] = {{T::tAM, false, analisa},
                          {T::tAM, true, analisa + QStringList{QStringLiteral("mensagem")}},
                          {T::tBALANCETE, true, {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + (c.caixa ? " inconsistente" : ""));
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM ORDCAI"), QStringLiteral("DELETE FROM DESCON")});
        if (c.caixa)
            // A withdrawal of May 12 with nothing behind it.
            inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)"),
                                      QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI) "
                                                     "VALUES (1, 1, '2022-05-12', 100, 0)")});
        eventos.clear();
        escolhe(c.tipo, 1);
        const bool rodou = dm->confirmar(1);
        EXPECT_EQ(rodou, !(c.tipo == T::tAM && c.caixa));
        EXPECT_EQ(eventos, c.esperados);
        EXPECT_FALSE(DM->AguardeVisivel());
    }
}

} // namespace Confirmar2022Test_
