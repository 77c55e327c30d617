// The print log of documents: this system's rows, newest first, and the
// search by description, user and period.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "log/ui/TfrmLogImp.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include "platform/base/Exception.h"

#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

namespace LogErrosImpressaoTest_ {

class LogErrosImpressao : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_inst = std::make_unique<TestInstalacao>(QStringLiteral("2026"), true);
        const char* const linhas[][6] = {
            {"KWIM8", "FrmBoletim", "ANA", "Boletim de caixa de março", "P-001", "2026-03-10"},
            {"KWIM8", "FrmBoletim", "JOÃO", "Boletim de caixa de abril", "P-002", "2026-04-10"},
            {"KWIM8", "FrmOutra", "ANA", "Relação de empenhos", "P-003", "2026-04-15"},
            {"KWIM8", "FrmBoletim", "ANA", "Nota d'água", "P-004", "2026-05-02"},
            {"OUTRO", "FrmBoletim", "ANA", "De outro sistema", "P-005", "2026-04-10"},
        };
        for (const auto& l : linhas)
            DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO LOGIMPRESSAO (SISTEMA, ORIGEM, USUARIO, DESCRICAO, "
                                               "PROTOCOLO, DATA, IDCERT) VALUES (:S, :O, :U, :D, :P, :DT, 'CERT')"),
                                {Variant(l[0]), Variant(l[1]), Variant(QString::fromUtf8(l[2])),
                                 Variant(QString::fromUtf8(l[3])), Variant(l[4]),
                                 Variant(QDate::fromString(QString::fromLatin1(l[5]), Qt::ISODate))});
    }

    void liga(const char* valor)
    {
        DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO CONFIG_KWIM (MODULO, PARAMETRO, VALOR) "
                                           "VALUES ('CONTAS', 'UTILIZA_LOG_IMP', :V)"),
                            {Variant(valor)});
    }

    QStringList protocolos(TfrmLogImp& f)
    {
        QStringList out;
        for (f.qrLog.First(); !f.qrLog.Eof(); f.qrLog.Next())
            out << f.qrLog.FieldByName(QStringLiteral("PROTOCOLO")).AsString();
        return out;
    }

    std::unique_ptr<TestInstalacao> m_inst;
};

TEST_F(LogErrosImpressao, SwitchedOffClosesAtOnce)
{
    for (const char* valor : {"N", ""}) {
        SCOPED_TRACE(valor);
        if (*valor)
            liga(valor);
        ScriptedDialogService dialogs;
        DialogServiceScope scope(dialogs);
        TfrmLogImp f;
        EXPECT_EQ(f.exec(), QDialog::Rejected);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].text, "O log de impressão esta desativado nas Configurações Gerais!");
        EXPECT_EQ(dialogs.Calls()[0].type, mtCustom);
        EXPECT_FALSE(f.qrLog.Active());
    }
}

TEST_F(LogErrosImpressao, ListsThisSystemNewestFirstAndSearches)
{
    liga("S");
    struct Caso {
        const char* nome;
        const char* origem;
        const char* descricao;
        const char* usuario;
        const char* de;
        const char* ate;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {"todas as origens", "", "", "", "", "", {"P-004", "P-003", "P-002", "P-001"}},
        {"a origem da janela", " FrmBoletim ", "", "", "", "", {"P-004", "P-002", "P-001"}},
        {"descrição em parte", "", "caixa", "", "", "", {"P-002", "P-001"}},
        {"aspas no texto", "", "d'água", "", "", "", {"P-004"}},
        {"usuário", "", "", "JOÃO", "", "", {"P-002"}},
        {"período", "", "", "", "01/04/2026", "30/04/2026", {"P-003", "P-002"}},
        {"só o início: esse dia", "", "", "", "10/04/2026", "", {"P-002"}},
        {"só o fim: sem data", "", "", "", "", "10/03/2026", {"P-004", "P-003", "P-002", "P-001"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TfrmLogImp f;
        f._Origem = QString::fromLatin1(c.origem);
        ASSERT_TRUE(f.FormShow());
        if (!*c.descricao && !*c.usuario && !*c.de && !*c.ate) {
            EXPECT_EQ(protocolos(f), c.esperado);
            continue;
        }
        f.edtDescricao->setText(QString::fromUtf8(c.descricao));
        f.edtUsuario->setText(QString::fromUtf8(c.usuario));
        f.edtDe->setText(QString::fromLatin1(c.de));
        f.edtAte->setText(QString::fromLatin1(c.ate));
        f.Localizar();
        EXPECT_EQ(protocolos(f), c.esperado);
    }
}

TEST_F(LogErrosImpressao, GridShowsTheColumnsOfTheLog)
{
    liga("S");
    TfrmLogImp f;
    ASSERT_TRUE(f.FormShow());
    QStringList titulos;
    for (int i = 0; i < f.grid->model()->columnCount(); ++i)
        titulos << f.grid->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({QStringLiteral("Usuário"), QStringLiteral("Descrição"), QStringLiteral("Protocolo"),
                                    QStringLiteral("Data"), QStringLiteral("Certificado Digital")}));
    EXPECT_EQ(f.windowTitle(), "Log de impressão de documentos");
}

TEST_F(LogErrosImpressao, ImpossibleDateIsAnError)
{
    liga("S");
    TfrmLogImp f;
    ASSERT_TRUE(f.FormShow());
    f.edtDe->setText(QStringLiteral("31/02/2026"));
    EXPECT_THROW(f.Localizar(), Exception);
}

} // namespace LogErrosImpressaoTest_
