// The documents the exemption file exports beside the package: the term of
// every process written and, for works, the works documents, named after the
// court's codes; the missing ones logged, the site photo excepted.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaPacote.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace DispensaDocumentosTest_ {

struct TermosDispensa : ::testing::Test, FixturaPacote::Execucao {
    void Prepara(const char* caso) { Execucao::Prepara({TdmGERA2026::tEDITAL, "DISPENSA", caso, "05"}); }

    QStringList Documentos() const { return QDir(dm->PathDOCS).entryList(QDir::Files, QDir::Name); }

    QByteArray Conteudo(const QString& nome) const
    {
        QFile f(dm->PathDOCS + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }

    // The log rows of missing documents: caption, description and line.
    QStringList Faltando()
    {
        QStringList r;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            const QString legenda = dm->CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString();
            if (legenda.startsWith(QLatin1String("(DOCUMENTO)")))
                r << legenda + QStringLiteral(" | ") + dm->CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString()
                         + QStringLiteral(" @ ") + dm->CdsLog.FieldByName(QStringLiteral("REGISTRO")).AsString();
        }
        return r;
    }
};

TEST_F(TermosDispensa, TermOfEachProcessAndTheWorksDocumentsOfAWorksProcess)
{
    Prepara("obra");
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("DISPENSA"));
    EXPECT_EQ(Documentos(), (QStringList{QStringLiteral("DISPENSA_01338_02_02001_2026_121_1.PDF"),
                                         QStringLiteral("DISPENSA_01338_02_02001_2026_124_1.PDF"),
                                         QStringLiteral("DISPENSA_PLANILHA_ORCAMENTARIA_01338_02_02001_2026_124_1.XLS")}));
    EXPECT_EQ(Conteudo(QStringLiteral("DISPENSA_01338_02_02001_2026_121_1.PDF")), QByteArray("TERMO 12001"));
    EXPECT_EQ(Conteudo(QStringLiteral("DISPENSA_PLANILHA_ORCAMENTARIA_01338_02_02001_2026_124_1.XLS")),
              QByteArray("PLANILHA 12004"));
    EXPECT_EQ(dm->contadorDOCS, 3);
    // 12002 misses its term after its record 10 (line 7); 12004, written from
    // line 16, misses three works documents and no site photo.
    EXPECT_EQ(Faltando(),
              (QStringList{
                  QStringLiteral("(DOCUMENTO) TERMO DE DISPENSA OU INEXIGIBILIDADE | NÃO INFORMADO. PROCESSO: 000122/26 @ 8"),
                  QStringLiteral("(DOCUMENTO) MINUTA DO CONTRATO | NÃO INFORMADO. PROCESSO: 000124/26 @ 17"),
                  QStringLiteral("(DOCUMENTO) CRONOGRAMA | NÃO INFORMADO. PROCESSO: 000124/26 @ 17"),
                  QStringLiteral("(DOCUMENTO) COMPOSIÇÃO DO BDI | NÃO INFORMADO. PROCESSO: 000124/26 @ 17")}));
}

TEST_F(TermosDispensa, ConsortiumNamesCarryTheEntityCodeOfThreeDigitsAndTheUnit)
{
    Prepara("processos");
    dm->codMunicipio = QStringLiteral("99999");
    dm->CodigoSicom = QStringLiteral("7");
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("DISPENSA"));
    EXPECT_EQ(Documentos(), (QStringList{QStringLiteral("DISPENSA_99999_007_02001_2026_121_1.PDF")}));
}

} // namespace DispensaDocumentosTest_
