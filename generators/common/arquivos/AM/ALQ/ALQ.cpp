// 5.19 ALQ: the month's annulments of liquidations, the returns of advances
// among them (record 10), each with its funding source (11) and, for
// personnel expenses of earlier periods, the competence (12).
// Records: registro10 (an annulment or return), record 11 (its funding
// source, by the year's table), Gravar_Competencia_Liquidacao (12, shared
// with LQD).
#include "generators/common/arquivos/AM/ALQ/ALQ.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>

namespace ALQ_ {

using CamposCds::campo;
using CamposCds::digitosData;

// Annulments are booked negative; the court wants the amount annulled.
using CamposCds::positivo;

QDate data(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd.MM.yyyy"));
}


// SQL: the month's liquidations of annulment-type commitments d, whose
// annulled commitment da's liquidation va is of the exercise, in the columns
// of SQL_Anulacoes_Liquidacao.
QString SQL_Anulacoes_DA(TModuloGerador& dm)
{
    const QString restos = Escritores::SQL_Liquidacao_Restos(QStringLiteral("dd"));
    const QString numero = QStringLiteral("CAST(COALESCE(v.liqseq_ordcronol, v.numsub) AS INTEGER)");
    return QStringLiteral("SELECT CAST('10' AS VARCHAR(2)), "
                          "CAST(RIGHT('0000000' || v.pkemp, 7) || RIGHT('0000000' || v.numsub, 7) AS VARCHAR(14)), "
                          "CAST(te.codaudesp AS VARCHAR(10)), CAST(")
           + Escritores::SQL_Unidade_Liquidacao()
           + QStringLiteral(" AS VARCHAR(20)), CAST(d.nempg AS INTEGER), "
                            "CAST(COALESCE(r.nro_emp_tce, d.nempg) AS VARCHAR(22)), da.datae, ")
           + numero + QStringLiteral(", va.datae, ") + numero
           + QStringLiteral(", CAST(v.datae AS DATE), CAST(CASE WHEN ") + restos
           + QStringLiteral(" THEN 2 ELSE 1 END AS INTEGER), CAST(CASE WHEN ") + restos + QStringLiteral(" THEN ")
           + dm.SQL_Fonte_Recurso(QStringLiteral("d"), true) + QStringLiteral(" ELSE ")
           + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false)
           + QStringLiteral(" END AS VARCHAR(7)), CAST(COALESCE(d.fonro, dd.fonro, 0) AS VARCHAR(4)), "
                            "CAST(SUBSTRING(v.produ FROM 1 FOR 500) AS VARCHAR(500)), "
                            "CAST(v.vadem AS NUMERIC(18,4)), CAST(d.fonte_tce_ant AS VARCHAR(10)), "
                            "CAST(dd.fonro AS VARCHAR(4)), CAST(")
           + Escritores::SQL_Unidade_Ficha_Liquidacao()
           + QStringLiteral(" AS VARCHAR(20)) FROM viewliq v ") + Escritores::SQL_Juncoes_Liquidacao()
           + QStringLiteral("JOIN despes da ON da.pkemp = d.pkempa "
                            "JOIN viewliq va ON va.pkemp = da.pkemp AND va.numsub = v.numsuba "
                            "WHERE v.vadem < 0 AND ")
           + dm.SQL_No_Mes(QStringLiteral("v.datae"))
           + QStringLiteral(" AND EXTRACT(YEAR FROM va.datae) = :ANO AND d.tpem = 'DA' AND ")
           + Escritores::SQL_Ficha_Liquidacao(dm, QStringLiteral("dd")) + QStringLiteral(" AND dd.empresa = :EMPRESA ")
           + dm.SQL_Da_Base(QStringLiteral("dd"));
}

} // namespace ALQ_

namespace Escritores::CamposAnulacaoLiquidacao {
using ALQ_::campo;
using ALQ_::digitosData;
QString tipo(const TValoresAnulacaoLiquidacao&) { return QStringLiteral("10"); }
QString codigo(const TValoresAnulacaoLiquidacao& v) { return campo(v.cds, "CODREDUZIDO"); }
QString orgao(const TValoresAnulacaoLiquidacao& v) { return v.dm.CodigoSicom; }
QString unidade(const TValoresAnulacaoLiquidacao& v) { return campo(v.cds, "CODUNIDADE"); }
QString nroEmpenho(const TValoresAnulacaoLiquidacao& v)
{
    const QString n = campo(v.cds, "NROEMPENHO");
    return campo(v.cds, "TPLIQUIDACAO") == QLatin1String("1") ? Completa_Zeros(n, v.dm.tamanhoEmp) : n;
}
QString dtEmpenho(const TValoresAnulacaoLiquidacao& v) { return digitosData(v.cds, "DTEMPENHO"); }
QString dtLiquidacao(const TValoresAnulacaoLiquidacao& v) { return digitosData(v.cds, "DTLIQUIDACAO"); }
QString nroLiquidacao(const TValoresAnulacaoLiquidacao& v)
{
    return Completa_Zeros(campo(v.cds, "NROLIQUIDACAO"), v.dm.tamanhoLiq);
}
QString dtAnulacao(const TValoresAnulacaoLiquidacao& v) { return digitosData(v.cds, "DTANULACAOLIQ"); }
QString nroAnulacao(const TValoresAnulacaoLiquidacao& v)
{
    return Completa_Zeros(campo(v.cds, "NROLIQUIDACAOANL"), v.dm.tamanhoLiq);
}
QString tpLiquidacao(const TValoresAnulacaoLiquidacao& v) { return campo(v.cds, "TPLIQUIDACAO"); }
QString justificativa(const TValoresAnulacaoLiquidacao& v) { return campo(v.cds, "JUSTIFICATIVA"); }
QString valor(const TValoresAnulacaoLiquidacao& v) { return ALQ_::positivo(v.cds, "VLANULADO"); }
QString unidadeFicha(const TValoresAnulacaoLiquidacao& v) { return campo(v.cds, "CODUNIDADEFICHA"); }
QString nroEmpenhoSuite(const TValoresAnulacaoLiquidacao& v)
{
    return Completa_Zeros(campo(v.cds, "NRO_EMP_KWIM"), v.dm.tamanhoEmp);
}
} // namespace Escritores::CamposAnulacaoLiquidacao

const Escritores::TTabelaAnulacaoLiquidacao& Escritores::Registro10_ALQ()
{
    using namespace CamposAnulacaoLiquidacao;
    static const TTabelaAnulacaoLiquidacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = codigo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = nroEmpenho},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = dtEmpenho},
        {.nome = "dtLiquidacao", .tipo = u"ST", .tamanho = 8, .valor = dtLiquidacao},
        {.nome = "nroLiquidacao", .tipo = u"ST", .tamanho = 22, .valor = nroLiquidacao},
        {.nome = "dtAnulacaoLiq", .tipo = u"ST", .tamanho = 8, .valor = dtAnulacao},
        {.nome = "nroLiquidacaoANL", .tipo = u"ST", .tamanho = 22, .valor = nroAnulacao},
        {.nome = "tpLiquidacao", .tipo = u"TF", .tamanho = 1, .valor = tpLiquidacao},
        {.nome = "justificativaAnulacao", .tipo = u"ST", .tamanho = 500, .valor = justificativa},
        {.nome = "vlAnulado", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

const Escritores::TTabelaAnulacaoLiquidacao& Escritores::Registro10_ALQ_Ficha()
{
    static const TTabelaAnulacaoLiquidacao t = [] {
        TTabelaAnulacaoLiquidacao r = Registro10_ALQ();
        r[3].valor = CamposAnulacaoLiquidacao::unidadeFicha;
        r[4].valor = CamposAnulacaoLiquidacao::nroEmpenhoSuite;
        return r;
    }();
    return t;
}

void Escritores::GeraAM_ALQ(TModuloGerador& dm)
{
    GeraAM_ALQ_Fontes(dm, Registro11_ALQ());
}

TModuloGerador::TValores Escritores::Valores_Anulacoes_Liquidacao(TModuloGerador& dm)
{
    return dm.Valores_No_Mes({{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                              {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}});
}

QString Escritores::SQL_Anulacoes_Liquidacao(TModuloGerador& dm)
{
    const QString restosDD = SQL_Liquidacao_Restos(QStringLiteral("dd"));
    // The annulled liquidations of the exercise.
    const QString anuladas =
        QStringLiteral("SELECT CAST('10' AS VARCHAR(2)) AS tiporegistro, "
                       "CAST(RIGHT('0000000' || v.pkemp, 7) || RIGHT('0000000' || v.numsub, 7) AS VARCHAR(14)) "
                       "AS codreduzido, CAST(te.codaudesp AS VARCHAR(10)) AS codigoorgao, CAST(")
        + SQL_Unidade_Liquidacao()
        + QStringLiteral(" AS VARCHAR(20)) AS codunidade, "
                         "CAST(d.nempg AS INTEGER) AS nro_emp_kwim, "
                         "CAST(COALESCE(r.nro_emp_tce, d.nempg) AS VARCHAR(22)) AS nroempenho, "
                         "d.datae AS dtempenho, "
                         "CAST(COALESCE(va.liqseq_ordcronol, va.numsub) AS INTEGER) AS nroliquidacao, "
                         "va.datae AS dtliquidacao, "
                         "CAST(COALESCE(v.liqseq_ordcronol, v.numsub) AS INTEGER) AS nroliquidacaoanl, "
                         "CAST(v.datae AS DATE) AS dtanulacaoliq, "
                         "CAST(CASE WHEN ")
        + restosDD + QStringLiteral(" THEN 2 ELSE 1 END AS INTEGER) AS tpliquidacao, CAST(CASE WHEN ") + restosDD
        + QStringLiteral(" THEN ") + dm.SQL_Fonte_Recurso(QStringLiteral("d"), true) + QStringLiteral(" ELSE ")
        + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false)
        + QStringLiteral(" END AS VARCHAR(7)) AS codfonterecursos, "
                         "CAST(COALESCE(d.fonro, dd.fonro, 0) AS VARCHAR(4)) AS codco, "
                         "CAST(SUBSTRING(v.produ FROM 1 FOR 500) AS VARCHAR(500)) AS justificativa, "
                         "CAST(v.vadem AS NUMERIC(18,4)) AS vlanulado, "
                         "CAST(d.fonte_tce_ant AS VARCHAR(10)) AS fonteant, CAST(dd.fonro AS VARCHAR(4)) AS fonroficha, "
                         "CAST(")
        + SQL_Unidade_Ficha_Liquidacao()
        + QStringLiteral(" AS VARCHAR(20)) AS codunidadeficha "
                         "FROM viewliq v "
                         "JOIN viewliq va ON va.pkemp = v.pkemp AND va.numsub = v.numsuba ")
        + SQL_Juncoes_Liquidacao()
        + QStringLiteral("WHERE v.vadem < 0 AND ") + dm.SQL_No_Mes(QStringLiteral("v.datae"))
        + QStringLiteral(" AND EXTRACT(YEAR FROM va.datae) = :ANO AND COALESCE(d.tpem, '') <> 'DA' AND ")
        + SQL_Ficha_Liquidacao(dm, QStringLiteral("dd")) + QStringLiteral(" AND dd.empresa = :EMPRESA ")
        + dm.SQL_Da_Base(QStringLiteral("dd"));
    return anuladas;
}

void Escritores::GeraAM_ALQ_Selecao(TModuloGerador& dm, const QString& selecao, const TModuloGerador::TValores& valores,
                                    const TTabelaAnulacaoLiquidacao& tabela10,
                                    const TTabelaFonteLiquidacao& registro11)
{
    using ALQ_::campo;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Abrir_Consulta(selecao, dm.CdsAux, valores);

    // Record 12: the competence of the annulled personnel expenses.
    const QString elemento = SQL_Elemento_Competencia();
    dm.Abrir_Consulta(
        QStringLiteral("SELECT tiporegistro, nempg, elemento, codreduzido2, mescompetencia, exerciciocompetencia, "
                       "SUM(vadem) * -1 AS vldespexercant FROM (SELECT '12' AS tiporegistro, d.nempg, ")
            + elemento
            + QStringLiteral(" AS elemento, RIGHT('0000000' || v.pkemp, 7) || RIGHT('0000000' || v.numsub, 7) "
                             "AS codreduzido2, CASE ")
            + elemento
            + QStringLiteral(" WHEN '91' THEN LPAD(CAST(EXTRACT(MONTH FROM v.datae) AS VARCHAR(2)), 2, '0') "
                             "ELSE LPAD(CAST(EXTRACT(MONTH FROM d.dt_apuracao) AS VARCHAR(2)), 2, '0') END "
                             "AS mescompetencia, CASE ")
            + elemento
            + QStringLiteral(" WHEN '91' THEN CAST(EXTRACT(YEAR FROM v.datae) AS VARCHAR(4)) "
                             "ELSE CAST(EXTRACT(YEAR FROM d.dt_apuracao) AS VARCHAR(4)) END AS exerciciocompetencia, "
                             "v.vadem FROM viewliq v "
                             "JOIN viewliq va ON va.pkemp = v.pkemp AND va.numsub = v.numsuba "
                             "JOIN despes d ON d.pkemp = v.pkemp "
                             "JOIN desdis dd ON dd.ficha = d.ficha "
                             "WHERE v.vadem < 0 AND ")
            + dm.SQL_No_Mes(QStringLiteral("v.datae"))
            + QStringLiteral(" AND EXTRACT(YEAR FROM va.datae) = :ANO AND dd.empresa = :EMPRESA AND dd.extra = 'N' ")
            + dm.SQL_Da_Base(QStringLiteral("dd"))
            // The element is tested where the commitment is read too, so that
            // the month's other rows are not joined to their budget lines.
            + QStringLiteral(" AND ") + elemento
            + QStringLiteral(" IS NOT NULL) WHERE elemento IS NOT NULL GROUP BY 1, 2, 3, 4, 5, 6"),
        dm.CdsAux2,
        dm.Valores_No_Mes({{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}}));

    if (dm.CdsAux.Eof()) {
        dm.Gravar_Arquivo_Vazio();
    } else {
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
        while (!dm.CdsAux.Eof()) {
            dm.Gravar_Linha(Formata_Registro(tabela10, TValoresAnulacaoLiquidacao{dm, dm.CdsAux}), true);
            // Its one funding source, of the whole amount: the same row.
            dm.Gravar_Linha(Formata_Registro(registro11, TValoresFonteLiquidacao{dm, dm.CdsAux,
                                                                                 campo(dm.CdsAux, "CODREDUZIDO")}),
                            true);
            Gravar_Competencia_Liquidacao(dm, dm.CdsAux2, campo(dm.CdsAux, "CODREDUZIDO"));
            dm.Proximo_Registro();
        }
    }
    dm.CdsAux2.Close();
    dm.Fechar_Arquivo();
}

std::vector<TRegraLida> Escritores::Regras_ALQ(const TRegrasALQ& regras)
{
    const QString p = QStringLiteral("arquivos/AM/ALQ/ALQ.h TRegrasALQ");
    return {Regra_Valor(p, "devolucaoPelaLiquidacao", regras.devolucaoPelaLiquidacao),
            Regra_Valor(p, "peloNumeroDoEmpenho", regras.peloNumeroDoEmpenho)};
}

void Escritores::GeraAM_ALQ_Fontes(TModuloGerador& dm, const TTabelaFonteLiquidacao& registro11,
                                   const TRegrasALQ& regras, const TTabelaAnulacaoLiquidacao* registro10)
{
    const bool devolucaoPelaLiquidacao = regras.devolucaoPelaLiquidacao;
    const bool peloNumeroDoEmpenho = regras.peloNumeroDoEmpenho;
    const QString restosF = SQL_Liquidacao_Restos(QStringLiteral("f"));
    // The annulled liquidations and the advances returned.
    const QString devolvidos =
        QStringLiteral("SELECT CAST('10' AS VARCHAR(2)), "
                       "CAST(RIGHT('0000000' || e.pkemp, 7) || RIGHT('0000000' || ")
        + (devolucaoPelaLiquidacao ? QStringLiteral("e.numsub") : QStringLiteral("a.iddev"))
        + QStringLiteral(", 7) AS VARCHAR(14)), CAST(te.codaudesp AS VARCHAR(10)), CAST(CASE WHEN ")
        + restosF
        // An empty unit court code is no code: the units' file registers that
        // unit under its body, "0" and unit, and so every file names it.
        + QStringLiteral(" THEN COALESCE(NULLIF(TRIM(tud.codtce), ''), SUBSTRING(c.codlo_ant FROM 3 FOR 2) || '0' "
                         "|| SUBSTRING(c.codlo_ant FROM 5 FOR 2)) "
                         "ELSE COALESCE(NULLIF(TRIM(tudd.codtce), ''), f.orgao || '0' || f.unidade) END AS "
                         "VARCHAR(20)), "
                         "CAST(c.nempg AS INTEGER), CAST(c.nempg AS VARCHAR(22)), c.datae, "
                         "CAST(COALESCE(e.liqseq_ordcronol, e.numsub) AS INTEGER), e.datae, "
                         "CAST(COALESCE(al.liqseq_ordcronol, ae.pkemp) AS INTEGER), a.data_devol, CAST(CASE WHEN ")
        + restosF + QStringLiteral(" THEN 2 ELSE 1 END AS INTEGER), CAST(CASE WHEN ") + restosF + QStringLiteral(" THEN ")
        + dm.SQL_Fonte_Recurso(QStringLiteral("c"), true) + QStringLiteral(" ELSE ")
        + dm.SQL_Fonte_Recurso(QStringLiteral("f"), false) + QStringLiteral(" END AS VARCHAR(7)), CAST(CASE WHEN ") + restosF
        + QStringLiteral(" THEN c.fonro ELSE f.fonro END AS VARCHAR(4)), "
                         "CAST(SUBSTRING(al.produ FROM 1 FOR 500) AS VARCHAR(500)), "
                         "CAST(a.valor_devol * -1 AS NUMERIC(18,4)), CAST(c.fonte_tce_ant AS VARCHAR(10)), "
                         "CAST(f.fonro AS VARCHAR(4)), CAST(CASE WHEN ")
        + restosF
        + QStringLiteral(" THEN COALESCE(NULLIF(TRIM(tud.codtce), ''), SUBSTRING(c.codlo_ant FROM 3 FOR 2) || '0' "
                         "|| SUBSTRING(c.codlo_ant FROM 5 FOR 2)) "
                         "ELSE COALESCE(NULLIF(TRIM(tudd.codtce), ''), f.orgao || '0' || f.unidade) END AS "
                         "VARCHAR(20)) "
                         "FROM adiant_devolucao a "
                         "JOIN adiantamento b ON b.idadiant = a.idadiant "
                         "JOIN despes c ON c.pkemp = b.pkemp "
                         "JOIN dessub ds ON ds.pkemp = b.pkemp AND ds.numsub = b.numsub "
                         "JOIN viewliq e ON e.pkemp = ds.pkemp AND e.numsub = ds.numliq "
                         "JOIN desdis f ON f.ficha = c.ficha AND f.empresa = :EMPRESA "
                         "JOIN ordcre oc ON oc.iddev = a.iddev AND oc.db = f.db "
                         "JOIN despes ae ON ae.pkempa = c.pkemp AND ae.ordcre = oc.ordcre "
                         "JOIN viewliq al ON al.pkemp = ae.pkemp "
                         "LEFT JOIN tabempresa te ON te.empresa = f.empresa AND te.db = f.db "
                         "LEFT JOIN tabunidade tud ON tud.codlo = c.codlo_ant AND tud.db = f.db "
                         "LEFT JOIN tabunidade tudd ON tudd.codlo = f.codlo AND tudd.db = f.db "
                         "WHERE a.valor_devol <> 0 AND a.data_devol BETWEEN :INI AND :FIM ")
        + dm.SQL_Da_Base(QStringLiteral("f"));
    // The returns by the month's first and last days.
    TModuloGerador::TValores valores = Valores_Anulacoes_Liquidacao(dm);
    valores.emplace_back(QStringLiteral("INI"), Variant(ALQ_::data(dm.DataINI)));
    valores.emplace_back(QStringLiteral("FIM"), Variant(ALQ_::data(dm.DataFIM)));
    GeraAM_ALQ_Selecao(dm,
                       SQL_Anulacoes_Liquidacao(dm) + QStringLiteral(" UNION ") + devolvidos
                           + (peloNumeroDoEmpenho ? QStringLiteral(" ORDER BY 5, 7, 8, 9, 10, 11")
                                                  : QStringLiteral(" ORDER BY 6, 7, 8, 9, 10, 11")),
                       valores, registro10 ? *registro10 : Registro10_ALQ(), registro11);
}

void Escritores::GeraAM_ALQ_Com_Anulacoes_DA(TModuloGerador& dm)
{
    // By commitment number (the suite's integer NEMPG: 57 before 100) and
    // date, then annulment number and date.
    GeraAM_ALQ_Selecao(dm,
                       SQL_Anulacoes_Liquidacao(dm) + QStringLiteral(" UNION ") + ALQ_::SQL_Anulacoes_DA(dm)
                           + QStringLiteral(" ORDER BY 5, 7, 10, 11"),
                       Valores_Anulacoes_Liquidacao(dm), Registro10_ALQ_Ficha(), Registro11_ALQ_Fonte3());
}

std::vector<TTabelaRegistro> Escritores::Tabelas_ALQ_Com_Anulacoes_DA()
{
    return {::Descrever(QStringLiteral("ALQ"), QStringLiteral("10"), Registro10_ALQ_Ficha()),
            ::Descrever(QStringLiteral("ALQ"), QStringLiteral("11"), Registro11_ALQ_Fonte3())};
}
