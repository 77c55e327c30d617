#pragma once
// What the tests of the annex modules share: a year database of their own per
// case, the year's module over it, the dialogs and previews recorded, the
// lines of a quadro, a text dump of an annex's quadros and the report's text
// as pdftotext reads it.
#include "annexes/engine/TModuloAnexos.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace BaseAnexos {

// An exact amount written as in the fixtures ("1234.56").
inline Decimal D(const char* v)
{
    return *Decimal::parse(QString::fromLatin1(v));
}

// Line -> amount, from the amounts written as in the fixtures.
inline std::map<int, Decimal> esperado(const std::map<int, const char*>& m)
{
    std::map<int, Decimal> r;
    for (const auto& [linha, valor] : m)
        r[linha] = D(valor);
    return r;
}

inline QStringList valores(std::initializer_list<const char*> v)
{
    QStringList r;
    for (const char* s : v)
        r << QLatin1String(s);
    return r;
}

// Rows of a programme-keyed quadro: "ORDEM|SUBFUNCAO|GRUPO|PROGRAMA" -> paid,
// payables not processed, processed, total.
inline std::map<QString, QStringList> programas(TClientDataSet& t)
{
    std::map<QString, QStringList> r;
    for (t.First(); !t.Eof(); t.Next()) {
        const QString chave = QStringList{t.FieldByName(QStringLiteral("ORDEM")).AsString(),
                                          t.FieldByName(QStringLiteral("SUBFUNCAO")).AsString(),
                                          t.FieldByName(QStringLiteral("GRUPO")).AsString(),
                                          t.FieldByName(QStringLiteral("PROGRAMA")).AsString()}
                                  .join(QLatin1Char('|'));
        QStringList v;
        for (const char* c : {"VALOR_PAGO", "RESTOS_NAOPROC", "RESTOS_PROC", "TOTAL"})
            v << t.FieldByName(QLatin1String(c)).AsBCD().rescaled(2).toString();
        r[chave] = v;
    }
    return r;
}

// Line -> column of a LINHA-keyed quadro.
inline std::map<int, Decimal> linhas(TClientDataSet& t, const char* coluna = "VALOR")
{
    std::map<int, Decimal> r;
    for (t.First(); !t.Eof(); t.Next())
        r[t.FieldByName(QStringLiteral("LINHA")).AsInteger()] = t.FieldByName(QLatin1String(coluna)).AsBCD();
    return r;
}

// Every row of every quadro of the annex, one line each, in table order.
inline QString dump(TModuloAnexos& m, const QString& anexo)
{
    QString s;
    for (TClientDataSet* t : m.quadros().tabelas(anexo)) {
        s += QStringLiteral("== %1\n").arg(t->Name());
        if (!t->Active())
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

template <class TModulo>
struct Teste : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TReport::TPreviewHandler previaAnterior;
    QStringList previas; // default file name of each preview
    std::unique_ptr<TModulo> dm;
    // The module of the year under test; a later-told year's tests give theirs.
    std::function<std::unique_ptr<TModulo>()> criaModulo = [] { return std::make_unique<TModulo>(); };

    void SetUp() override
    {
        previaAnterior = TReport::setPreviewHandler(
            [this](const TReportDocument&, const TReportOutput& o) { previas << o.defaultFileName; });
    }
    void TearDown() override
    {
        dm.reset();
        inst.reset();
        TReport::setPreviewHandler(previaAnterior);
    }

    // A new year database with `comandos`, DM over it (`antesDoDM` runs on
    // the database first) and the module for the period from 1 January to
    // `fim` (31 December when invalid).
    TModulo& instala(int ano, const QStringList& comandos, QDate fim = {},
                           const std::function<void(TestInstalacao&)>& antesDoDM = {})
    {
        dm.reset();
        inst.reset();
        dialogos.Clear();
        previas.clear();
        inst = std::make_unique<TestInstalacao>(QString::number(ano));
        inst->Executa(inst->Ano(), comandos);
        if (antesDoDM)
            antesDoDM(*inst);
        inst->CriaDM();
        dm = criaModulo();
        dm->dataIni = QDate(ano, 1, 1);
        dm->dataFim = fim.isValid() ? fim : QDate(ano, 12, 31);
        return *dm;
    }

    TClientDataSet& tabela(const char* anexo, const char* quadro)
    {
        TClientDataSet* t = dm->quadros().tabela(QLatin1String(anexo), QLatin1String(quadro));
        EXPECT_NE(t, nullptr);
        return *t;
    }

    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }

    // The annex printed to a PDF/A file through its own print; its text.
    QString pdf(const QString& anexo, const QString& nome)
    {
        TReport* r = dm->relatorio(anexo);
        if (!r) {
            ADD_FAILURE() << "no report " << anexo.toStdString();
            return {};
        }
        const QString arquivo = inst->Raiz() + nome + QStringLiteral(".pdf");
        r->output.device = TReportDevice::Pdf;
        r->output.fileName = arquivo;
        r->output.showPrintDialog = false;
        dm->imprimir(anexo, true);
        r->output.device = TReportDevice::None;
        r->output.fileName.clear();
        const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
        if (!dest.isEmpty()) {
            QFile::remove(QDir(dest).filePath(nome + QStringLiteral(".pdf")));
            QFile::copy(arquivo, QDir(dest).filePath(nome + QStringLiteral(".pdf")));
        }
        return pdfText(arquivo);
    }
};

} // namespace BaseAnexos
