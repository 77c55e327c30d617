// The annexes 2023 keeps as they were in 2024 (V, VI and the FUNDEB
// spending quadros of VIII): the 2023 module gives the 2024 module's rows on
// the same data a year earlier; the golden rows and text of V and VI 2023;
// the ".X" FUNDEB code in the printed quadro I of VIII.
#include "annexes/tests/2023/BaseAnexos2023.h"
#include "annexes/tests/2023/UmAnoAntes2023.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "annexes/tests/2024/FixturaFundeb2024.h"
#include "annexes/tests/2024/FixturaSaude2024.h"
#include "platform/testkit/GoldenFile.h"

#include <gtest/gtest.h>

namespace TDmAnexos2023IguaisTest_ {

QString u(const char* s) { return QString::fromUtf8(s); }

// The rows of the named quadros, one line each.
QString rows(TDmAnexos2024& m, const QString& anexo, const QStringList& quadros)
{
    QString s;
    for (const QString& q : quadros) {
        TClientDataSet* t = m.quadros().tabela(anexo, q);
        s += QStringLiteral("== %1\n").arg(q);
        if (!t || !t->Active())
            continue;
        for (t->First(); !t->Eof(); t->Next()) {
            QStringList campos;
            for (int i = 0; i < t->Fields().Count(); ++i)
                campos << t->Fields()[i].AsString();
            s += campos.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return s;
}

struct DmAnexos2023Iguais : BaseAnexos2023::Teste {
    // The fixture of `ano` (health, with the year's payables document, or
    // FUNDEB) and the module of that year over it, to `fim` of the year.
    TDmAnexos2024& prepara(int ano, bool fundeb, int mesFim, int diaFim)
    {
        if (ano == 2024)
            criaModulo = [] { return std::make_unique<TDmAnexos2024>(); };
        else
            criaModulo = [] { return std::make_unique<TDmAnexos2023_oficial>(); };
        QStringList comandos = Fixtura2024::fixtura({ano});
        if (fundeb) {
            const QStringList f = FixturaFundeb2024::fixtura();
            comandos += ano == 2024 ? f : UmAnoAntes2023::umAnoAntes(f);
        }
        TDmAnexos2024& m = instala(ano, comandos, QDate(ano, mesFim, diaFim), [](TestInstalacao& i) {
            i.Executa(i.Ano(),
                      QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                      {Variant(FixturaSaude2024::documento())});
        });
        TDM::TSessao s = DM->Sessao();
        s.NumeroUsuario = QStringLiteral("7");
        DM->setSessao(s);
        return m;
    }
};

TEST_F(DmAnexos2023Iguais, SameRowsAs2024OnTheSameData)
{
    struct Caso {
        const char* anexo;
        QStringList quadros;
        bool fundeb;
        int mes, dia;
    };
    const QStringList v = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III")};
    const QStringList vi = {QStringLiteral("I")};
    const QStringList viii = {QStringLiteral("II_A"), QStringLiteral("II_B"), QStringLiteral("II_C")};
    const Caso casos[] = {{"V", v, false, 12, 31},   {"V", v, false, 6, 30},       {"VI", vi, false, 12, 31},
                          {"VIII", viii, true, 12, 31}, {"VIII", viii, true, 6, 30}, {"VIII", viii, true, 2, 28}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.anexo) + " " + std::to_string(c.mes));
        const QString anexo = QLatin1String(c.anexo);
        prepara(2024, c.fundeb, c.mes, c.dia).imprimir(anexo, false);
        const QString de2024 = rows(*dm, anexo, c.quadros);
        // June and February lack RREO codes of the later quadros: the same
        // message stops both years after the spending quadros.
        const QStringList avisos2024 = mensagens();
        prepara(2023, c.fundeb, c.mes, c.dia).imprimir(anexo, false);
        EXPECT_EQ(mensagens(), avisos2024);
        // Something was computed, not two empty runs.
        EXPECT_TRUE(de2024.count(QLatin1Char('\n')) > c.quadros.size());
        EXPECT_EQ(rows(*dm, anexo, c.quadros), de2024);
    }
}

// Annex VIII quadro I of 2023 names the FUNDEB transfers by their ".X" code.
TEST_F(DmAnexos2023Iguais, AnnexVIIIPrintsTheXCode)
{
    prepara(2023, true, 12, 31);
    const QString texto = pdf(QStringLiteral("VIII"), QStringLiteral("Anexo_VIII_2023"));
    EXPECT_TRUE(texto.contains(QStringLiteral("(NR 1.7.5.1.50.0.X)"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("1.7.5.1.50.0._")));
    bool achou = false;
    TClientDataSet& q1 = tabela("VIII", "I");
    for (q1.First(); !q1.Eof(); q1.Next())
        if (q1.FieldByName(QStringLiteral("DESCRICAO")).AsString()
            == u("  1.1 - TRANSFERÊNCIAS DE RECURSOS DO FUNDEB (NR 1.7.5.1.50.0.X)"))
            achou = true;
    EXPECT_TRUE(achou);
}

// Golden rows and report text of annexes V and VI 2023, year-end and June.
TEST_F(DmAnexos2023Iguais, GoldenRowsAndReportText)
{
    struct Caso {
        const char* nome;
        int mes, dia;
    };
    struct Anexo {
        const char* codigo;
        const char* pasta;
    };
    for (const Caso& c : {Caso{"anual", 12, 31}, Caso{"junho", 6, 30}}) {
        for (const Anexo& a : {Anexo{"V", "anexo5"}, Anexo{"VI", "anexo6"}}) {
            SCOPED_TRACE(std::string(c.nome) + " " + a.codigo);
            TDmAnexos2024& m = prepara(2023, false, c.mes, c.dia);
            const QString nome = QStringLiteral("Anexo_%1_%2").arg(QLatin1String(a.codigo), QLatin1String(c.nome));
            const QString texto = pdf(QLatin1String(a.codigo), nome);
            EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
            const QString pasta = QStringLiteral("annexes/tests/golden/2023/%1/").arg(QLatin1String(a.pasta));
            EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(pasta + nome + ".txt")));
            EXPECT_TRUE(::GoldenFile::CompareBytes(BaseAnexos2023::dump(m, QLatin1String(a.codigo)).toUtf8(),
                                                   ::GoldenFile::SourcePath(pasta + nome + "_quadros.txt")));
            if (QLatin1String(a.codigo) == QLatin1String("V")) {
                EXPECT_FALSE(texto.contains(QStringLiteral("DISPONIBILIDADE FINANCEIRA PARA COBERTURA")));
                EXPECT_TRUE(texto.contains(u("II - TOTAL DA APLICAÇÃO NA SAÚDE")));
            }
        }
    }
}

} // namespace TDmAnexos2023IguaisTest_
