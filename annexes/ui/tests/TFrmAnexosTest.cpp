#include "annexes/ui/TFrmAnexos.h"

#include "annexes/IModuloAnexosAno.h"
#include "annexes/TModulosAnexosAno.h"
#include "annexes/TdmAnexos.h"
#include "annexes/ui/RegistraJanelaAnexos.h"
#include "core/ui/TJanelasModulo.h"
#include "controls/ui/TEvDateEdit.h"
#include "controls/ui/TEvNumEdit.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/ui/TfrmAguardeVista.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFDScript.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <clocale>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Reads what the window handed to the module of the exercises before 2021.
class TFrmAnexosTeste {
public:
    static TdmAnexos* anexos(TFrmAnexos& j) { return j._dmAnexos.get(); }
    static IModuloAnexosAno* moduloAno(TFrmAnexos& j) { return j._dmAnexosAno.get(); }
};

namespace TFrmAnexosTest_ {

QString u(const char* s) { return QString::fromUtf8(s); }

// What a year's module received at one call.
struct TChamada {
    QString anexo;
    bool imprime = false;
    bool aguardeVisivel = false;
    QDate dataIni, dataFim;
    bool opcaoDespLiq = false;
    Decimal devolucao, imposto, fundeb, rppago;
    QString crechelei, prelei, fundamentallei;
    Decimal crechepiso, prepiso, fundamentalpiso;
    bool rp8 = false;
    Decimal imp, comp, aux;
};

struct TRegistro {
    std::vector<TChamada> chamadas;
    bool falhaBanco = false;
};

// A recording module of a year.
class TModuloGravador : public IModuloAnexosAno {
public:
    explicit TModuloGravador(TRegistro& r) : m_r(r) {}
    void imprimir(const QString& anexo, bool imprime) override
    {
        TChamada c{anexo, imprime, frmAguardeVista != nullptr && frmAguardeVista->isVisible(),
                   dataIni, dataFim, opcaoDespLiq, devolucaoRecursosFUNDEB, ANIII_QIIimposto, ANIII_QIIfundeb,
                   ANV_Q2rppago, crechelei, prelei, fundamentallei, crechepiso, prepiso, fundamentalpiso,
                   ANIII_QII_RP8, RPSFPGImp, RPSFPGComp, RPSFPGAux};
        m_r.chamadas.push_back(c);
        if (m_r.falhaBanco)
            throw EFDDBEngineException(QStringLiteral("connection lost to database"), {335544741}, -902,
                                       QStringLiteral("08006"));
    }

private:
    TRegistro& m_r;
};

const int kUsuario = 7;

// The settings the window writes, in the order it must write them.
const std::vector<std::pair<const char*, const char*>> kOrdemChaves = {
    {"ANEXO3", "VALOR_J"},       {"ANEXO3", "FUNDEB"},         {"ANEXO5", "VALOR_J"},
    {"ANEXO8", "DEVOL_FUNDEB"},  {"GESTOR_FUNDEB", "NOME"},    {"GESTOR_FUNDEB", "CPF"},
    {"GESTOR_FUNDEB", "CARGO"},  {"GESTOR_FUNDEB", "ENDERECO"}, {"GESTOR_FUNDEB", "TEL"},
    {"ANEXO3Q2", "RP8"},         {"ANEXO3Q2", "IMP"},          {"ANEXO3Q2", "COMP"},
    {"ANEXO3Q2", "AUX"},         {"ANEXO3Q5", "CRECHEPISO"},   {"ANEXO3Q5", "CRECHELEI"},
    {"ANEXO3Q5", "PREPISO"},     {"ANEXO3Q5", "PRELEI"},       {"ANEXO3Q5", "FUNDAMENTALPISO"},
    {"ANEXO3Q5", "FUNDAMENTALLEI"},
};

// One exercise's database with its client row and the logged user 7.
class Base {
public:
    explicit Base(const QString& ano, const QStringList& extra = {}) : inst(ano, false)
    {
        QStringList cmds = {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, CLNT1) VALUES (1, -1, '%1', "
                                           "'PREFEITURA MUNICIPAL DE TESTE')")
                                .arg(ano)};
        inst.Executa(ano, cmds + extra);
        inst.CriaDM();
        TDM::TSessao s;
        s.Login = QStringLiteral("CONTADOR");
        s.NumeroUsuario = QString::number(kUsuario);
        DM->setSessao(s);
    }

    void gravaIni(int usuario, const char* secao, const char* chave, const QString& valor)
    {
        inst.Executa(inst.Ano(),
                     QStringLiteral("INSERT INTO TAB_INIDB (CODIGO_USER, ARQUIVO, SECAO, CHAVE, VALOR) "
                                    "VALUES (:U, 'GAVROPARAM.ini', :S, :C, :V)"),
                     {usuario, QString::fromLatin1(secao), QString::fromLatin1(chave), valor});
    }

    // The user's stored value; "(nada)" without a row.
    QString valorIni(int usuario, const char* secao, const char* chave)
    {
        TFDQuery q(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT VALOR FROM TAB_INIDB WHERE CODIGO_USER = :U AND ARQUIVO = 'GAVROPARAM.ini' "
                                "AND SECAO = :S AND CHAVE = :C"));
        q.ParamByName(QStringLiteral("U")).setAsInteger(usuario);
        q.ParamByName(QStringLiteral("S")).setAsString(QString::fromLatin1(secao));
        q.ParamByName(QStringLiteral("C")).setAsString(QString::fromLatin1(chave));
        q.Open();
        return q.Eof() ? QStringLiteral("(nada)") : q.FieldByName(QStringLiteral("VALOR")).AsString();
    }

    TestInstalacao inst;
};

// The window of one exercise, shown offscreen, with a recording module
// registered for the year when asked.
class JanelaAnexos : public ::testing::Test {
protected:
    void abre(const QString& ano, bool comModulo = true, const QStringList& extra = {})
    {
        prepara(ano, comModulo, extra);
        mostra();
    }
    void prepara(const QString& ano, bool comModulo = true, const QStringList& extra = {})
    {
        m_ano = ano.toInt();
        base = std::make_unique<Base>(ano, extra);
        if (comModulo)
            TModulosAnexosAno::Registra(m_ano, [this] { return std::make_unique<TModuloGravador>(registro); });
    }
    void mostra()
    {
        janela = std::make_unique<TFrmAnexos>();
        janela->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        if (janela)
            janela->close();
        janela.reset();
        TModulosAnexosAno::Remove(m_ano);
        base.reset();
    }

    void clicaLinha(int indice)
    {
        janela->ListView1->setCurrentItem(janela->ListView1->topLevelItem(indice));
        janela->ListView1Click();
    }

    static bool aguardeAberta()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TfrmAguardeVista*>(w))
                return true;
        return frmAguardeVista != nullptr;
    }

    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TRegistro registro;
    std::unique_ptr<Base> base;
    std::unique_ptr<TFrmAnexos> janela;
    int m_ano = 0;
};

// What the window shows in each exercise.
TEST_F(JanelaAnexos, EachExerciseShowsItsPanelsLabelsAndList)
{
    struct Caso {
        const char* ano;
        int linhas;
        bool despLiquidada, revogados, painel8, painel9;
        const char* label5;
        const char* dica;
    } casos[] = {
        {"2019", 7, true, false, false, true,
         "Restos a Pagar de Exerc. Ant. sem disponibilidade de caixa pagos no exercício atual (Consulta 932.736) (J)",
         "Valor (J) presente nos anexos III e V"},
        {"2020", 7, true, false, false, true,
         "9 - Restos a Pagar de Exerc. Ant. sem disponibilidade financeira pagos no exercício atual (Consulta 932.736)",
         "Valor (H) presente nos anexos III e V"},
        {"2022", 7, true, false, false, true, nullptr, "Valor (H) presente nos anexos III e V"},
        {"2023", 7, true, false, false, false, nullptr, "Valor (H) presente nos anexos III e V"},
        {"2024", 7, true, false, true, false, nullptr, "Valor (H) presente nos anexos III e V"},
        {"2025", 0, false, true, true, false, nullptr, "Valor (H) presente nos anexos III e V"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        abre(QString::fromLatin1(c.ano), false);
        const QString ano = QString::fromLatin1(c.ano);
        EXPECT_EQ(janela->windowTitle(), u("Anexos Ensino/Saúde"));
        EXPECT_EQ(janela->ListView1->topLevelItemCount(), c.linhas);
        EXPECT_EQ(!janela->chkDespLiquidada->isHidden(), c.despLiquidada);
        EXPECT_EQ(!janela->LabelAnexosRevogados->isHidden(), c.revogados);
        EXPECT_EQ(!janela->pnAnIIIQII8->isHidden(), c.painel8);
        EXPECT_EQ(!janela->pnAnIIIQII9->isHidden(), c.painel9);
        if (c.label5) {
            EXPECT_EQ(janela->Label5->text(), u(c.label5));
        }
        EXPECT_EQ(janela->vlrEnsino->toolTip(), u(c.dica));
        EXPECT_EQ(janela->vlrSaude->toolTip(), u(c.dica));
        EXPECT_EQ(janela->dtDe->DateText(), QStringLiteral("01/01/") + ano);
        EXPECT_EQ(janela->dtAte->DateText(), QStringLiteral("31/12/") + ano);
        EXPECT_EQ(janela->PageControl1->currentWidget(), janela->tabImprimir);
        EXPECT_EQ(TFrmAnexosTeste::anexos(*janela)->Mexer, ano);
        if (c.linhas) {
            EXPECT_EQ(janela->ListView1->topLevelItem(3)->text(0), QStringLiteral("ANEXO V"));
            EXPECT_EQ(janela->ListView1->topLevelItem(6)->text(1),
                      u("Fundo de Manutenção e Desenvolvimento da Educação Básica e de Valorização dos "
                        "Profissionais da Educação - FUNDEB"));
        }
        // A click on the empty list of a revoked year prints nothing and says nothing.
        if (!c.linhas) {
            EXPECT_NO_THROW(janela->ListView1Click());
            EXPECT_TRUE(dialogos.Calls().empty());
        }
        TearDown();
    }
}

// Before 2021 only the module of the older exercises exists; from 2021 the
// year's module too, when it has joined the program.
TEST_F(JanelaAnexos, TheYearsModuleIsCreatedOnlyFrom2021To2024)
{
    struct Caso {
        const char* ano;
        bool modulo;
    } casos[] = {{"2020", false}, {"2021", true}, {"2024", true}, {"2025", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        abre(QString::fromLatin1(c.ano));
        EXPECT_NE(TFrmAnexosTeste::anexos(*janela), nullptr);
        EXPECT_EQ(TFrmAnexosTeste::moduloAno(*janela) != nullptr, c.modulo);
        TearDown();
    }
}

// Each row prints its annex code through the year's module, with the wait
// window up during the call, and is marked as printed.
TEST_F(JanelaAnexos, EachRowPrintsItsAnnexThroughTheYearsModule)
{
    abre(QStringLiteral("2022"));
    const char* codigos[] = {"II", "III", "IV", "V", "VI", "VII", "VIII"};
    for (int i = 0; i < 7; ++i) {
        clicaLinha(i);
        ASSERT_EQ(registro.chamadas.size(), size_t(i + 1));
        EXPECT_EQ(registro.chamadas.back().anexo, QString::fromLatin1(codigos[i]));
        EXPECT_TRUE(registro.chamadas.back().imprime);
        EXPECT_TRUE(registro.chamadas.back().aguardeVisivel);
        EXPECT_TRUE(janela->ListView1->topLevelItem(i)->data(0, TFrmAnexos::PapelImpresso).toBool());
        EXPECT_FALSE(aguardeAberta());
    }
    // No row selected: nothing printed.
    janela->ListView1->clearSelection();
    janela->ListView1Click();
    EXPECT_EQ(registro.chamadas.size(), 7u);
}

// The fields each year's module receives (the rest keep their defaults).
TEST_F(JanelaAnexos, TheYearsModuleGetsItsExercisesFields)
{
    struct Caso {
        const char* ano;
        bool pisos;
        bool rp8;
    } casos[] = {{"2021", false, false}, {"2022", true, false}, {"2023", true, false}, {"2024", true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        const int a = QString::fromLatin1(c.ano).toInt();
        abre(QString::fromLatin1(c.ano));
        janela->dtDe->setDateText(QStringLiteral("01/03/%1").arg(a));
        janela->dtAte->setDateText(QStringLiteral("31/05/%1").arg(a));
        janela->chkDespLiquidada->setChecked(true);
        janela->vlrDevolucaoFUNDEB->setValue(1500.25);
        janela->vlrEnsino->setValue(100.5);
        janela->edtfundeb->setValue(200.75);
        janela->vlrSaude->setValue(300);
        janela->edtcrechelei->setValue(1234);
        janela->edtprelei->setValue(1235);
        janela->edtfundamentallei->setValue(1236);
        janela->edtcrechepiso->setValue(4420.55);
        janela->edtprepiso->setValue(4420.56);
        janela->edtfundamentalpiso->setValue(4420.57);
        janela->chkrp8->setChecked(true);
        janela->edtRPSFPGImp->setValue(11.11);
        janela->edtRPSFPGComp->setValue(33.33);
        janela->edtRPSFPGAux->setValue(22.22);
        clicaLinha(1);
        ASSERT_EQ(registro.chamadas.size(), 1u);
        const TChamada& r = registro.chamadas[0];
        EXPECT_EQ(r.dataIni, QDate(a, 3, 1));
        EXPECT_EQ(r.dataFim, QDate(a, 5, 31));
        EXPECT_TRUE(r.opcaoDespLiq);
        EXPECT_EQ(r.devolucao, Decimal(150025, 2));
        EXPECT_EQ(r.imposto, Decimal(1005, 1));
        EXPECT_EQ(r.fundeb, Decimal(20075, 2));
        EXPECT_EQ(r.rppago, Decimal::fromInt(300));
        EXPECT_EQ(r.crechelei, c.pisos ? QStringLiteral("1234") : QString());
        EXPECT_EQ(r.prelei, c.pisos ? QStringLiteral("1235") : QString());
        EXPECT_EQ(r.fundamentallei, c.pisos ? QStringLiteral("1236") : QString());
        EXPECT_EQ(r.crechepiso, c.pisos ? Decimal(442055, 2) : Decimal());
        EXPECT_EQ(r.prepiso, c.pisos ? Decimal(442056, 2) : Decimal());
        EXPECT_EQ(r.fundamentalpiso, c.pisos ? Decimal(442057, 2) : Decimal());
        EXPECT_EQ(r.rp8, c.rp8);
        EXPECT_EQ(r.imp, c.rp8 ? Decimal(1111, 2) : Decimal());
        EXPECT_EQ(r.comp, c.rp8 ? Decimal(3333, 2) : Decimal());
        EXPECT_EQ(r.aux, c.rp8 ? Decimal(2222, 2) : Decimal());
        registro.chamadas.clear();
        TearDown();
    }
}

// An empty period edit prints from the first or to the last day of the
// exercise and shows that date afterwards; a second click takes the inputs as
// they stand then.
TEST_F(JanelaAnexos, EmptyPeriodTakesTheExerciseAndEachClickItsInputs)
{
    abre(QStringLiteral("2022"));
    janela->dtDe->setDateText(QString());
    janela->dtAte->setDateText(QString());
    ASSERT_TRUE(janela->dtDe->DateEmpty());
    janela->vlrSaude->setValue(10);
    clicaLinha(3);
    janela->vlrSaude->setValue(20);
    clicaLinha(3);
    ASSERT_EQ(registro.chamadas.size(), 2u);
    EXPECT_EQ(registro.chamadas[0].dataIni, QDate(2022, 1, 1));
    EXPECT_EQ(registro.chamadas[0].dataFim, QDate(2022, 12, 31));
    EXPECT_EQ(janela->dtDe->DateText(), QStringLiteral("01/01/2022"));
    EXPECT_EQ(janela->dtAte->DateText(), QStringLiteral("31/12/2022"));
    EXPECT_EQ(registro.chamadas[0].rppago, Decimal::fromInt(10));
    EXPECT_EQ(registro.chamadas[1].rppago, Decimal::fromInt(20));
}

// A year whose module has not joined the program says so; nothing is marked
// and no wait window stays up.
TEST_F(JanelaAnexos, AYearWithoutItsModuleSaysItIsNotAvailable)
{
    abre(QStringLiteral("2023"), false);
    clicaLinha(0);
    const auto chamadas = dialogos.Calls();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].text, u("Funcionalidade ainda não disponível neste módulo."));
    EXPECT_FALSE(janela->ListView1->topLevelItem(0)->data(0, TFrmAnexos::PapelImpresso).toBool());
    EXPECT_FALSE(aguardeAberta());
}

// A database error inside the year's module leaves the click for the
// application's handler and takes the wait window down.
TEST_F(JanelaAnexos, ADatabaseErrorReleasesTheWaitWindow)
{
    abre(QStringLiteral("2022"));
    registro.falhaBanco = true;
    janela->ListView1->setCurrentItem(janela->ListView1->topLevelItem(2));
    EXPECT_THROW(janela->ListView1Click(), EFDDBEngineException);
    ASSERT_EQ(registro.chamadas.size(), 1u);
    EXPECT_TRUE(registro.chamadas[0].aguardeVisivel);
    EXPECT_FALSE(aguardeAberta());
    EXPECT_FALSE(janela->ListView1->topLevelItem(2)->data(0, TFrmAnexos::PapelImpresso).toBool());
}

// The same for the module of the older exercises, on a database that can no
// longer be reached; the module got the period as dates and the manager.
TEST_F(JanelaAnexos, BeforeTwentyTwentyOneTheOlderModuleGetsTheInputs)
{
    abre(QStringLiteral("2020"));
    janela->dtDe->setDateText(QStringLiteral("01/03/2020"));
    janela->dtAte->setDateText(QStringLiteral("31/05/2020"));
    janela->vlrDevolucaoFUNDEB->setValue(987.65);
    janela->chkDespLiquidada->setChecked(true);
    janela->edtNome->setText(QStringLiteral("MARIA DA SILVA"));
    janela->edtCPF->setText(QStringLiteral("12345678901"));
    janela->edtCargo->setText(QStringLiteral("SECRETARIA"));
    janela->edtEnder->setText(QStringLiteral("RUA A, 1"));
    janela->edtTel->setText(QStringLiteral("(31)3333-4444"));
    DM->Conexao.Close();
    const QString caminho = base->inst.CaminhoBase(QStringLiteral("2020"));
    ASSERT_TRUE(QFile::rename(caminho, caminho + QStringLiteral(".fora")));
    janela->ListView1->setCurrentItem(janela->ListView1->topLevelItem(3));
    EXPECT_ANY_THROW(janela->ListView1Click());
    EXPECT_FALSE(aguardeAberta());
    EXPECT_FALSE(janela->ListView1->topLevelItem(3)->data(0, TFrmAnexos::PapelImpresso).toBool());
    const TdmAnexos& dm = *TFrmAnexosTeste::anexos(*janela);
    EXPECT_EQ(dm.dataIni, QDate(2020, 3, 1));
    EXPECT_EQ(dm.dataFim, QDate(2020, 5, 31));
    EXPECT_EQ(dm.devolucaoRecursosFUNDEB, Decimal(98765, 2));
    EXPECT_TRUE(dm.opcaoDespLiq);
    EXPECT_EQ(dm.gestor.nome, QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(dm.gestor.cpf, QStringLiteral("123.456.789-01"));
    EXPECT_EQ(dm.gestor.cargo, QStringLiteral("SECRETARIA"));
    EXPECT_EQ(dm.gestor.endereco, QStringLiteral("RUA A, 1"));
    EXPECT_EQ(dm.gestor.telefone, QStringLiteral("(31)3333-4444"));
    ASSERT_TRUE(QFile::rename(caminho + QStringLiteral(".fora"), caminho));
    DM->Conexao.Open();
}

// A manager's CPF left empty is saved and printed empty, not as the mask's
// literals.
TEST_F(JanelaAnexos, AnEmptyCpfIsNoCpf)
{
    abre(QStringLiteral("2020"));
    janela->edtCPF->clear();
    ASSERT_EQ(janela->edtCPF->text(), QStringLiteral("..-"));
    DM->Conexao.Close();
    const QString caminho = base->inst.CaminhoBase(QStringLiteral("2020"));
    ASSERT_TRUE(QFile::rename(caminho, caminho + QStringLiteral(".fora")));
    janela->ListView1->setCurrentItem(janela->ListView1->topLevelItem(3));
    EXPECT_ANY_THROW(janela->ListView1Click());
    EXPECT_EQ(TFrmAnexosTeste::anexos(*janela)->gestor.cpf, QString());
    ASSERT_TRUE(QFile::rename(caminho + QStringLiteral(".fora"), caminho));
    DM->Conexao.Open();
    janela->close();
    EXPECT_EQ(base->valorIni(kUsuario, "GESTOR_FUNDEB", "CPF"), QString());
}

// The inputs come from the user's rows, else from another user's, else 0 or empty.
TEST_F(JanelaAnexos, SettingsAreTheUsersElseAnotherUsers)
{
    prepara(QStringLiteral("2024"), false);
    base->gravaIni(kUsuario, "ANEXO3", "VALOR_J", QStringLiteral("1234,56"));
    base->gravaIni(3, "ANEXO3", "VALOR_J", QStringLiteral("9,99"));
    base->gravaIni(3, "ANEXO5", "VALOR_J", QStringLiteral("77,5"));
    base->gravaIni(3, "GESTOR_FUNDEB", "NOME", QStringLiteral("JOSE DE OUTRO USUARIO"));
    base->gravaIni(kUsuario, "GESTOR_FUNDEB", "CPF", QStringLiteral("111.222.333-44"));
    base->gravaIni(kUsuario, "ANEXO8", "DEVOL_FUNDEB", QStringLiteral("não é número"));
    base->gravaIni(kUsuario, "ANEXO3Q2", "IMP", QStringLiteral("5,5"));
    base->gravaIni(kUsuario, "ANEXO3Q5", "PRELEI", QStringLiteral("321"));
    mostra();

    EXPECT_DOUBLE_EQ(janela->vlrEnsino->Value(), 1234.56);
    EXPECT_DOUBLE_EQ(janela->vlrSaude->Value(), 77.5);
    EXPECT_DOUBLE_EQ(janela->vlrDevolucaoFUNDEB->Value(), 0);
    EXPECT_DOUBLE_EQ(janela->edtfundeb->Value(), 0);
    EXPECT_EQ(janela->edtNome->text(), QStringLiteral("JOSE DE OUTRO USUARIO"));
    EXPECT_EQ(janela->edtCPF->text(), QStringLiteral("111.222.333-44"));
    EXPECT_EQ(janela->edtCargo->text(), QString());
    EXPECT_DOUBLE_EQ(janela->edtRPSFPGImp->Value(), 5.5);
    EXPECT_EQ(janela->edtprelei->text(), QStringLiteral("321"));
    EXPECT_FALSE(janela->chkrp8->isChecked());

    // After closing, the user has rows of his own.
    janela->close();
    EXPECT_EQ(base->valorIni(kUsuario, "ANEXO5", "VALOR_J"), QStringLiteral("77,5"));
    EXPECT_EQ(base->valorIni(kUsuario, "GESTOR_FUNDEB", "NOME"), QStringLiteral("JOSE DE OUTRO USUARIO"));
    EXPECT_EQ(base->valorIni(3, "ANEXO5", "VALOR_J"), QStringLiteral("77,5"));
}

// Only a stored "S" checks the typed values of items 8.1 to 8.3 and enables them.
TEST_F(JanelaAnexos, OnlyAStoredSChecksTheTypedValues)
{
    struct Caso {
        const char* valor;
        bool marcado;
    } casos[] = {{"S", true}, {"s", false}, {"N", false}, {"", false}, {"SIM", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        prepara(QStringLiteral("2024"), false);
        base->gravaIni(kUsuario, "ANEXO3Q2", "RP8", QString::fromLatin1(c.valor));
        mostra();
        EXPECT_EQ(janela->chkrp8->isChecked(), c.marcado);
        for (QWidget* e : {static_cast<QWidget*>(janela->edtRPSFPGImp), static_cast<QWidget*>(janela->edtRPSFPGComp),
                           static_cast<QWidget*>(janela->edtRPSFPGAux)})
            EXPECT_EQ(e->isEnabled(), c.marcado);
        // The check box switches the three edits.
        QTest::mouseClick(janela->chkrp8, Qt::LeftButton);
        EXPECT_EQ(janela->edtRPSFPGImp->isEnabled(), !c.marcado);
        TearDown();
    }
}

// Closing writes every input under the user, in the order of the settings
// table, with the suite's decimal comma.
TEST_F(JanelaAnexos, ClosingSavesEveryInputInOrder)
{
    abre(QStringLiteral("2023"), true,
         {QStringLiteral("CREATE TABLE ORDEM_INIDB (N INTEGER, SECAO VARCHAR(100), CHAVE VARCHAR(100))"),
          QStringLiteral("CREATE SEQUENCE SEQ_ORDEM_INIDB"),
          QStringLiteral("CREATE TRIGGER TR_ORDEM_INIDB FOR TAB_INIDB AFTER INSERT OR UPDATE AS BEGIN "
                         "INSERT INTO ORDEM_INIDB VALUES (NEXT VALUE FOR SEQ_ORDEM_INIDB, NEW.SECAO, NEW.CHAVE); END")});
    janela->vlrEnsino->setValue(1234.56);
    janela->edtfundeb->setValue(0.5);
    janela->vlrSaude->setValue(1000000);
    janela->vlrDevolucaoFUNDEB->setValue(12.34);
    janela->edtNome->setText(QStringLiteral("ANA"));
    janela->edtCPF->setText(QStringLiteral("98765432100"));
    janela->edtCargo->setText(QStringLiteral("GESTORA"));
    janela->edtEnder->setText(QStringLiteral("RUA B, 2"));
    janela->edtTel->setText(QStringLiteral("(31)9999-0000"));
    janela->chkrp8->setChecked(true);
    janela->edtRPSFPGImp->setValue(7.25);
    janela->edtcrechepiso->setValue(4420.55);
    janela->edtcrechelei->setValue(99);
    janela->close();

    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT SECAO, CHAVE FROM ORDEM_INIDB ORDER BY N"));
    q.Open();
    std::vector<std::pair<std::string, std::string>> ordem;
    for (; !q.Eof(); q.Next())
        ordem.emplace_back(q.FieldByName(QStringLiteral("SECAO")).AsString().toStdString(),
                           q.FieldByName(QStringLiteral("CHAVE")).AsString().toStdString());
    std::vector<std::pair<std::string, std::string>> esperada;
    for (const auto& [s, c] : kOrdemChaves)
        esperada.emplace_back(s, c);
    EXPECT_EQ(ordem, esperada);

    struct Caso {
        const char* secao;
        const char* chave;
        const char* valor;
    } casos[] = {
        {"ANEXO3", "VALOR_J", "1234,56"},     {"ANEXO3", "FUNDEB", "0,5"},
        {"ANEXO5", "VALOR_J", "1000000"},     {"ANEXO8", "DEVOL_FUNDEB", "12,34"},
        {"GESTOR_FUNDEB", "NOME", "ANA"},     {"GESTOR_FUNDEB", "CPF", "987.654.321-00"},
        {"GESTOR_FUNDEB", "TEL", "(31)9999-0000"}, {"ANEXO3Q2", "RP8", "S"},
        {"ANEXO3Q2", "IMP", "7,25"},          {"ANEXO3Q5", "CRECHEPISO", "4420,55"},
        {"ANEXO3Q5", "CRECHELEI", "99"},      {"ANEXO3Q5", "PREPISO", "0"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(base->valorIni(kUsuario, c.secao, c.chave), u(c.valor)) << c.secao << "/" << c.chave;
}

// Amounts are read and written with the decimal comma also on a machine
// whose locale uses the decimal point.
TEST_F(JanelaAnexos, AmountsKeepTheDecimalCommaWhateverTheLocale)
{
    const std::string anterior = std::setlocale(LC_ALL, nullptr);
    const QLocale localeAnterior;
    std::setlocale(LC_ALL, "C.UTF-8");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    prepara(QStringLiteral("2022"), false);
    base->gravaIni(kUsuario, "ANEXO3", "FUNDEB", QStringLiteral("2500,75"));
    mostra();
    const double lido = janela->edtfundeb->Value();
    janela->vlrSaude->setValue(10.5);
    janela->close();
    const QString fundeb = base->valorIni(kUsuario, "ANEXO3", "FUNDEB");
    const QString saude = base->valorIni(kUsuario, "ANEXO5", "VALOR_J");
    QLocale::setDefault(localeAnterior);
    std::setlocale(LC_ALL, anterior.c_str());
    EXPECT_DOUBLE_EQ(lido, 2500.75);
    EXPECT_EQ(fundeb, QStringLiteral("2500,75"));
    EXPECT_EQ(saude, QStringLiteral("10,5"));
}

// The telephone takes only "(", ")", "-" and digits; the manager's name,
// post and address are kept in upper case.
TEST_F(JanelaAnexos, TelephoneAndUpperCaseEdits)
{
    abre(QStringLiteral("2020"), false);
    janela->PageControl1->setCurrentWidget(janela->tabConfig);
    janela->pgct_config->setCurrentWidget(janela->tsan08);
    struct Caso {
        const char* digitado;
        const char* fica;
    } casos[] = {{"(31) 3333-4444", "(31)3333-4444"}, {"abc", ""}, {"12.3/4", "1234"}};
    for (const Caso& c : casos) {
        janela->edtTel->clear();
        janela->edtTel->setFocus();
        QTest::keyClicks(janela->edtTel, QString::fromLatin1(c.digitado));
        EXPECT_EQ(janela->edtTel->text(), QString::fromLatin1(c.fica)) << c.digitado;
    }
    // Control characters are discarded too, the backspace among them.
    QTest::keyClick(janela->edtTel, Qt::Key_Backspace);
    EXPECT_EQ(janela->edtTel->text(), QStringLiteral("1234"));
    for (QLineEdit* e : {janela->edtNome, janela->edtCargo, janela->edtEnder}) {
        e->clear();
        QTest::keyClicks(e, QStringLiteral("joao da rua"));
        EXPECT_EQ(e->text(), QStringLiteral("JOAO DA RUA")) << e->objectName().toStdString();
    }
}

// The main window opens the window by its class name.
TEST(JanelaAnexosRegistro, TheMainWindowKnowsTheWindow)
{
    Base base(QStringLiteral("2020"));
    RegistraJanelaAnexos();
    ASSERT_TRUE(TJanelasModulo::Existe(QStringLiteral("TFrmAnexos")));
    std::unique_ptr<QWidget> w(TJanelasModulo::Cria(QStringLiteral("TFrmAnexos")));
    EXPECT_NE(dynamic_cast<TFrmAnexos*>(w.get()), nullptr);
    TJanelasModulo::Remove(QStringLiteral("TFrmAnexos"));
}

// Annex VIII's revenue lines of January to May of the loaded exercise.
std::vector<std::pair<QString, Decimal>> Linhas_Anexo8_Maio(int ano)
{
    TdmAnexos anexos;
    anexos.Mexer = QString::number(ano);
    anexos.dataIni = QDate(ano, 1, 1);
    anexos.dataFim = QDate(ano, 5, 31);
    anexos.preparaAnexo8();
    std::vector<std::pair<QString, Decimal>> linhas;
    for (anexos.cdsAnexoVIII.First(); !anexos.cdsAnexoVIII.Eof(); anexos.cdsAnexoVIII.Next())
        linhas.emplace_back(anexos.cdsAnexoVIII.FieldByName(QStringLiteral("codre")).AsString(),
                            anexos.cdsAnexoVIII.FieldByName(QStringLiteral("receita")).AsBCD());
    return linhas;
}

// The demo's FUNDEB of January to May: 40.000,00 transferred, the year's
// complement line and both interest lines at nil.
std::vector<std::pair<QString, Decimal>> Transferencias_Fundeb(const char* complementacao)
{
    return {{QStringLiteral("1758.01.1.1"), Decimal(40000, 0)},
            {QString::fromLatin1(complementacao), Decimal()},
            {QStringLiteral("1321.00.1.1"), Decimal()},
            {QStringLiteral("1321.00.5.1"), Decimal()}};
}

// The demo's exercise 2020 (scripts/demo --ano 2020): its rows load on the
// structure of schema/, the window opens on it, and the period of the first
// five months holds the revenue and the paid expense the annexes read, the
// monthly package's May among them.
TEST(JanelaAnexosDemo2020, TheDemoExerciseOpensWithRevenueAndExpense)
{
    TestInstalacao inst(QStringLiteral("2020"), false);
    FixturaDemo::CarregaDoAno(inst, QStringLiteral("2020"));
    inst.CriaDM();
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    {
        TFrmAnexos janela;
        janela.show();
        EXPECT_EQ(TFrmAnexosTeste::anexos(janela)->Mexer, QStringLiteral("2020"));
        EXPECT_EQ(janela.ListView1->topLevelItemCount(), 7);
        EXPECT_FALSE(janela.pnAnIIIQII9->isHidden());
    }
    struct Caso {
        const char* sql;
        double valor;
    } casos[] = {
        // IPTU, ISS, IRRF, FPM and ICMS, the FUNDEB's fifth of the FPM and
        // of the ICMS and the fund's transfers of January to April; then the
        // monthly package's May: IPTU and ISS collected, 50,00 of the IPTU
        // reversed.
        {"SELECT SUM(MES) AS V FROM RECEITA_NIVEL(:I, :F)",
         95400.00 + 61250.35 + 14820.10 + 1812340.00 - 362468.00 + 903115.42 - 180623.08 + 40000.00 + 1250.00 + 830.40
             - 50.00},
        // The annexes' payments; then the monthly package's May: the
        // consortium's apportionment, the small expenses and the bank fee.
        {"SELECT SUM(PAGOMES) AS V FROM DESPESA_NIVEL(:I, :F)", 80000 + 290000 + 150000 + 4000 + 120 + 15.40},
    };
    for (const Caso& c : casos) {
        TFDQuery q(&DM->Conexao);
        q.setSQL(QString::fromLatin1(c.sql));
        q.ParamByName(QStringLiteral("I")).setAsDate(QDate(2020, 1, 1));
        q.ParamByName(QStringLiteral("F")).setAsDate(QDate(2020, 5, 31));
        q.Open();
        EXPECT_NEAR(q.FieldByName(QStringLiteral("V")).AsFloat(), c.valor, 0.005) << c.sql;
    }
    // Annex VIII of January to May: the fund's transfers of group 019,
    // 10.000,00 a month to April, and no other revenue of the fund.
    EXPECT_EQ(Linhas_Anexo8_Maio(2020), Transferencias_Fundeb("1718.09.1.1"));
}

// The exercises 2019 and 2018, the 2020 rows a year back: the same
// transfers in annex VIII, under each year's lines.
TEST(JanelaAnexosDemo2020, TheYearsBeforeReadTheSameFundebTransfers)
{
    struct Caso {
        const char* ano;
        const char* complementacao;
    } casos[] = {{"2019", "1718.09.1.1"}, {"2018", "1758.01.2.1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        const QString ano = QString::fromLatin1(c.ano);
        TestInstalacao inst(ano, false);
        FixturaDemo::CarregaDoAnoUmAnoAntes(inst, ano);
        inst.CriaDM();
        EXPECT_EQ(Linhas_Anexo8_Maio(ano.toInt()), Transferencias_Fundeb(c.complementacao));
    }
}

} // namespace TFrmAnexosTest_
