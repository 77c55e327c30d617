// 5.04 CONSOR: the consortia of the entity registered in the month (10), the
// apportionment transfers (20), the consortia's accountability (30), in
// December the balances of their accounts (40), and the consortium records
// of an entity row of code 0 (50), over the walk of the layouts of
// three-digit sources.
// Unlike 2023: no CO code in records 20 and 30, sources of three digits, the
// accountability only of the expense modalities 90, 95 and 96, and record
// 50.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"

void TdmGera2022::GeraAM_CONSOR()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    // Record 10: a consortium registered in the month; one
    // registered without its contract yet is sent all the same, without CNPJ.
    Escritores::Gravar_Consorcios_Tres_Digitos(
        *this, {.registro10 = QStringLiteral("SELECT DISTINCT f.insmf, a.atuacao, a.desc_atuacao FROM consorcio a "
                              "LEFT JOIN contratos c ON c.pk_contratos = a.fk_contratos "
                              "LEFT JOIN desfor f ON f.codif = c.fk_codif AND f.db = c.db "
                              "WHERE a.empresa = :EMPRESA "
                              "AND EXTRACT(MONTH FROM a.dt_cadastro) = :MES "
                              "AND EXTRACT(YEAR FROM a.dt_cadastro) = :ANO "
                              "ORDER BY 1, 2, 3")});
    Fechar_Arquivo();
}
