#pragma once
// The error log of a run, written into a fresh installation's data folder,
// with the previews its prints make.
#include "core/testkit/TestInstalacao.h"
#include "log/TdmLogErros.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace LogErrosFixture_ {

struct Linha {
    const char* status;
    const char* campo;
    const char* arquivo;
    int registro;
    const char* descricao;
    const char* resolver;
};

// Rows of two files, the second file first, as a run writes them.
inline const std::vector<Linha> kLog = {
    {"ERRO", "nroEmpenho", "LQD", 12, "Liquidação sem empenho correspondente.",
     "Cadastre o empenho nº 123 no módulo de Contabilidade antes de liquidá-lo."},
    {"ADVERTENCIA", "dtLiquidacao", "LQD", 12, "Data da liquidação posterior ao período da remessa.",
     "Confira a data informada na liquidação."},
    {"ADVERTENCIA", "vlLiquidado", "LQD", 40, "Valor liquidado acima de R$ 1.000.000,00.",
     "Verifique se o valor está correto."},
    {"ERRO", "codOrgao", "EMP", 3, "Órgão não informado no cadastro da entidade.",
     "Informe o código do órgão em Configurações > Entidades."},
};

class LogErros : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_inst = std::make_unique<TestInstalacao>(QStringLiteral("2026"), false);
        m_inst->Executa(QStringLiteral("2026"),
                        {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, CLNT1, ENDERE) "
                                        "VALUES (1, -1, '12.345.678/0001-90', '2026', 'MG', "
                                        "'PREFEITURA MUNICIPAL DE SÃO TOMÉ', 'Praça da Matriz, 10 - Centro')")});
        m_inst->CriaDM();
        m_previous = TReport::setPreviewHandler([this](const TReportDocument& doc, const TReportOutput& out) {
            m_previews.push_back(doc);
            m_outputs.push_back(out);
        });
    }

    void TearDown() override
    {
        TReport::setPreviewHandler(m_previous);
        m_inst.reset();
    }

    // The log as a generator run leaves it in the data folder.
    void gravaLog(const std::vector<Linha>& linhas = kLog)
    {
        TClientDataSet cds;
        for (const auto& [nome, tipo, tam] : std::vector<std::tuple<const char*, TFieldType, int>>{
                 {"STATUS", TFieldType::ftString, 11},
                 {"TIPOARQUIVO", TFieldType::ftString, 50},
                 {"ARQUIVO", TFieldType::ftString, 50},
                 {"REGISTRO", TFieldType::ftInteger, 0},
                 {"DESCRICAO", TFieldType::ftString, 5000},
                 {"RESOLVER", TFieldType::ftString, 5000},
                 {"DATA", TFieldType::ftDate, 0},
                 {"HORA", TFieldType::ftTime, 0}})
            cds.FieldDefs().Add(QString::fromLatin1(nome), tipo, tam);
        cds.CreateDataSet();
        for (const Linha& l : linhas)
            cds.AppendRecord({Variant(l.status), Variant(l.campo), Variant(l.arquivo), Variant(qint64(l.registro)),
                              Variant(QString::fromUtf8(l.descricao)), Variant(QString::fromUtf8(l.resolver)),
                              Variant(QDate(2026, 3, 9)), Variant(QTime(16, 42, 7))});
        cds.MergeChangeLog();
        QDir().mkpath(QFileInfo(TdmLogErros::ArquivoLog()).absolutePath());
        cds.SaveToFile(TdmLogErros::ArquivoLog());
    }

    QStringList textos(const TReportDocument& doc) const
    {
        QStringList t;
        for (int p = 0; p < doc.pageCount(); ++p)
            t << doc.pageTexts(p);
        return t;
    }

    std::unique_ptr<TestInstalacao> m_inst;
    TReport::TPreviewHandler m_previous;
    std::vector<TReportDocument> m_previews;
    std::vector<TReportOutput> m_outputs;
};

} // namespace LogErrosFixture_
