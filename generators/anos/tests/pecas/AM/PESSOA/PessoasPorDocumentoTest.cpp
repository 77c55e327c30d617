// The persons file sends a person by its document, not by its supplier row:
// each year's own writer on one month of 2024 whose register holds one
// document in several rows. The record carries no supplier code, so one
// document goes once per kind, and a document registered or sent in the
// month goes only as new, whichever row carries it, unless one of its rows
// went to the court before the month: then it goes as an update.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace PessoasPorDocumentoTest_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "PESSOA", .caso = "um_documento", .mes = "05"};

// In the order of the documents as the register keeps them.
const QByteArrayList kLinhas = {
    // Without a CPF the document tells no person from another, and every
    // row takes the name of the first row without one: the line of May's
    // two new ones once, the update of the third as it is.
    "10;1; ;ANA SEM DOCUMENTO;1; ;",
    "10;1; ;ANA SEM DOCUMENTO;2;ATUALIZACAO;",
    // Changed in May after a January send, no row of it new: an update.
    "10;2;11222333000181;DISTRIBUIDORA NORTE;2;ATUALIZACAO;",
    // Sent on 02/05 and changed on 10/05: once, as new.
    "10;1;24681357928;CARLA NUNES;1; ;",
    // A row changed after its February send and a row registered in May:
    // the court has the document since February, so once, as an update,
    // with the name of the document's first row.
    "10;2;33444555000181;PAPELARIA CENTRAL LTDA;2;ATUALIZACAO;",
    // Two rows registered in May: once.
    "10;1;39053344705;MARCIA CORTES;1; ;",
};

struct Caso {
    const char* ano;
};

const Caso kCasos[] = {{"2024"}, {"2023"}, {"2022"}, {"2021"}, {"2020"}, {"2019"}, {"2018"}};

TEST(PessoasPorDocumento, OneLinePerDocumentAndKindInEveryYear)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2024"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.ano);
        const TAnoTeste* ano = Anos::Ano(QString::fromLatin1(c.ano));
        ASSERT_NE(ano, nullptr);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*ano, fixtura, kMes);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoAno::Linhas(s.arquivo), kLinhas);
        EXPECT_EQ(s.log, QByteArray());
    }
}

// 2024's foreign persons go with their own document: one passport in two
// rows goes once, with its first row's name (a foreign person's name is its
// row's); two persons without a document are two lines.
TEST(PessoasPorDocumento, ForeignPersonsOf2024ByTheirOwnDocument)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    const ExecucaoAno::TSaida s =
        ExecucaoAno::Executa(ano, {.pacote = "AM", .arquivo = "PESSOA", .caso = "estrangeiros_um_documento", .mes = "05"});
    ASSERT_TRUE(s.existe);
    EXPECT_EQ(ExecucaoAno::Linhas(s.arquivo), (QByteArrayList{"10;3; ;PEDRO RUIZ;1; ;", "10;3; ;LUCIA ORTIZ;1; ;",
                                                              "10;3;44557;JUAN BENITEZ;1; ;"}));
    EXPECT_EQ(s.log, QByteArray());
}

} // namespace PessoasPorDocumentoTest_
