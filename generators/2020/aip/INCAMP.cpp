// 4.03 INCAMP: the actions included in the multi-year plan for the entity,
// each (record 10) followed by its goals per unit, function, sub-function
// and program (record 12), over the shared walk and records.
// Unlike 2021: every action the entity's plan entered as included ('IN')
// is sent in each month's run, whatever the law's month, an action the
// initial plan had or one included before.
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/AIP/INCAMP/InclusaoAcoes.h"

void TdmGera2020::GeraAIP_INCAMP()
{
    InclusaoAcoes::Gravar(*this, Escritores::Selecao_INCAMP(QStringLiteral("WHERE AC.TIPO_LANC = 'IN' "
                                                                           "AND AC.EMPRESA = :EMPRESA "),
                                                            {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}}));
}
