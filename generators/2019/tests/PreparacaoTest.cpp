// The preparation: the certificate kinds, and the unique item descriptions:
// two items of one unit sharing a description each end with their own code;
// an item alone, items of two units and items without a unit keep theirs.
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

// A certificate kind is there when a description holds its mark in capitals
// (LIKE): a mark in small letters is another text, and the kind is added
// after the highest code.
TEST(Preparacao2019, ACertificateKindCountsByItsMarkInCapitals)
{
    TestInstalacao inst;
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO DESFORCRC_PADRAO (CODIGO, DESCR) VALUES (3, 'Comissão (cvm)')"),
                              QStringLiteral("INSERT INTO DESFORCRC_PADRAO (CODIGO, DESCR) VALUES (5, 'Regularidade (FGTS)')")});
    const auto dm = std::make_unique<TdmGera2019>();
    dm->Preparar_Base();
    EXPECT_EQ(DM->Conexao
                  .ExecSQLScalar(QStringLiteral("SELECT LIST(CODIGO || '=' || DESCR, '; ') FROM "
                                                "(SELECT CODIGO, DESCR FROM DESFORCRC_PADRAO ORDER BY CODIGO)"))
                  .toString(),
              QStringLiteral("3=Comissão (cvm); 5=Regularidade (FGTS); 6=CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS "
                             "(CNDT); 7=COMISSÃO DE VALORES MOBILIÁRIOS (CVM); 8=CERTIDÃO DE REGULARIDADE DO INSS "
                             "(INSS)"));
}

} // namespace PreparacaoTest2019_
