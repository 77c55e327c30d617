// 4.04 CONSOR: the city hall's consortia registered in the month with an
// accountability (10), the apportionment transfers (20), the consortia's
// accountability (30), in December the balances of their accounts (40) and
// the consortium records of an entity row of code 0 (50).
// Unlike 2020: a consortium whose contract has no supplier, or that has no
// contract, is sent in records 20 to 40 all the same, without CNPJ, as in
// record 10.
// Records: the shared walk of the layouts of three-digit sources writes
// them, records 20 to 40 of this year's statements.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/CONSOR/ConsorciosComPrestacao.h"
#include "generators/common/modulo/TModuloGerador.h"

void CONSOR_2019_::GeraAM_CONSOR(TModuloGerador& dm)
{
    Escritores::TConsultasConsor c;
    // The apportionment lines' commitments, each with what was paid of it
    // in the month, 0 when nothing; the contract's supplier when it has one.
    c.registro20 = QStringLiteral("SELECT cnpj, fonte_recurso, prestacao, SUM(repasse) AS repasse FROM ("
                                  "SELECT f.insmf AS cnpj, ")
                   + dm.SQL_Fonte_Recurso(QStringLiteral("c"), false)
                   + QStringLiteral(" AS fonte_recurso, "
                                    "CASE WHEN EXISTS (SELECT 1 FROM consorcio_prest p "
                                    "WHERE p.fk_consorcio = e.pk_consorcio "
                                    "AND p.mesref = :MESREF AND p.anoref = :ANOREF) THEN '1' ELSE '2' END AS prestacao, "
                                    "e.pk_consorcio, COALESCE(v.vapag, 0) AS repasse "
                                    "FROM consorcio e "
                                    "JOIN contratos d ON d.pk_contratos = e.fk_contratos "
                                    "JOIN despes b ON b.fk_contratos = d.pk_contratos "
                                    "JOIN desdis c ON c.ficha = b.ficha AND c.db = b.db "
                                    "LEFT JOIN desfor f ON f.codif = d.fk_codif AND f.db = d.db "
                                    "LEFT JOIN viewvapag v ON v.empresa = e.empresa AND v.pkemp = b.pkemp "
                                    "AND v.ficha = b.ficha "
                                    "AND EXTRACT(MONTH FROM v.dtpag) = :MES AND EXTRACT(YEAR FROM v.dtpag) = :ANO "
                                    "WHERE e.empresa = :EMPRESA AND SUBSTRING(c.catec FROM 8 FOR 2) = '70' "
                                    "AND SUBSTRING(c.catec FROM 5 FOR 2) IN ('71', '73', '74')"
                                    ") GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
    // The month's accountability of the natures of modality 90, 95 or 96.
    c.registro30 = QStringLiteral("SELECT b.insmf, e.mesref, SUBSTRING(d.cfpro FROM 1 FOR 2) AS funcao, "
                                  "SUBSTRING(d.cfpro FROM 4 FOR 3) AS subfuncao, "
                                  "SUBSTRING(f.catec FROM 1 FOR 9) AS natureza, "
                                  "SUBSTRING(f.catec FROM 11 FOR 2) AS subelemento, ")
                   + dm.SQL_Fonte_Recurso(QStringLiteral("d"), true)
                   + QStringLiteral(" AS fonte_recurso, "
                                    "SUM(f.vlr_empenhado) AS empenhado, SUM(f.vlr_empenhadoa) AS empenhadoa, "
                                    "SUM(f.vlr_liquidado) AS liquidado, SUM(f.vlr_liquidadoa) AS liquidadoa, "
                                    "SUM(f.vlr_pago) AS pago, SUM(f.vlr_pagoa) AS pagoa "
                                    "FROM consorcio a "
                                    "LEFT JOIN contratos c ON c.pk_contratos = a.fk_contratos "
                                    "LEFT JOIN desfor b ON b.codif = c.fk_codif AND b.db = c.db "
                                    "JOIN consorcio_prest e ON e.fk_consorcio = a.pk_consorcio "
                                    "JOIN consorcio_pdetalhe f ON f.fk_consorcio_prest = e.pk_consorcio_prest "
                                    "JOIN consorcio_ficha d ON d.pk_consorcio_ficha = f.fk_consorcio_ficha "
                                    "JOIN tabcatec g ON g.catec = f.catec "
                                    "WHERE a.empresa = :EMPRESA AND e.mesref = :MESREF AND e.anoref = :ANOREF "
                                    "AND SUBSTRING(g.catec FROM 5 FOR 2) IN ('90', '95', '96') "
                                    "GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7");
    // What the details of the exercise's accountability received less what
    // their budget lines paid, over the same rows.
    c.registro40 = QStringLiteral("SELECT b.insmf, ") + dm.SQL_Fonte_Recurso(QStringLiteral("a"), true)
                   + QStringLiteral(" AS fonte_recurso, COALESCE(SUM(p.vlr_recebido), 0) AS recebido, "
                                    "COALESCE(SUM(a.vlr_pago), 0) AS pago "
                                    "FROM consorcio_ficha a "
                                    "JOIN consorcio e ON e.pk_consorcio = a.fk_consorcio "
                                    "LEFT JOIN contratos c ON c.pk_contratos = e.fk_contratos "
                                    "LEFT JOIN desfor b ON b.codif = c.fk_codif AND b.db = c.db "
                                    "JOIN consorcio_prest r ON r.fk_consorcio = e.pk_consorcio "
                                    "JOIN consorcio_pdetalhe p ON p.fk_consorcio_prest = r.pk_consorcio_prest "
                                    "AND p.fk_consorcio_ficha = a.pk_consorcio_ficha "
                                    "WHERE e.empresa = :EMPRESA AND r.anoref = :ANOREF "
                                    "GROUP BY 1, 2 ORDER BY 1, 2");
    Escritores::Gravar_CONSOR_Com_Prestacao(dm, c);
}
