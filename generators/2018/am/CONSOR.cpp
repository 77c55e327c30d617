// 4.04 CONSOR: the city hall's consortia registered in the month with an
// accountability (10), the apportionment transfers (20), the consortia's
// accountability (30), in December the balances of their accounts (40) and
// the consortium records of an entity row of code 0 (50).
// Unlike 2019: record 20 sends only the transfers paid in the month, none
// of 0,00 for an apportionment line paid in another month.
// Records: the shared walk of the layouts of three-digit sources writes
// them, record 20 of this year's statement.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AM/CONSOR/ConsorciosComPrestacao.h"
#include "generators/common/modulo/TModuloGerador.h"

void CONSOR_2018_::GeraAM_CONSOR(TModuloGerador& dm)
{
    // The month's payments of the apportionment lines of the consortia's
    // contracts, each with whether its consortium rendered the month's
    // accounts.
    Escritores::Gravar_CONSOR_Com_Prestacao(
        dm, {.registro20 = QStringLiteral("SELECT cnpj, fonte_recurso, prestacao, SUM(repasse) AS repasse FROM ("
                           "SELECT f.insmf AS cnpj, ")
                + dm.SQL_Fonte_Recurso(QStringLiteral("c"), false)
                + QStringLiteral(" AS fonte_recurso, "
                                 "CASE WHEN EXISTS (SELECT 1 FROM consorcio_prest p "
                                 "WHERE p.fk_consorcio = e.pk_consorcio "
                                 "AND p.mesref = :MESREF AND p.anoref = :ANOREF) THEN '1' ELSE '2' END AS prestacao, "
                                 "v.vapag AS repasse "
                                 "FROM viewvapag v "
                                 "JOIN despes b ON b.pkemp = v.pkemp AND b.ficha = v.ficha "
                                 "JOIN desdis c ON c.ficha = b.ficha AND c.db = b.db "
                                 "JOIN contratos d ON d.pk_contratos = b.fk_contratos "
                                 "JOIN consorcio e ON e.fk_contratos = d.pk_contratos AND e.empresa = v.empresa "
                                 "JOIN desfor f ON f.codif = d.fk_codif AND f.db = d.db "
                                 "WHERE e.empresa = :EMPRESA AND SUBSTRING(c.catec FROM 8 FOR 2) = '70' "
                                 "AND SUBSTRING(c.catec FROM 5 FOR 2) IN ('71', '73', '74') "
                                 "AND EXTRACT(MONTH FROM v.dtpag) = :MES AND EXTRACT(YEAR FROM v.dtpag) = :ANO"
                                 ") GROUP BY 1, 2, 3 ORDER BY 1, 2, 3")});
}
