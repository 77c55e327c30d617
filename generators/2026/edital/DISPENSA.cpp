// 5.11 DISPENSA: every exemption or non-competition process the submission
// lists under DISPENSA, written by the file's shared walk, with the foreign
// supplier's name and the empty amount of record 15; a rectified annulment or
// revocation is not reported here.
// The shared tables (Dispensa::Tabela10 to Tabela30ou40) as they stand.
#include "generators/2026/TdmGERA2026.h"

#include "generators/2026/Registros2026.h"
#include "generators/common/arquivos/EDITAL/DISPENSA/DispensaEdital.h"

namespace DISPENSA_2026_ {

namespace D = Dispensa;

const D::TTabelas kTabelas{.registro10 = &D::Tabela10(),
                           .registro11 = &D::Tabela11(),
                           .registro12 = &D::Tabela12(),
                           .registro13 = &D::Tabela13(),
                           .registro14 = &D::Tabela14(),
                           .registro15 = &D::Tabela15(),
                           .registro16 = &D::Tabela16(),
                           .registro20 = &D::Tabela20(),
                           .registro30ou40 = &D::Tabela30ou40()};

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<D::TValores>(QStringLiteral("DISPENSA"),
                                  {{"10", &D::Tabela10()},
                                   {"11", &D::Tabela11()},
                                   {"12", &D::Tabela12()},
                                   {"13", &D::Tabela13()},
                                   {"14", &D::Tabela14()},
                                   {"15", &D::Tabela15()},
                                   {"16", &D::Tabela16()},
                                   {"20", &D::Tabela20()},
                                   {"30", &D::Tabela30ou40()}});
}

// A rectified annulment or revocation is left out of the file.
const char* const kCondicoes = "AND (SUBSTRING(COALESCE(CL.TIPOCADASTRO_TCE, '') FROM 1 FOR 1) "
                               "NOT IN ('3', '4') OR CL.HOUVE_RETIF <> 'S') ";

const Dispensa::TAno kAno2026{.ondeLink = "INFORMAR EM MÓDULO VORNAL >> GERADOR CSV >> ABA PARÂMETROS",
                              .condicoes = QLatin1String(kCondicoes),
                              .tabelas = kTabelas};

std::vector<TRegraLida> Regras() { return Dispensa::Regras(kAno2026); }

} // namespace DISPENSA_2026_

void TdmGERA2026::GeraEDITAL_DISPENSA()
{
    Dispensa::Gerar(*this, DISPENSA_2026_::kAno2026);
}

