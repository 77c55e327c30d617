// 4.20 CONTRATOS: the contracts of the month and their items,
// allocations, signatories, amendments, apostilles and terminations, as the
// layouts without readjustment write them; record 10 in the year's fields.
// Unlike 2021: contDecLicitacao is 1 for a works execution and 3 only for a
// process whose kind begins with the waiver or the unenforceability (no
// legal ground of its own); record 13 sends no document kind of the
// representative and its checks name the CPF; an amendment's publication is
// that of its contract, date and term, and the amendments go by managing
// unit, contract and term.
#include "generators/2020/Registros2020.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"
#include "generators/common/arquivos/AM/CONTRATOS/ContratosSemReajuste.h"
#include "generators/common/modulo/CamposCds.h"

namespace CONTRATOS_2020_ {

using T10 = Escritores::TContrato10SemReajuste;

// The layouts' record 10, the process number 12 characters wide.
const TTabelaCampos<T10>& Registro10()
{
    return Escritores::Campos10_CONTRATOS_Processo_12();
}

// contDecLicitacao: 4 an adhesion to a price registration, else by the
// process.
QString Origem(TClientDataSet& cds)
{
    using CamposCds::campo;
    if (campo(cds, "CARONA") == QLatin1String("S") && campo(cds, "REGISTROPRECO") == QLatin1String("S"))
        return QStringLiteral("4");
    return Escritores::Origem_Pelo_Processo_CONTRATOS(cds);
}

const Escritores::TProprioSemReajuste kProprio{.origem = Origem,
                                               .registro13 = Escritores::Registro13_CONTRATOS_Sem_Tipo_Representante,
                                               .publicacaoAditamento = Escritores::Publicacao_Aditamento_Por_Termo,
                                               .ordemAditamentos = "4, 2, 10"};

} // namespace CONTRATOS_2020_

std::vector<TTabelaRegistro> CONTRATOS_2020_::Tabelas()
{
    return Escritores::Tabelas_CONTRATOS_Sem_Reajuste(Registro10(),
                                                      Escritores::Campos13_CONTRATOS_Sem_Tipo_Representante());
}

void CONTRATOS_2020_::GeraAM_CONTRATOS(TModuloGerador& dm)
{
    Escritores::GeraAM_CONTRATOS_Sem_Reajuste(dm, Registro10(), kProprio);
}
