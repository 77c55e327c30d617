// 5.05 PAREC: the month's updates of the revenue estimate per nature
// (record 10) and their funding sources (record 11).
// Unlike 2023: the funding source of record 11 has three digits; no
// pre-check of the revenue codes; the plain revenues' updates come before
// the deductions', as the two parts of the query give them.
// Records: Registro10 and Registro11, this year's tables.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

namespace PAREC_2022_ {

using CamposCds::campo;

QString tipoAtualizacao(const TValores& v)
{
    return campo(v.cds, "TIPOATUALIZACAO");
}

// The direction of an update travels in its type: the amounts go unsigned.
const TTabelaCampos<TValores>& Registro10()
{
    namespace R = REC_2022_;
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = R::sequencia},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = R::orgao},
        {.nome = "deducaoReceita", .tipo = u"TF", .tamanho = 1, .valor = R::deducao},
        {.nome = "identDeducao", .tipo = u"ST", .tamanho = 2, .valor = R::identDeducao},
        {.nome = "naturezaReceita", .tipo = u"ST", .tamanho = 8, .valor = R::natureza},
        {.nome = "tipoAtualizacao", .tipo = u"IN", .tamanho = 1, .valor = tipoAtualizacao},
        {.nome = "vlAcrescidoReduzido", .tipo = u"VL", .tamanho = 14, .valor = R::semSinal},
    };
    return t;
}

const TTabelaCampos<TValores>& Registro11()
{
    namespace R = REC_2022_;
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = R::sequencia},
        {.nome = "codFontRecursos", .tipo = u"IN", .tamanho = 3, .valor = R::fonte},
        {.nome = "vlFonte", .tipo = u"VL", .tamanho = 14, .valor = R::semSinal},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("PAREC"), {{"10", &Registro10()}, {"11", &Registro11()}});
}

// The month's updates of the entity's estimates, plain revenues then
// deductions, per nature and update type and, `comFonte`, funding source
// (in place of the deduction's identifier); a deduction's nature is that of
// the account it deducts from.
QString sqlAtualizacoes(const TModuloGerador& dm, bool comFonte)
{
    const QString filtro = QStringLiteral(
        " JOIN rectab rto ON rto.codre = rt.codre_origem AND rto.db = rt.db "
        "WHERE rd.empresa = :EMPRESA AND EXTRACT(MONTH FROM rp.dtlan) = :MES "
        "AND EXTRACT(YEAR FROM rp.dtlan) = :ANO AND rp.valor <> 0 ");
    const QString segunda = comFonte ? dm.SQL_Fonte_Recurso(QStringLiteral("rd"), false) + QStringLiteral(" AS codFontRecursos, ")
                                     : QString();
    const QString colunas = QStringLiteral("SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezaReceita, ");
    return QStringLiteral("SELECT * FROM (SELECT '2' AS deducaoReceita, ")
           + (comFonte ? segunda : QStringLiteral("CAST(NULL AS VARCHAR(2)) AS identDeducao, ")) + colunas
           + QStringLiteral("CASE WHEN rp.valor > 0 THEN '1' ELSE '2' END AS tipoAtualizacao, "
                            "SUM(rp.valor) AS valor "
                            "FROM recalp rp "
                            "JOIN recdis rd ON rd.ficha = rp.ficha "
                            "JOIN rectab rt ON rt.pk_rectab = rd.fk_rectab ")
           + filtro
           + QStringLiteral("AND (rt.codrenumero NOT LIKE '9%' OR rt.codrenumero LIKE '999%') GROUP BY 1, 2, 3, 4 "
                            "UNION ALL SELECT '1' AS deducaoReceita, ")
           + (comFonte ? segunda : QStringLiteral("SUBSTRING(rd.codre FROM 1 FOR 2) AS identDeducao, ")) + colunas
           + QStringLiteral("CASE WHEN rp.valor > 0 THEN '2' ELSE '1' END AS tipoAtualizacao, "
                            "SUM(rp.valor) AS valor "
                            "FROM recalp rp "
                            "JOIN recdis rd ON rd.ficha = rp.ficha "
                            "JOIN recdis ded ON ded.ficha = rp.ficha_deduz "
                            "JOIN rectab rt ON rt.pk_rectab = ded.fk_rectab ")
           + filtro
           + QStringLiteral("GROUP BY 1, 2, 3, 4) x ")
           // The plain revenues' part first, each part in its groups' order.
           + (comFonte ? QStringLiteral("ORDER BY 1 DESC, 3, 4, 2") : QStringLiteral("ORDER BY 1 DESC, 2, 3, 4"));
}

// An update's sources by deduction flag, nature and update type.
QString chave(TClientDataSet& cds)
{
    return CamposCds::TLinhasPorChave::chave(
        {campo(cds, "DEDUCAORECEITA"), campo(cds, "NATUREZARECEITA"), campo(cds, "TIPOATUALIZACAO")});
}

} // namespace PAREC_2022_

void TdmGera2022::GeraAM_PAREC()
{
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    const TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
                           {QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}};
    Abrir_Consulta(PAREC_2022_::sqlAtualizacoes(*this, false), CdsAux, periodo);
    Abrir_Consulta(PAREC_2022_::sqlAtualizacoes(*this, true), CdsAux1, periodo);
    // No document goes with an update's source.
    REC_2022_::Gravar_Naturezas(*this, CdsAux, CdsAux1, PAREC_2022_::chave, PAREC_2022_::Registro10(),
                                PAREC_2022_::Registro11(), QString(), nullptr);
    Fechar_Arquivo();
}
