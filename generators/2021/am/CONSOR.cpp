// 4.04 CONSOR: the consortia of the entity registered in the month (10), the
// apportionment transfers (20), the consortia's accountability (30), in
// December the balances of their accounts (40), and the consortium records
// of an entity row of code 0 (50), over the walk of the layouts of
// three-digit sources.
// Unlike 2022: only the city hall sends its consortia, any other entity the
// empty file; a consortium registered in the month is sent only once it has
// an accountability.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"

void TdmGera2021::GeraAM_CONSOR()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    // Only the city hall has consortia to send.
    if (!FazPrefeitura) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    // Record 10: a consortium registered in the month with an
    // accountability; one registered without its contract yet is sent all
    // the same, without CNPJ.
    Escritores::Gravar_Consorcios_Tres_Digitos(
        *this, QStringLiteral("SELECT DISTINCT f.insmf, a.atuacao, a.desc_atuacao FROM consorcio a "
                              "LEFT JOIN contratos c ON c.pk_contratos = a.fk_contratos "
                              "LEFT JOIN desfor f ON f.codif = c.fk_codif AND f.db = c.db "
                              "WHERE a.empresa = :EMPRESA "
                              "AND EXTRACT(MONTH FROM a.dt_cadastro) = :MES "
                              "AND EXTRACT(YEAR FROM a.dt_cadastro) = :ANO "
                              "AND EXISTS (SELECT 1 FROM consorcio_prest p WHERE p.fk_consorcio = a.pk_consorcio) "
                              "ORDER BY 1, 2, 3"));
    Fechar_Arquivo();
}
