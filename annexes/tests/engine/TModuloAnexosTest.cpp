// The print flow every annex module from 2021 on shares, over a recording
// module: the order of the steps, one error box per run, the nested run and
// the print order of the revenue quadros.
#include "annexes/2024/TLeiautesAnexos2024.h"
#include "annexes/engine/TModuloAnexos.h"

#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>
#include <memory>

namespace TModuloAnexosTest_ {

// Drives the shared print flow with a module whose overridden steps write their names to passos,
// so that a test can compare the whole sequence. Computing annex II prints annex III from inside,
// which gives a nested run. The fixture opens a year database and DM before it builds the module,
// and collects two more records beside the steps: the dialog texts and one entry per preview. The
// tests start runs through imprimir, whose second argument asks for the preview, and then compare
// the three records.
class TModuloGravador : public TModuloAnexos {
public:
    // Each report holds just its own code as text, enough for a preview to have something to lay
    // out. The keys are upper case.
    TModuloGravador() : TModuloAnexos(leiautesAnexos2024())
    {
        for (const char* a : {"II", "III", "IV", "V", "VI", "VII", "VIII"}) {
            auto r = std::make_unique<TReport>();
            r->detail.addText(QString::fromLatin1(a), 0, 0, 20, 5);
            relatorios[QString::fromLatin1(a)] = std::move(r);
        }
    }

    // The code has to match a key exactly, case included: "iv" gives null although "IV" is there.
    // The module keeps ownership of the report.
    TReport* relatorio(const QString& anexo) override
    {
        const auto it = relatorios.find(anexo);
        return it == relatorios.end() ? nullptr : it->second.get();
    }

    QStringList passos;
    QString falhaEm;      // an annex whose computation fails
    bool falhaValidacao = false;
    std::map<QString, std::unique_ptr<TReport>> relatorios;

protected:
    void validaEntradas(const QString& anexo) override
    {
        // Recorded before the throw, so a refused run still leaves this one entry.
        passos << QStringLiteral("valida ") + anexo;
        if (falhaValidacao)
            throw Exception(QStringLiteral("entrada recusada"));
    }
    void carregaCodigosReceita() override { passos << QStringLiteral("codigos"); }
    void montaLinhas(const QString& anexo) override
    {
        passos << QStringLiteral("linhas ") + anexo;
        quadros().gravaLinha(anexo, QStringLiteral("I"),
                             {Variant(2), Variant(0), Variant("b"), Variant(0), Variant(""), Variant(1)});
        quadros().gravaLinha(anexo, QStringLiteral("I"),
                             {Variant(1), Variant(0), Variant("a"), Variant(0), Variant(""), Variant(2)});
    }
    void calculaAnexo(const QString& anexo) override
    {
        passos << QStringLiteral("calcula ") + anexo;
        // The nested run comes before the failure check, so when II is the failing annex, III has
        // already been printed inside it.
        if (anexo == QLatin1String("II"))
            imprimir(QStringLiteral("III"), false);
        if (anexo == falhaEm) {
            // Left filtered and off its first line: the frame puts it back.
            TClientDataSet* t = quadros().tabela(anexo, QStringLiteral("II"));
            if (t && t->Active()) {
                t->setFilter(QStringLiteral("LINHA = 9"));
                t->setFiltered(true);
            }
            throw Exception(QStringLiteral("falhou o anexo ") + anexo);
        }
    }
    // Annex III is not named here, so only II and IV have a quadro put in print order.
    std::vector<std::pair<QString, QString>> ordenadosNaImpressao() const override
    {
        return {{QStringLiteral("II"), QStringLiteral("I")}, {QStringLiteral("IV"), QStringLiteral("I")}};
    }
};

struct ModuloAnexos : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TReport::TPreviewHandler anterior;
    QStringList previas;
    std::unique_ptr<TModuloGravador> m;

    void SetUp() override
    {
        // The handler captures this fixture, so the earlier one is kept and TearDown puts it back.
        // A document without pages would still add an entry, an empty one.
        anterior = TReport::setPreviewHandler([this](const TReportDocument& doc, const TReportOutput&) {
            previas << (doc.pages.empty() ? QString() : QStringLiteral("página"));
        });
        inst = std::make_unique<TestInstalacao>(QStringLiteral("2024"));
        inst->Executa(inst->Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1) "
                                                   "VALUES (1, '2024', 'MG', 'PREFEITURA')")});
        inst->CriaDM();
        m = std::make_unique<TModuloGravador>();
        m->dataIni = QDate(2024, 1, 1);
        m->dataFim = QDate(2024, 12, 31);
    }
    void TearDown() override
    {
        // Torn down in the reverse of SetUp: the module goes before the installation it was
        // created over.
        m.reset();
        inst.reset();
        TReport::setPreviewHandler(anterior);
    }
    // Holds every recorded dialog, not just errors, so an empty list means that no box of any kind
    // was shown.
    QStringList caixas() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

const QString kErro = QStringLiteral("O seguinte erro ocorreu ao imprimir o anexo: ");

} // namespace TModuloAnexosTest_

using namespace TModuloAnexosTest_;

TEST_F(ModuloAnexos, APrintRunsItsStepsInOrderWithTheNestedAnnexBeforeThePreview)
{
    m->imprimir(QStringLiteral("II"), true);
    // The four steps of III follow "calcula II" because that entry is written before the nested
    // call. One preview is expected for the two runs, since III is printed with false.
    EXPECT_EQ(m->passos, (QStringList{QStringLiteral("valida II"), QStringLiteral("codigos"),
                                      QStringLiteral("linhas II"), QStringLiteral("calcula II"),
                                      QStringLiteral("valida III"), QStringLiteral("codigos"),
                                      QStringLiteral("linhas III"), QStringLiteral("calcula III")}));
    EXPECT_EQ(previas.size(), 1);
    EXPECT_TRUE(caixas().isEmpty());
    // The period set in SetUp ends on 31 December.
    EXPECT_TRUE(m->fimDeExercicio());

    m->passos.clear();
    m->imprimir(QStringLiteral("III"), false);
    // The count stays at 1 from the first print: this run goes through its four steps without a
    // preview.
    EXPECT_EQ(previas.size(), 1);
    EXPECT_EQ(m->passos.size(), 4);
}

TEST_F(ModuloAnexos, ThePreviewPrintsTheRevenueQuadroInItsPrintOrderAndTheNextRunRebuildsIt)
{
    m->imprimir(QStringLiteral("II"), true);
    TClientDataSet& t = *m->quadros().tabela(QStringLiteral("II"), QStringLiteral("I"));
    EXPECT_EQ(t.IndexFieldNames(), QStringLiteral("ORDENACAO"));
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("b"));
    // The reference t is read again after this run, so the rebuild has to keep the same table
    // object while its lines and index are renewed.
    m->imprimir(QStringLiteral("II"), false);
    EXPECT_EQ(t.IndexFieldNames(), QStringLiteral("LINHA"));
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("a"));
}

TEST_F(ModuloAnexos, AnErrorIsShownOnceByTheRunThatRaisedItAndTheOuterAnnexGoesOn)
{
    m->falhaEm = QStringLiteral("III");
    m->imprimir(QStringLiteral("II"), true);
    // Exactly one box: the error of III is not repeated by II, which still reaches its preview.
    EXPECT_EQ(caixas(), QStringList{kErro + QStringLiteral("\rfalhou o anexo III")});
    EXPECT_EQ(previas.size(), 1);
    TClientDataSet& t = *m->quadros().tabela(QStringLiteral("III"), QStringLiteral("II"));
    EXPECT_FALSE(t.Filtered());
    EXPECT_TRUE(t.Filter().isEmpty());

    // The failing annex itself: its box, no preview.
    dialogos.Clear();
    m->falhaEm = QStringLiteral("II");
    m->imprimir(QStringLiteral("II"), true);
    EXPECT_EQ(caixas(), QStringList{kErro + QStringLiteral("\rfalhou o anexo II")});
    // Still the one preview of the first print. III ran inside this one too, without an error of
    // its own.
    EXPECT_EQ(previas.size(), 1);
}

TEST_F(ModuloAnexos, RefusedInputStopsTheRunBeforeAnythingIsComputed)
{
    m->falhaValidacao = true;
    m->imprimir(QStringLiteral("III"), true);
    // Not even the revenue codes are loaded after a refusal.
    EXPECT_EQ(m->passos, QStringList{QStringLiteral("valida III")});
    EXPECT_EQ(caixas(), QStringList{kErro + QStringLiteral("\rentrada recusada")});
    EXPECT_TRUE(previas.isEmpty());
}

TEST_F(ModuloAnexos, ALowerCaseCodeComputesButHasNoReport)
{
    m->imprimir(QStringLiteral("iv"), true);
    // The steps receive the code in upper case, while the report lookup finds nothing for "iv".
    // The error therefore comes after the computation, and the two lines written stay in the
    // table.
    EXPECT_TRUE(m->passos.contains(QStringLiteral("calcula IV")));
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().front().startsWith(kErro));
    EXPECT_TRUE(previas.isEmpty());
    EXPECT_EQ(m->quadros().tabela(QStringLiteral("IV"), QStringLiteral("I"))->RecordCount(), 2);
}
