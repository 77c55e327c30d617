#include "core/ui/TForm.h"
#include "platform/testkit/Scopes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

// At file scope: a window's page view is named after its class, namespace and all.
class TFrmExemplo : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

class TFrmAguarde : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

namespace TFormTest_ {

// Collects the page views for the length of a test.
class Vistas {
public:
    Vistas()
        : m_anterior(TForm::DefinePaginaVista(
              [this](const QString& pagina, const QString& titulo) { lista << pagina + "|" + titulo; }))
    {
    }
    ~Vistas() { TForm::DefinePaginaVista(m_anterior); }
    QStringList lista;

private:
    TForm::TPaginaVista m_anterior;
};

QLineEdit* edit(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}


TEST(TForm, EveryShowOfAReportedWindowIsOnePageView)
{
    Vistas vistas;
    TFrmExemplo janela;
    janela.show();
    janela.hide();
    janela.show();
    TFrmAguarde aguarde;
    aguarde.show();
    TForm simples;
    simples.show();
    EXPECT_EQ(vistas.lista, (QStringList{"TFrmExemplo|TFrmExemplo", "TFrmExemplo|TFrmExemplo"}));
    EXPECT_EQ(TForm::ClassesExcluidas().size(), 23);
}

TEST(TForm, WithoutAReceiverNothingIsSent)
{
    const auto anterior = TForm::DefinePaginaVista({});
    const ScopeExit volta([&] { TForm::DefinePaginaVista(anterior); });
    TFrmExemplo janela;
    janela.show();
    QCoreApplication::processEvents();
    // Nothing was kept back for a receiver that comes later: it sees only what follows.
    Vistas vistas;
    QCoreApplication::processEvents();
    EXPECT_TRUE(vistas.lista.isEmpty()) << vistas.lista.join(QLatin1Char(',')).toStdString();
    janela.hide();
    janela.show();
    EXPECT_EQ(vistas.lista, (QStringList{"TFrmExemplo|TFrmExemplo"}));
}

TEST(TForm, TheFirstApplicationCodeEditGetsFourCharacters)
{
    struct Caso {
        const char* nome;
        std::vector<const char*> edits;
        const char* com4; // the edit that ends with 4; empty: none
    };
    const std::vector<Caso> casos = {
        {"o primeiro da lista", {"EDTVINCODIGO", "EDITVINCCOD"}, "EDITVINCCOD"},
        {"EDTVC sem EDITVINCCOD", {"EDVINCOD", "EDTVC"}, "EDTVC"},
        {"só o último", {"EDTVINCODIGO"}, "EDTVINCODIGO"},
        {"nenhum", {"EDIT1"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFrmExemplo janela;
        std::vector<QLineEdit*> edits;
        for (const char* n : c.edits)
            edits.push_back(edit(&janela, n));
        janela.show();
        for (QLineEdit* e : edits)
            EXPECT_EQ(e->maxLength(), e->objectName() == QLatin1String(c.com4) ? 4 : 32767)
                << e->objectName().toStdString();
    }
}

TEST(TForm, AComponentWithoutMaxLengthStopsTheSearch)
{
    TFrmExemplo janela;
    auto* rotulo = new QLabel(&janela);
    rotulo->setObjectName("EDITVINCCOD");
    QLineEdit* depois = edit(&janela, "EDTVC");
    janela.show();
    EXPECT_EQ(depois->maxLength(), 32767);
}

} // namespace TFormTest_

#include "TFormTest.moc"
