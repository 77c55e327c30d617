// The opinions' walk on 2019's May of the opinions (pareceres), every
// process released, through 2019's path and 2020's. 2019 selects a process
// that came by adhesion too; 2020's selection takes CARONA other than 'S'
// alone, so it leaves out the opinion of 14, the adhesion, and writes the
// others as 2019 does (the two years' record 10 alike).
#include "generators/common/arquivos/AM/PARELIC/Pareceres.h"

#include "generators/anos/tests/pecas/DoisAnos.h"

namespace PareceresDoisAnosTest_ {

const TCasoMes kMaio{.pacote = "AM", .arquivo = "PARELIC", .caso = "pareceres", .mes = "05"};

TEST(PareceresDoisAnos, CadaAnoNoMesDe2019)
{
    const QStringList de2019 = DoisAnos::Golden("2019", kMaio);
    const QByteArrayList log2019 = DoisAnos::Log_Golden("2019", kMaio);
    const DoisAnos::Caso base{.ano = "2019", .fixtura = "2019", .mes = kMaio, .linhas = de2019, .log = log2019,
                              .preparo = DoisAnos::Compras_Liberadas("PARELIC", "pareceres"),
                              .janela = &DoisAnos::Orgao_Licitacao};
    DoisAnos::Caso c2019 = base, c2020 = base;
    c2019.nome = "2019";
    c2020.nome = "2020";
    c2020.ano = "2020";
    c2020.linhas.removeAll(QStringLiteral("10;02;02001;2019;14;10052019;3;52998224725;"));
    ASSERT_EQ(c2020.linhas.size(), de2019.size() - 1);
    DoisAnos::Confere({c2019, c2020});
}

} // namespace PareceresDoisAnosTest_
