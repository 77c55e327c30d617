// 5.11 DISPENSA: every exemption or non-competition process the submission
// lists under DISPENSA, on either submission control. Unlike 2026: no
// foreign supplier's name in records 16 to 40, no empty amount closing
// record 15, the state of record 20 without its "00"; rectified annulments
// and revocations are reported, and on the older control their terms (or a
// modification's) are exported by each process's own registration type.
// The shared tables (Dispensa::Tabela10 to Tabela30ou40): 10 to 14 as they
// stand, 15 without vlMinAlienBens, 16 to 40 without nomeEstrangeiro, 20 with
// the state without its "00".
#include "generators/2025/TdmGERA2025.h"

#include "generators/2025/Registros2025.h"
#include "generators/common/arquivos/EDITAL/DISPENSA/DispensaEdital.h"

namespace DISPENSA_2025_ {

namespace D = Dispensa;

// The state without its "00".
QString Uf_Sem_Zeros(const D::TValores& v)
{
    return QString(v.uf).remove(QStringLiteral("00"));
}

// The shared tables without the fields this layout lacks. Each a function's
// own static: the profile reads the tables while the program starts, in
// whatever order the files are initialised.
const D::TTabela& k15()
{
    static const D::TTabela t = Sem_Campo(D::Tabela15(), "vlMinAlienBens");
    return t;
}

const D::TTabela& k16()
{
    static const D::TTabela t = Sem_Campo(D::Tabela16(), "nomeEstrangeiro");
    return t;
}

const D::TTabela& k20()
{
    static const D::TTabela t =
        Com_Campo(Sem_Campo(D::Tabela20(), "nomeEstrangeiro"), "ufInscricaoEstadual", DISPENSA_2025_::Uf_Sem_Zeros);
    return t;
}

// Records 30 and 40.
const D::TTabela& k30()
{
    static const D::TTabela t = Sem_Campo(D::Tabela30ou40(), "nomeEstrangeiro");
    return t;
}

const D::TTabelas kTabelas{.registro10 = &D::Tabela10(),
                           .registro11 = &D::Tabela11(),
                           .registro12 = &D::Tabela12(),
                           .registro13 = &D::Tabela13(),
                           .registro14 = &D::Tabela14(),
                           .registro15 = &k15(),
                           .registro16 = &k16(),
                           .registro20 = &k20(),
                           .registro30ou40 = &k30()};

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<D::TValores>(QStringLiteral("DISPENSA"),
                                  {{"10", &D::Tabela10()},
                                   {"11", &D::Tabela11()},
                                   {"12", &D::Tabela12()},
                                   {"13", &D::Tabela13()},
                                   {"14", &D::Tabela14()},
                                   {"15", &k15()},
                                   {"16", &k16()},
                                   {"20", &k20()},
                                   {"30", &k30()}});
}

const Dispensa::TAno kAno2025{.ondeLink = "INFORMAR EM MÓDULO VORTA >> GERADOR CSV >> ABA PARÂMETROS",
                              .tabelas = kTabelas};

std::vector<TRegraLida> Regras() { return Dispensa::Regras(kAno2025); }

} // namespace DISPENSA_2025_

void TdmGERA2025::GeraEDITAL_DISPENSA()
{
    Dispensa::Gerar(*this, DISPENSA_2025_::kAno2025);
}
