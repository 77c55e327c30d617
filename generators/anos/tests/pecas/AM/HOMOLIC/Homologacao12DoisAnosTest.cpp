// HOMOLIC's walk of the process number in 12 characters on 2019's May of
// the ratified tenders (homologacao, every process released), through
// 2019's path and 2020's. The supplier 504 has no document kind: 2019 sends
// it as 3; 2020 leaves it empty (0 in its fixed-width field) and logs "TIPO
// DE DOCUMENTO". The works process 53, by the lowest global price: 2019
// sends its item in record 10; 2020 writes no record 10 of a process of
// that criterion (not a public call) and sends the global prices of 53 and
// 54 (works, "MENOR PRECO GLOBAL") in record 50, after the records 40.
#include "generators/common/arquivos/AM/HOMOLIC/Homologacao12.h"

#include "generators/anos/tests/pecas/DoisAnos.h"

namespace Homologacao12DoisAnosTest_ {

const TCasoMes kMaio{
    .pacote = "AM", .arquivo = "HOMOLIC", .caso = "homologacao", .mes = "05", .anterior = "homologacao_2018.sql"};

TEST(Homologacao12DoisAnos, CadaAnoNoMesDe2019)
{
    const QStringList de2019 = DoisAnos::Golden("2019", kMaio);
    const DoisAnos::Caso base{.ano = "2019", .fixtura = "2019", .mes = kMaio, .linhas = de2019,
                              .log = DoisAnos::Log_Golden("2019", kMaio),
                              .preparo = DoisAnos::Compras_Liberadas("HOMOLIC", "homologacao"),
                              .janela = &DoisAnos::Orgao_Licitacao};
    DoisAnos::Caso c2019 = base, c2020 = base;
    c2019.nome = "2019";
    c2020.nome = "2020";
    c2020.ano = "2020";
    QStringList de2020 = de2019;
    de2020.replaceInStrings(QStringLiteral("10;01;01001;2019;51;3;504;"), QStringLiteral("10;01;01001;2019;51;0;504;"));
    de2020.removeAll(QStringLiteral("10;05;05001;2018;53;1;33000167000101;0001;050003001;1,0000;248500,7500;"));
    de2020 << QStringLiteral("50;05;05001;2018;53;1;33000167000101;0001;050003001;2;248500,75;")
           << QStringLiteral("50;04;04001;2019;54;1;21543876000109;0001;050004001;2;5000,00;");
    ASSERT_NE(de2020, de2019);
    c2020.linhas = de2020;
    QByteArrayList log2020 = *base.log;
    log2020.insert(1, "ERRO | HOMOLIC | 2 | TIPO DE DOCUMENTO | NÃO INFORMADO. Fornecedor CÓDIGO: 504 | INFORMAR EM COMPRAS >> "
                      "CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES");
    c2020.log = log2020;
    DoisAnos::Confere({c2019, c2020});
}

} // namespace Homologacao12DoisAnosTest_
