// 4.02 ORGAO of the planning instruments: every entity of the database, once
// per manager.
// Unlike 2023: no manager's term is asked for, so an entity whose managers
// all left office, or that has none, is still listed (with an empty CPF,
// logged, when it has none).
#include "generators/2022/Registros2022.h"
#include "generators/common/arquivos/IP/ORGAO/EscritorORGAO.h"

namespace IP_ORGAO_2022_ {

void GeraIP_ORGAO(TModuloGerador& dm)
{
    EscritorORGAO::Gerar(dm, QStringLiteral("SELECT T.EMPRESA, T.NOME, T.CODAUDESP, T.TIPO, R.CPF AS CPFRESP "
                                            "FROM TABEMPRESA T "
                                            "LEFT JOIN RESPONSAVEIS R ON R.EMPRESA = T.EMPRESA "
                                            "AND R.TIPO_RELAT = 'GESTOR' "
                                            "ORDER BY T.CODAUDESP, T.EMPRESA, R.CPF"));
}

} // namespace IP_ORGAO_2022_
