// 4.20 CONTRATOS: the contracts of the month and their items,
// allocations, signatories, amendments, apostilles and terminations, as the
// layouts without readjustment write them; records 10 and 13 in the year's
// fields.
// Unlike 2022: record 10's process number is 12 characters wide; record
// 13's representative's CPF 11.
#include "generators/2021/Registros2021.h"

#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"
#include "generators/common/arquivos/AM/CONTRATOS/ContratosSemReajuste.h"

namespace CONTRATOS_2021_ {

using T10 = Escritores::TContrato10SemReajuste;

// The layouts' record 10, the process number 12 characters wide.
const TTabelaCampos<T10>& Registro10()
{
    return Escritores::Campos10_CONTRATOS_Processo_12();
}

// Record 13 as the layouts list it, the representative's CPF 11 characters
// wide.
const TTabelaCampos<Contratos::TRepresentante13>& Campos13()
{
    static const TTabelaCampos<Contratos::TRepresentante13> t
        = Com_Tamanho(Contratos::Campos_Representante13(), "nroDocRepresentante", 11);
    return t;
}

void Registro13(TModuloGerador& dm, const Contratos::TContrato& c)
{
    Contratos::Gravar_Contratado_Representante(dm, c, Campos13());
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_CONTRATOS_Sem_Reajuste(Registro10(), Campos13());
}

void GeraAM_CONTRATOS(TModuloGerador& dm)
{
    Escritores::GeraAM_CONTRATOS_Sem_Reajuste(dm, Registro10(), {.registro13 = Registro13});
}

} // namespace CONTRATOS_2021_
