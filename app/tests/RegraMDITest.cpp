#include "app/TRegraMDI.h"

#include "core/ui/TForm.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace RegraMDITest_ {

// A work window that counts how often its close handler ran.
class Filho : public QWidget {
public:
    explicit Filho(int* fechamentos, bool recusa = false) : m_fechamentos(fechamentos), m_recusa(recusa) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++*m_fechamentos;
        if (m_recusa)
            e->ignore();
    }

private:
    int* m_fechamentos;
    bool m_recusa;
};

struct Principal {
    Principal()
    {
        janela.setCentralWidget(area);
        janela.resize(800, 600);
        janela.show();
    }
    QMainWindow janela;
    QMdiArea* area = new QMdiArea(&janela);
    TRegraMDI regra{*area, janela};
};


TEST(RegraMDI, ASecondChildClosesAndFreesTheFirst)
{
    Principal p;
    int fechou = 0;
    QPointer<QWidget> primeiro = new Filho(&fechou);
    QMdiSubWindow* sub1 = p.regra.Abre([&] { return primeiro.data(); });
    ASSERT_NE(sub1, nullptr);
    EXPECT_TRUE(sub1->isMaximized());
    EXPECT_EQ(p.regra.Atual(), sub1);

    QPointer<QWidget> segundo = new Filho(&fechou);
    QMdiSubWindow* sub2 = p.regra.Abre([&] { return segundo.data(); });
    EXPECT_EQ(fechou, 1);
    EXPECT_TRUE(primeiro.isNull());
    ASSERT_EQ(p.area->subWindowList().size(), 1);
    EXPECT_EQ(p.area->subWindowList().front(), sub2);
    EXPECT_TRUE(sub2->isMaximized());
    EXPECT_TRUE(p.janela.updatesEnabled());
}

TEST(RegraMDI, AWindowOpenedOverTheCurrentOneLeavesItOpen)
{
    Principal p;
    int fechou = 0;
    QPointer<QWidget> primeiro = new Filho(&fechou);
    p.regra.Abre([&] { return primeiro.data(); });
    QPointer<QWidget> extra = new Filho(&fechou);
    p.regra.AbreSobre([&] { return extra.data(); });
    EXPECT_EQ(fechou, 0);
    EXPECT_FALSE(primeiro.isNull());
    EXPECT_EQ(p.area->subWindowList().size(), 2);
    EXPECT_EQ(p.regra.Atual()->widget(), extra.data());

    // The next ordinary window replaces the current one only.
    p.regra.Abre([&] { return new Filho(&fechou); });
    EXPECT_TRUE(extra.isNull());
    EXPECT_FALSE(primeiro.isNull());
    EXPECT_EQ(p.area->subWindowList().size(), 2);
}

TEST(RegraMDI, NoWindowStillClosesTheCurrentOne)
{
    Principal p;
    int fechou = 0;
    QPointer<QWidget> primeiro = new Filho(&fechou);
    p.regra.Abre([&] { return primeiro.data(); });
    EXPECT_EQ(p.regra.Abre([] { return nullptr; }), nullptr);
    EXPECT_TRUE(primeiro.isNull());
    EXPECT_TRUE(p.area->subWindowList().isEmpty());
    EXPECT_TRUE(p.janela.updatesEnabled());
    EXPECT_FALSE(p.regra.FechaAtual());
}

TEST(RegraMDI, AChildThatRefusesToCloseIsFreedAnyway)
{
    Principal p;
    int fechou = 0;
    QPointer<QWidget> teimoso = new Filho(&fechou, true);
    p.regra.Abre([&] { return teimoso.data(); });
    p.regra.Abre([&] { return new Filho(&fechou); });
    EXPECT_EQ(fechou, 1);
    EXPECT_TRUE(teimoso.isNull());
    EXPECT_EQ(p.area->subWindowList().size(), 1);
}

// A window in the middle of a run, as the generator is while it writes.
class Ocupado : public TForm {
public:
    explicit Ocupado(int* fechamentos) : m_fechamentos(fechamentos) {}
    bool ocupada = true;
    bool Ocupada() const override { return ocupada; }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++*m_fechamentos;
        TForm::closeEvent(e);
    }

private:
    int* m_fechamentos;
};

// Freeing it would pull the run's data from under it: it stays, and nothing
// opens over it, until the run is over.
TEST(RegraMDI, AChildBusyWithARunIsNeitherClosedNorFreed)
{
    Principal p;
    int fechou = 0;
    auto* ocupado = new Ocupado(&fechou);
    QPointer<QWidget> vivo = ocupado;
    p.regra.Abre([&] { return ocupado; });
    EXPECT_FALSE(p.regra.FechaAtual());
    EXPECT_FALSE(p.regra.FechaTodas());
    int outras = 0;
    EXPECT_EQ(p.regra.Abre([&] {
        ++outras;
        return new Filho(&fechou);
    }),
              nullptr);
    EXPECT_EQ(outras, 0);
    EXPECT_EQ(fechou, 0);
    ASSERT_FALSE(vivo.isNull());
    EXPECT_EQ(p.area->subWindowList().size(), 1);

    ocupado->ocupada = false;
    EXPECT_TRUE(p.regra.FechaTodas());
    EXPECT_EQ(fechou, 1);
    EXPECT_TRUE(vivo.isNull());
    EXPECT_TRUE(p.area->subWindowList().isEmpty());
}

} // namespace RegraMDITest_
