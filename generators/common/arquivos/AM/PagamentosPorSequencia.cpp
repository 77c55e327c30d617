// See PagamentosPorSequencia.h.
#include "generators/common/arquivos/AM/PagamentosPorSequencia.h"
#include "generators/common/formato/TCampo.h"

#include "generators/common/modulo/CamposCds.h"

#include "generators/common/modulo/TModuloBaseCliente.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace PagamentosPorSequencia {

// Both parts are padded before they are cut, so a short code keeps its characters in place: a
// column of '1' becomes '01' and gives '1', a vingrupo of '500' gives '00', and the source is
// '100'. A null on either side makes the whole source null.
QString SQL_Fonte(const char* alias, const char* coluna)
{
    return QStringLiteral("SUBSTRING(LPAD(%1.%2, 2, '0') FROM 2 FOR 1) || SUBSTRING(LPAD(%1.vingrupo, 3, '0') FROM 2 FOR 2)")
        .arg(QLatin1String(alias), QLatin1String(coluna));
}

QString SQL_Unidade(bool semRestos)
{
    // The last fallback for a former unit is cut from its local code: codlo_ant '020103' gives
    // '01', then '0', then '03', that is '01003'. With `semRestos` the text does not name alias r,
    // so it asks for no join to TCE_RESTOS.
    return QStringLiteral("CASE WHEN dd.extra = 'S' THEN COALESCE(")
           + (semRestos ? QString() : QStringLiteral("r.unidade_tce, "))
           // An empty unit court code is no code: the units' file registers that
           // unit under its body, "0" and unit, and so every file names it.
           + QStringLiteral("NULLIF(TRIM(ta.codtce), ''), SUBSTRING(dp.codlo_ant FROM 3 FOR 2) || '0' || "
                            "SUBSTRING(dp.codlo_ant FROM 5 FOR 2)) "
                            "ELSE COALESCE(NULLIF(TRIM(tu.codtce), ''), dd.orgao || '0' || dd.unidade) END");
}

QString SQL_Unidade_Completa()
{
    return QStringLiteral("CASE WHEN dd.extra = 'S' THEN dp.codlo_ant ELSE dd.codlo END");
}

QString SQL_Tipo_Pagamento()
{
    // The branches are tried in order: element 71 gives '2' even on a 3211 allocation, and a 3211
    // row whose rproc is neither 'S' nor 'N' falls to '1'.
    return QStringLiteral("CASE WHEN dp.elemento = '71' THEN '2' "
                          "WHEN dd.balco LIKE '3211%' AND dd.rproc = 'S' THEN '3' "
                          "WHEN dd.balco LIKE '3211%' AND dd.rproc = 'N' THEN '4' ELSE '1' END");
}

QString SQL_Nro_Liquidacao()
{
    // The kind's CASE is embedded whole, in parentheses, so number and kind judge a row alike. The
    // chronological number wins over numsub unless it is null.
    return QStringLiteral("CASE WHEN (") + SQL_Tipo_Pagamento()
           + QStringLiteral(") = '3' THEN 0 ELSE COALESCE(v.liqseq_ordcronol, v.numsub) END");
}

QString SQL_Dt_Liquidacao()
{
    return QStringLiteral("CASE WHEN (") + SQL_Tipo_Pagamento() + QStringLiteral(") = '3' THEN NULL ELSE v.datae END");
}

QString SQL_Dotacao_Tomada()
{
    // The outer parentheses hold the OR together when the condition is put after an AND.
    return QStringLiteral(" (dd.extra = 'N' OR (dd.extra = 'S' AND dd.balco LIKE '3211%')) ");
}

QString SQL_Nro_Empenho()
{
    return QStringLiteral("COALESCE(r.nro_emp_tce, CAST(dp.nempg AS VARCHAR(22)))");
}

QString SQL_Tipo_Documento()
{
    return QStringLiteral("CASE WHEN cq.tipodocfinan = 2 THEN '01' WHEN cq.tipodocfinan = 6 THEN '02' "
                          "WHEN cq.tipodocfinan = 5 THEN '03' ELSE '99' END");
}

QString SQL_Descricao_Documento()
{
    // A null kind is read as 0, because NULL NOT IN (...) is unknown and would lose the
    // description. The three codes must stay the same as in SQL_Tipo_Documento, so that a
    // description is looked for only with '99'.
    return QStringLiteral("CASE WHEN COALESCE(cq.tipodocfinan, 0) NOT IN (2, 6, 5) "
                          "THEN COALESCE(NULLIF(TRIM(cq.descr_tipodocfinan), ''), doc.descr) END");
}

QString SQL_Conta()
{
    return QStringLiteral("COALESCE(NULLIF(TRIM(dc.codigo_tce), ''), CAST(dc.conta AS VARCHAR(20)))");
}

QString SQL_Retencoes(const QString& daBase, const QString& porNome, const QString& porTipo,
                      const QString& nroLiquidacao)
{
    // One half of the UNION, from just after the payment kind's expression; %1 to %3 are filled
    // below. `nroLiquidacao`, `daBase` and the month's condition become part of the template, so
    // they must hold no "%" followed by a digit; `porNome` and `porTipo` go in as arguments of a
    // single pass and may.
    const QString retencoes =
        QStringLiteral(" AS tipoop, e.ordpg AS nroop, e.db AS db, dp.nempg AS nroempenho, ") + nroLiquidacao
        + QStringLiteral(" AS nroliquidacao, %1 AS tiporetencao, %2 AS descricaoretencao, a.valor AS vlretencao "
                         "FROM descsub a "
                         "JOIN dessub s ON s.pkemp = a.pkemp AND s.numsub = a.numsub AND s.db = a.db "
                         "JOIN rateio_pagamento e ON e.pkemp = s.pkemp AND e.numsub = s.numsub AND e.db = s.db "
                         "JOIN despes dp ON dp.pkemp = s.pkemp AND dp.db = s.db "
                         "JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db "
                         "JOIN viewliq v ON v.pkemp = s.pkemp AND v.numsub = s.numliq AND v.db = s.db "
                         "JOIN recdis c ON c.pk_recdis = a.fk_recdis AND c.db = a.db "
                         "LEFT JOIN rectab f ON f.pk_rectab = c.fk_rectab AND f.db = c.db "
                         "LEFT JOIN extra x ON x.extra = c.ficha_extra AND x.db = c.db "
                         "LEFT JOIN tipo_extra tx ON tx.codigo = x.cod_tipoextra AND tx.db = x.db "
                         "WHERE a.valor > 0 AND a.comp = 'S' AND e.cheqn = 'DESCONTO' AND e.empresa = :EMPRESA AND ")
        + TModuloBaseCliente::SQL_No_Mes(QStringLiteral("e.dtlan")) + QStringLiteral(" AND %3") + daBase;
    // Cast to the same VARCHAR(100) as the null of the other half, so that the UNION's columns
    // agree. A null subtype takes the ELSE.
    const QString descricaoTipo =
        QStringLiteral("CAST(CASE WHEN tx.codsubtipo BETWEEN 1 AND 4 THEN '' ELSE tx.descr_subtipo END AS VARCHAR(100))");
    // The halves exclude each other: extra 'S' with balco '32119' falls in the first, with a null
    // balco in the second, where COALESCE keeps NOT LIKE from being unknown. The outer SUM leaves
    // one row per order, commitment, liquidation, type and description.
    return QStringLiteral("SELECT tipoop, nroop, db, nroempenho, nroliquidacao, tiporetencao, descricaoretencao, "
                          "SUM(vlretencao) AS vlretencao FROM (SELECT ")
           + SQL_Tipo_Pagamento()
           + retencoes.arg(porNome, QStringLiteral("CAST(NULL AS VARCHAR(100))"),
                           QStringLiteral("(c.extra = 'N' OR (c.extra = 'S' AND c.balco LIKE '3211%'))"))
           + QStringLiteral(" UNION SELECT ") + SQL_Tipo_Pagamento()
           + retencoes.arg(porTipo, descricaoTipo,
                           QStringLiteral("c.extra = 'S' AND COALESCE(c.balco, '') NOT LIKE '3211%'"))
           + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 2, 4, 5, 6");
}

QString Numero_Empenho(const QString& numero, const QString& tipo, int tamanho)
{
    return tipo == QLatin1String("3") || tipo == QLatin1String("4") ? numero : Completa_Zeros(numero, tamanho);
}

QString Numero_Liquidacao(const QString& numero, const QString& tipo, int tamanho)
{
    // Without this the 0 that SQL_Nro_Liquidacao gives for kind 3 would be sent as a number.
    return tipo == QLatin1String("3") ? QString() : Completa_Zeros(numero, tamanho);
}

QString Montante(double valor)
{
    return CamposCds::centavos(valor);
}

QString Descricao_Retencao(const QString& tipo, const QString& descricao)
{
    // Trimmed only to compare: "0001 " counts as 0001, while "1" without its zeros matches none
    // and keeps its text.
    const QString t = tipo.trimmed();
    if (t == QLatin1String("0001") || t == QLatin1String("0002") || t == QLatin1String("0003")
        || t == QLatin1String("0004"))
        return QString();
    if (t == QLatin1String("9999"))
        return QStringLiteral("OUTRAS RECEITAS");
    return descricao.left(50);
}

QString Linha_Retencao_Texto(const QString& linha, const QString& tipo, const QString& descricao, double valor)
{
    return Linha_Texto({QStringLiteral("13"), linha, tipo, Descricao_Retencao(tipo, descricao), Montante(valor)});
}

QString Tipo_Documento_Credor(const TPagamento& p)
{
    // The codes cross: supplier kind '01' is sent as "2" and '02' as "1". The comparison is exact,
    // with no trimming.
    if (p.codtipCredor == QLatin1String("01"))
        return QStringLiteral("2");
    if (p.codtipCredor == QLatin1String("02"))
        return QStringLiteral("1");
    return QStringLiteral(" ");
}

} // namespace PagamentosPorSequencia
