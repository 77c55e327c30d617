// The persons file sends a person by its document, not by its supplier row:
// each year's own writer on one month of 2024 whose register holds one
// document in several rows. The record carries no supplier code, so one
// document goes once per kind, and a document registered or sent in the
// month goes only as new, whichever row carries it.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace PessoasPorDocumentoTest_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "PESSOA", .caso = "um_documento", .mes = "05"};

// In the order of the documents as the register keeps them.
const QByteArrayList kLinhas = {
    // Changed in May after a January send, no row of it new: an update.
    "10;2;11222333000181;DISTRIBUIDORA NORTE;2;ATUALIZACAO;",
    // Sent on 02/05 and changed on 10/05: once, as new.
    "10;1;24681357928;CARLA NUNES;1; ;",
    // A row changed after its February send and a row registered in May:
    // once, as new, with the name of the document's first row.
    "10;2;33444555000181;PAPELARIA CENTRAL LTDA;1; ;",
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

} // namespace PessoasPorDocumentoTest_
