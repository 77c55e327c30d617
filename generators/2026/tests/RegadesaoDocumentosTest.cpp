// The adhesion terms that the adhesion file exports beside the package: one
// file per adhesion written (also when two responsibles give it two rows),
// named after the court's codes, the consortium's own form, and nothing on
// disk in a run that only logs.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaPacote.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace RegadesaoDocumentosTest_ {

struct TermosAdesao : ::testing::Test, FixturaPacote::Execucao {
    void Prepara(const char* caso, void (*ajuste)(TdmGERA2026&))
    {
        Execucao::Prepara({TdmGERA2026::tEDITAL, "REGADESAO", caso, "05", 1, nullptr, "02", "", -1, ajuste});
    }

    QStringList Documentos() const { return QDir(dm->PathDOCS).entryList(QDir::Files, QDir::Name); }

    QByteArray Conteudo(const QString& nome) const
    {
        QFile f(dm->PathDOCS + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }

    int TermosFaltando()
    {
        int n = 0;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next())
            n += dm->CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString()
                 == QStringLiteral("(DOCUMENTO) Adesão a Ata de Registros de Preços ");
        return n;
    }
};

void Remessa111(TdmGERA2026& d)
{
    d.nroSeqRemessaMes = QStringLiteral("111");
}

TEST_F(TermosAdesao, OneTermPerAdhesionEvenWithTwoResponsibles)
{
    Prepara("dois_responsaveis", Remessa111);
    // A file of an earlier run with the same name is replaced.
    const QString nome = QStringLiteral("TERMO_ADESAO_REGISTRO_PRECOS_01338_02_02001_31_2026.PDF");
    QFile velho(dm->PathDOCS + nome);
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("TERMO ANTIGO E MAIS LONGO");
    velho.close();

    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("REGADESAO"));

    EXPECT_EQ(Documentos(), QStringList{nome});
    EXPECT_EQ(Conteudo(nome), QByteArray("TERMO 11101"));
    EXPECT_EQ(dm->contadorDOCS, 1);
    EXPECT_EQ(TermosFaltando(), 0);
}

TEST_F(TermosAdesao, ConsortiumNameCarriesTheEntityCodeOfThreeDigitsAndTheUnit)
{
    Prepara("dois_responsaveis", +[](TdmGERA2026& d) {
        Remessa111(d);
        d.codMunicipio = QStringLiteral("99999");
        d.CodigoSicom = QStringLiteral("7");
    });
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("REGADESAO"));
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("TERMO_ADESAO_REGISTRO_PRECOS_99999_007_02001_31_2026.PDF")});
}

TEST_F(TermosAdesao, LogOnlyRunSavesNothingAndStillLogsMissingTerms)
{
    Prepara("adesao", +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("110"); });
    dm->Apenas_Log = true;
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("REGADESAO"));
    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_EQ(dm->contadorDOCS, 0);
    EXPECT_EQ(TermosFaltando(), 1);
}

} // namespace RegadesaoDocumentosTest_
