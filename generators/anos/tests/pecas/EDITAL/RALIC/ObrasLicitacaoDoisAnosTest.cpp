// The openings' summary walk on 2023's May of the registration kinds
// (tipos: a rectification, an annulment and a revocation after their
// publication, each with its court kind and reason), through 2023's path
// and 2022's. 2023 writes the court kind (5, 3, 4); 2022 writes '3' only
// for a process of COMP 4 or 7 and '2' for a rectification on or before
// the publication, so '1' for the three, the reason still written. 2023's
// record 10 carries the sending date (field 15) and the confidential
// budget (field 22), which 2022's table has not: the case compares 2022's
// lines with 2023's without them, and its log without the documents'
// rows, which the documents' own piece asks by the kind.
#include "generators/common/arquivos/EDITAL/RALIC/ObrasLicitacao.h"

#include "generators/anos/tests/pecas/DoisAnos.h"

namespace ObrasLicitacaoDoisAnosTest_ {

const TCasoMes kMaio{.pacote = "EDITAL", .arquivo = "RALIC", .caso = "tipos", .mes = "05",
                     .linkEdital = "https://abadia.mg.gov.br/licitacoes"};

TEST(ObrasLicitacaoDoisAnos, CadaAnoNoMesDe2023)
{
    const QStringList de2023 = DoisAnos::Golden("2023", kMaio);
    const DoisAnos::Caso base{.ano = "2023", .fixtura = "2023", .mes = kMaio, .linhas = de2023,
                              .log = DoisAnos::Log_Golden("2023", kMaio)};
    DoisAnos::Caso c2023 = base, c2022 = base;
    c2023.nome = "2023";
    c2022.nome = "2022";
    c2022.ano = "2022";
    c2022.linhas = DoisAnos::Campo(DoisAnos::Sem_Campo(DoisAnos::Sem_Campo(de2023, "10", 21), "10", 14), "10", 6,
                                   QStringLiteral("1"));
    // The documents each kind asks are the documents' piece's.
    c2022.log = DoisAnos::Sem_Documentos(*base.log);
    c2022.comparaLog = &DoisAnos::Sem_Documentos;
    DoisAnos::Confere({c2023, c2022});
}

} // namespace ObrasLicitacaoDoisAnosTest_
