// The preparation's unique item descriptions: two items of one unit sharing
// a description each end with their own code; an item alone, items of two
// units and items without a unit keep theirs.
#include "generators/2019/TdmGera2019.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"

#include <gtest/gtest.h>
#include <memory>

namespace PreparacaoTest2019_ {

TEST(Preparacao2019, ItemsOfOneUnitSharingADescriptionGetTheirOwn)
{
    TestInstalacao inst;
    const struct {
        const char* cadpro;
        const char* descricao;
        const char* unidade; // null: none
        const char* depois;
    } casos[] = {
        {"001.001.001", "CANETA AZUL", "UN", "CANETA AZUL - 001.001.001"},
        {"001.001.002", "CANETA AZUL", "UN", "CANETA AZUL - 001.001.002"},
        {"001.001.003", "CANETA AZUL", "CX", "CANETA AZUL"},
        {"001.001.004", "BORRACHA", "UN", "BORRACHA"},
        {"001.001.005", "LÁPIS", nullptr, "LÁPIS"},
        {"001.001.006", "LÁPIS", nullptr, "LÁPIS"},
    };
    for (const auto& c : casos)
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES (:C, :D, :U)"),
                     {Variant(QString::fromLatin1(c.cadpro)), Variant(QString::fromUtf8(c.descricao)),
                      c.unidade ? Variant(QString::fromLatin1(c.unidade)) : Variant()});
    const auto dm = std::make_unique<TdmGera2019>();
    // A second preparation finds nothing more to change.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        dm->Preparar_Base();
        for (const auto& c : casos)
            EXPECT_EQ(DM->Conexao
                          .ExecSQLScalar(QStringLiteral("SELECT DISC1 FROM CADEST WHERE CADPRO = :C"),
                                         {Variant(QString::fromLatin1(c.cadpro))})
                          .toString(),
                      QString::fromUtf8(c.depois))
                << c.cadpro;
    }
}

} // namespace PreparacaoTest2019_
