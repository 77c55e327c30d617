// 5.01 IDE of the accounting statements: the entity and the kind of statements.
// Unlike 2023: none; the advice of an entity without CNPJ is the accounts
// module's general parameters, as 2023's.
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

void TdmGera2022::GeraDCASP_IDE()
{
    EscritorDemonstracoes::Identificacao(*this, QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - "
                                                               "ENTIDADES CONTABEIS - ABA DADOS DA ENTIDADE. ENTIDADE:  "));
}
