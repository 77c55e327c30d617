#include "registrations/ui/Tfrm_fornecedor.h"

#include "DigitaGrade.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ini/TIniFile.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmFornecedor.h"
#include "registrations/tests/ServidorVesko.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace Tfrm_fornecedorTest_ {

using namespace DigitaGrade_;

// A year's database with its client row and three persons, and DM on it.
class Instalacao {
public:
    explicit Instalacao(int exercicio) : m_inst(QString::number(exercicio), false)
    {
        const QString ano = QString::number(exercicio);
        m_inst.Executa(ano, {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')")
                                 .arg(ano),
                             QStringLiteral("INSERT INTO DESFOR (CODIF, DB, PK_DESFOR, CODTIP, INSMF, NOME, DTCAD, "
                                            "AUDESP_NUMERO) VALUES (0, -1, 100, '02', '000.000.000-00', 'AAA CODIGO ZERO', "
                                            "'2025-01-02', '00000000000')"),
                             QStringLiteral("INSERT INTO DESFOR (CODIF, DB, PK_DESFOR, CODTIP, INSMF, NOME, DTCAD, "
                                            "AUDESP_NUMERO) VALUES (12, -1, 112, '02', '111.444.777-35', 'JOANA D''ARC', "
                                            "'2025-01-02', '11144477735')"),
                             QStringLiteral("INSERT INTO DESFOR (CODIF, DB, PK_DESFOR, CODTIP, INSMF, NOME, DTCAD, "
                                            "AUDESP_NUMERO) VALUES (7, -1, 107, '01', '98.345.678/0001-90', 'ALFA LTDA', "
                                            "'2025-01-02', '98345678000190')")});
        m_inst.CriaDM();
    }

    TestInstalacao& inst() { return m_inst; }
    static Variant valor(const QString& sql) { return DM->Conexao.ExecSQLScalar(sql); }

private:
    TestInstalacao m_inst;
};

QStringList coluna(const QAbstractItemModel* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, c).data().toString();
    return r;
}

QStringList titulos(const QAbstractItemModel* m)
{
    QStringList r;
    for (int c = 0; c < m->columnCount(); ++c)
        r << m->headerData(c, Qt::Horizontal).toString();
    return r;
}

// Records, with each message, what the sequence buttons read at that moment.
class DialogosComBotoes : public ScriptedDialogService {
public:
    Tfrm_fornecedor* janela = nullptr;
    QStringList legendas;

    int ShowMessageDlg(const MessageDlgRequest& request) override
    {
        if (janela)
            legendas << janela->btnGerarSequencia->text() + QStringLiteral(" / ")
                            + (janela->btnGerarSequencia->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
        return ScriptedDialogService::ShowMessageDlg(request);
    }
};

struct JanelaFornecedor : ::testing::Test {
    DialogosComBotoes dialogos;
    DialogServiceScope escopo{dialogos};

    static void mostra(Tfrm_fornecedor& j)
    {
        j.show();
        QApplication::setActiveWindow(&j);
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

// The tests live in the namespace too: the unity build joins test files.

TEST_F(JanelaFornecedor, TheSequenceTabOnlyFrom2025AndThePersonsByName)
{
    const std::pair<int, bool> casos[] = {{2024, false}, {2025, true}, {2026, true}};
    for (const auto& [exercicio, remessa] : casos) {
        SCOPED_TRACE(exercicio);
        Instalacao inst(exercicio);
        Tfrm_fornecedor j;
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Fornecedores"));
        mostra(j);
        ASSERT_NE(j.dm(), nullptr);
        EXPECT_EQ(j.RemessaVisivel(), remessa);
        EXPECT_EQ(j.PageControl1->currentWidget(), j.tsFornecedores);
        TGradeCadastro& g = *j.grdFornecedores;
        EXPECT_EQ(titulos(g.model()), (QStringList{"Código", "Nome", "Tipo", "CPF/CNPJ", "Dt Inclusão", "Dt Alteração",
                                                   "Data de Envio TCE"}));
        // Code 0 is never listed.
        EXPECT_EQ(coluna(g.model(), 1), (QStringList{"ALFA LTDA", "JOANA D'ARC"}));
        for (int c = 0; c < g.model()->columnCount(); ++c)
            EXPECT_EQ(bool(g.model()->index(0, c).flags() & Qt::ItemIsEditable), c == 6) << c;
        EXPECT_EQ(titulos(j.grdRemessa->model()), (QStringList{"Mês", "Cadastro", "Alteração", "Envio TCE", "Cod. ",
                                                               "Nome", "CPF / CNPJ", "Sequência",
                                                               "Informação Complementar (Controle Interno)"}));
        EXPECT_TRUE(dialogos.Calls().empty()) << textos().join(QLatin1Char('|')).toStdString();
        j.close();
        EXPECT_EQ(j.dm(), nullptr);
    }
}

TEST_F(JanelaFornecedor, TheSearchEditsAndTheSavedDateOfSending)
{
    Instalacao inst(2025);
    Tfrm_fornecedor j;
    mostra(j);
    TGradeCadastro& g = *j.grdFornecedores;
    // Code and document take digits only; Enter in any of the three searches.
    j.edtCodigo->setFocus();
    teclas(j.edtCodigo, QStringLiteral("1a2"));
    EXPECT_EQ(j.edtCodigo->text(), QStringLiteral("12"));
    tecla(j.edtCodigo, Qt::Key_Return);
    EXPECT_EQ(coluna(g.model(), 1), QStringList{"JOANA D'ARC"});
    j.edtCodigo->clear();
    teclas(j.edtDocumento, QStringLiteral("98.3"));
    EXPECT_EQ(j.edtDocumento->text(), QStringLiteral("983"));
    tecla(j.edtDocumento, Qt::Key_Enter);
    EXPECT_EQ(coluna(g.model(), 1), QStringList{"ALFA LTDA"});
    j.edtDocumento->clear();
    j.edtNome->setText(QStringLiteral("d'a"));
    tecla(j.edtNome, Qt::Key_Return);
    EXPECT_EQ(coluna(g.model(), 1), QStringList{"JOANA D'ARC"});

    digita(g, 0, 6, QStringLiteral("15/03/2025"));
    j.BtnOk->click();
    EXPECT_EQ(Instalacao::valor(QStringLiteral("SELECT DTENVIO_TCE FROM DESFOR WHERE CODIF = 12")).toDate(),
              QDate(2025, 3, 15));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Alteração Salva Com Sucesso!")});

    // "&Cancelar" drops what was not written, with the window.
    digita(g, 0, 6, QStringLiteral("20/04/2025"));
    j.BtnCancelar->click();
    EXPECT_EQ(j.dm(), nullptr);
    EXPECT_EQ(Instalacao::valor(QStringLiteral("SELECT DTENVIO_TCE FROM DESFOR WHERE CODIF = 12")).toDate(),
              QDate(2025, 3, 15));
}

TEST_F(JanelaFornecedor, EscapeClosesWithoutWriting)
{
    Instalacao inst(2025);
    Tfrm_fornecedor j;
    mostra(j);
    digita(*j.grdFornecedores, 1, 6, QStringLiteral("01/02/2025"));
    tecla(&j, Qt::Key_Escape);
    EXPECT_EQ(j.dm(), nullptr);
    EXPECT_TRUE(Instalacao::valor(QStringLiteral("SELECT DTENVIO_TCE FROM DESFOR WHERE CODIF = 12")).isNull());
}

TEST_F(JanelaFornecedor, TheListingFiltersAndTheCorrectionSaved)
{
    Instalacao inst(2025);
    Tfrm_fornecedor j;
    mostra(j);
    j.PageControl1->setCurrentWidget(j.tsRemessa);
    // Without the personnel settings the button only generates.
    j.btnGerarSequencia->click();
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(j.btnGerarSequencia->text(), QStringLiteral("Gerar Próxima Sequência"));
    EXPECT_TRUE(j.btnGerarSequencia->isEnabled());
    TGradeCadastro& g = *j.grdRemessa;
    // Every person of a national type enters, code 0 too (only the persons' list leaves it out).
    QStringList nomes = coluna(g.model(), 5);
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"AAA CODIGO ZERO", "ALFA LTDA", "JOANA D'ARC"}));
    EXPECT_EQ(coluna(g.model(), 7), (QStringList{"1", "1", "1"}));

    // Enter in the month combo or an edit lists with the filters.
    const int mesAtual = int(Instalacao::valor(QStringLiteral("SELECT EXTRACT(MONTH FROM CURRENT_DATE) FROM RDB$DATABASE"))
                             .toInt64());
    j.cmbMes->setCurrentIndex(mesAtual == 1 ? 1 : 0);
    tecla(j.cmbMes, Qt::Key_Return);
    EXPECT_EQ(g.model()->rowCount(), 0);
    EXPECT_EQ(j.btnVisualizar->text(), QStringLiteral("Visualizar"));
    EXPECT_TRUE(j.btnVisualizar->isEnabled());
    j.cmbMes->setCurrentIndex(mesAtual - 1);
    j.edtNomeRem->setText(QStringLiteral("  joana  "));
    tecla(j.edtNomeRem, Qt::Key_Return);
    EXPECT_EQ(coluna(g.model(), 4), QStringList{"12"});
    EXPECT_EQ(coluna(g.model(), 6), QStringList{"11144477735"});

    // Only the sequence number and the note are typed in.
    for (int c = 0; c < g.model()->columnCount(); ++c)
        EXPECT_EQ(bool(g.model()->index(0, c).flags() & Qt::ItemIsEditable), c >= 7) << c;
    digita(g, 0, 8, QStringLiteral("conferido"));
    j.BtnOkRemessa->click();
    EXPECT_EQ(Instalacao::valor(QStringLiteral("SELECT OBS FROM GAVRO_CADBASREMESSA WHERE CODIF = 12")).toString(),
              QStringLiteral("conferido"));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Alteração Salva Com Sucesso!")});
}

class JanelaFornecedorVesko : public JanelaFornecedor {
protected:
    void SetUp() override
    {
        if (const QString motivo = ServidorVesko::Impedimento(); !motivo.isEmpty())
            GTEST_SKIP() << motivo.toStdString();
        m_vesko = std::make_unique<ServidorVesko>();
    }
    // The integration rows of entity 1 for the test's server, and the account.
    void integra(const QString& senha) const
    {
        DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (1, -1, 'PREFEITURA')"));
        const std::pair<const char*, QString> chaves[] = {{"TIPO_CONEXAO", QStringLiteral("firebird")},
                                                          {"SO_Servidor", QStringLiteral("LINUX")},
                                                          {"Servidor", QStringLiteral("127.0.0.1")},
                                                          {"PORTACON", QString::number(m_vesko->Porta())},
                                                          {"Caminho_Base_Dados", m_vesko->Pasta()}};
        for (const auto& [campo, valor] : chaves)
            DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA, DB) "
                                               "VALUES ('VESKO', :C, :V, 1, -1)"),
                                {Variant(QString::fromLatin1(campo)), Variant(valor)});
        TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
        ini.WriteString(QStringLiteral("VESKO"), QStringLiteral("Usuario"), ServidorVesko::Usuario);
        ini.WriteString(QStringLiteral("VESKO"), QStringLiteral("Senha"), senha);
    }
    std::unique_ptr<ServidorVesko> m_vesko;
};

TEST_F(JanelaFornecedorVesko, TheNextSequenceTakesThePublicServantsImportedJustBefore)
{
    Instalacao inst(2025);
    integra(ServidorVesko::Senha);
    // One worker is already person 12 (same CPF, formatted); the other is new.
    m_vesko->Insere({{QStringLiteral("11144477735"), QStringLiteral("JOANA NO RH"), Variant(QDate(2019, 4, 1))},
                     {QStringLiteral("52998224725"), QStringLiteral("CARLOS SERVIDOR"), Variant(QDate(2022, 8, 1))}});

    Tfrm_fornecedor j;
    mostra(j);
    dialogos.janela = &j;
    j.PageControl1->setCurrentWidget(j.tsRemessa);
    j.btnGerarSequencia->click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Importado os Servidores do banco do VESKO!")});
    EXPECT_EQ(dialogos.legendas, QStringList{QStringLiteral("Aguarde importando do VESKO.... / off")});
    EXPECT_EQ(j.btnGerarSequencia->text(), QStringLiteral("Gerar Próxima Sequência"));
    EXPECT_TRUE(j.btnGerarSequencia->isEnabled());

    EXPECT_EQ(Instalacao::valor(QStringLiteral("SELECT COUNT(*) FROM DESFOR WHERE INSMF = '111.444.777-35'")).toInt64(), 1);
    EXPECT_EQ(Instalacao::valor(QStringLiteral("SELECT CODIF FROM DESFOR WHERE INSMF = '529.982.247-25'")).toInt64(), 13);
    // The new person is in the sequence the same click generated, listed first of its number.
    TGradeCadastro& g = *j.grdRemessa;
    EXPECT_EQ(g.model()->rowCount(), 4);
    EXPECT_TRUE(coluna(g.model(), 5).contains(QStringLiteral("CARLOS SERVIDOR")));
    EXPECT_EQ(Instalacao::valor(QStringLiteral("SELECT SEQUENCIA FROM GAVRO_CADBASREMESSA WHERE CODIF = 13")).toInt64(), 1);
}

TEST_F(JanelaFornecedorVesko, AFailedConnectionIsToldAndTheSequenceIsGeneratedAnyway)
{
    Instalacao inst(2025);
    integra(QStringLiteral("zzq"));
    m_vesko->Insere({{QStringLiteral("52998224725"), QStringLiteral("CARLOS SERVIDOR"), Variant(QDate(2022, 8, 1))}});
    Tfrm_fornecedor j;
    mostra(j);
    j.PageControl1->setCurrentWidget(j.tsRemessa);
    j.btnGerarSequencia->click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Não foi possível conectar no banco do VESKO!")});
    EXPECT_EQ(Instalacao::valor(QStringLiteral("SELECT COUNT(*) FROM DESFOR")).toInt64(), 3);
    EXPECT_EQ(j.grdRemessa->model()->rowCount(), 3);
    EXPECT_EQ(j.btnGerarSequencia->text(), QStringLiteral("Gerar Próxima Sequência"));
    EXPECT_TRUE(j.btnGerarSequencia->isEnabled());
}

} // namespace Tfrm_fornecedorTest_
