/*
 * Writes the month's estimate updates from two runs of one query. gravar opens the file, loads the
 * totals per nature into CdsAux and the same totals split by funding source into CdsAux1, then
 * passes both to Gravar_Naturezas along with chave, which builds the key that a total and its
 * sources have in common. The writer and Tabelas_AM_PAREC_Fonte_Tres_Digitos take the same two
 * static tables, so a change of field reaches the lines and their description together.
 */
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"

#include "generators/common/modulo/CamposCds.h"

namespace PAREC_TresDigitos_ {

using CamposCds::campo;
using ReceitasMes::TValores;

// The direction of an update travels in its type: the amounts go unsigned.
const TTabelaCampos<TValores>& Registro10()
{
    namespace R = ReceitasMes;
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = R::sequencia},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = R::orgao},
        {.nome = "deducaoReceita", .tipo = u"TF", .tamanho = 1, .valor = R::deducao},
        {.nome = "identDeducao", .tipo = u"ST", .tamanho = 2, .valor = R::identDeducao},
        {.nome = "naturezaReceita", .tipo = u"ST", .tamanho = 8, .valor = R::natureza},
        {.nome = "tipoAtualizacao", .tipo = u"IN", .tamanho = 1, .valor = R::tipoAtualizacao},
        {.nome = "vlAcrescidoReduzido", .tipo = u"VL", .tamanho = 14, .valor = R::semSinal},
    };
    return t;
}

const TTabelaCampos<TValores>& Registro11()
{
    namespace R = ReceitasMes;
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = R::sequencia},
        {.nome = "codFontRecursos", .tipo = u"IN", .tamanho = 3, .valor = R::fonte},
        {.nome = "vlFonte", .tipo = u"VL", .tamanho = 14, .valor = R::semSinal},
    };
    return t;
}

// The month's updates of the entity's estimates, plain revenues then
// deductions, per deduction identifier, nature and update type and,
// `comFonte`, funding source; a deduction's nature is that of the account
// it deducts from.
QString sqlAtualizacoes(const TModuloGerador& dm, bool comFonte)
{
    // Both halves of the union append this text, so each must have joined rp, rd and rt before it.
    // The nature is read from rto, the origin account of rt. Zero amounts stay out because the
    // CASE has no outcome for them: a plain zero would fall to type '2'. The closing space keeps
    // GROUP BY apart in the deductions' half.
    const QString filtro = QStringLiteral(
        " JOIN rectab rto ON rto.codre = rt.codre_origem AND rto.db = rt.db "
        "WHERE rd.empresa = :EMPRESA AND EXTRACT(MONTH FROM rp.dtlan) = :MES "
        "AND EXTRACT(YEAR FROM rp.dtlan) = :ANO AND rp.valor <> 0 ");
    // In both halves the source comes from rd, the update's own budget line. As a third column it
    // moves nature and type to positions 4 and 5, so the GROUP BY and ORDER BY numbers must change
    // with it.
    const QString segunda = comFonte ? dm.SQL_Fonte_Recurso(QStringLiteral("rd"), false) + QStringLiteral(" AS codFontRecursos, ")
                                     : QString();
    const QString identPlano = QStringLiteral("CAST(NULL AS VARCHAR(2)) AS identDeducao, ");
    const QString identDeducao = QStringLiteral("SUBSTRING(rd.codre FROM 1 FOR 2) AS identDeducao, ");
    const QString grupo = comFonte ? QStringLiteral("GROUP BY 1, 2, 3, 4, 5") : QStringLiteral("GROUP BY 1, 2, 3, 4");
    const QString colunas = QStringLiteral("SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezaReceita, ");
    // Positive and negative updates are grouped apart and do not net out: for a plain revenue,
    // +100 and -40 give a type '1' row of 100 and a type '2' row of -40. For a deduction the types
    // swap, so -40 gives '1'. Codes beginning with 9 stay out of the plain half, except those
    // beginning with 999.
    return QStringLiteral("SELECT * FROM (SELECT '2' AS deducaoReceita, ")
           + identPlano + segunda + colunas
           + QStringLiteral("CASE WHEN rp.valor > 0 THEN '1' ELSE '2' END AS tipoAtualizacao, "
                            "SUM(rp.valor) AS valor "
                            "FROM recalp rp "
                            "JOIN recdis rd ON rd.ficha = rp.ficha "
                            "JOIN rectab rt ON rt.pk_rectab = rd.fk_rectab ")
           + filtro
           + QStringLiteral("AND (rt.codrenumero NOT LIKE '9%' OR rt.codrenumero LIKE '999%') ") + grupo
           + QStringLiteral(" UNION ALL SELECT '1' AS deducaoReceita, ")
           + identDeducao + segunda + colunas
           + QStringLiteral("CASE WHEN rp.valor > 0 THEN '2' ELSE '1' END AS tipoAtualizacao, "
                            "SUM(rp.valor) AS valor "
                            "FROM recalp rp "
                            "JOIN recdis rd ON rd.ficha = rp.ficha "
                            "JOIN recdis ded ON ded.ficha = rp.ficha_deduz "
                            "JOIN rectab rt ON rt.pk_rectab = ded.fk_rectab ")
           + filtro + grupo
           + QStringLiteral(") x ")
           // The plain revenues' part first, each part in its groups' order.
           + (comFonte ? QStringLiteral("ORDER BY 1 DESC, 4, 5, 2, 3") : QStringLiteral("ORDER BY 1 DESC, 2, 3, 4"));
}

// An update's sources by deduction flag, identifier, nature and update
// type: two deductions of one nature never repeat each other's sources.
QString chave(TClientDataSet& cds)
{
    // The source is left out of the key, so several rows of the second query can share the key of
    // one total. The queries sort differently, by identifier first without sources and by nature
    // first with them, so row position cannot pair them.
    return CamposCds::TLinhasPorChave::chave({campo(cds, "DEDUCAORECEITA"), campo(cds, "IDENTDEDUCAO"),
                                              campo(cds, "NATUREZARECEITA"), campo(cds, "TIPOATUALIZACAO")});
}

void gravar(TModuloGerador& dm)
{
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    const TModuloGerador::TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                                           {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                                           {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};
    dm.Abrir_Consulta(sqlAtualizacoes(dm, false), dm.CdsAux, periodo);
    dm.Abrir_Consulta(sqlAtualizacoes(dm, true), dm.CdsAux1, periodo);
    // No document goes with an update's source.
    ReceitasMes::Gravar_Naturezas(dm, dm.CdsAux, dm.CdsAux1, chave, Registro10(), Registro11(), {}, nullptr);
    dm.Fechar_Arquivo();
}

} // namespace PAREC_TresDigitos_

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos()
{
    using namespace PAREC_TresDigitos_;
    // The pointers stay valid after the return because both tables are function statics.
    return Descrever<TValores>(QStringLiteral("PAREC"), {{"10", &Registro10()}, {"11", &Registro11()}});
}

void Escritores::GeraAM_PAREC_Fonte_Tres_Digitos(TModuloGerador& dm)
{
    PAREC_TresDigitos_::gravar(dm);
}
