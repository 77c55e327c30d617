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

QString tipo10(const TValores&)
{
    return QStringLiteral("10");
}
QString tipo11(const TValores&)
{
    return QStringLiteral("11");
}
QString sequencia(const TValores& v)
{
    return v.sequencia;
}
QString orgao(const TValores& v)
{
    return v.dm.CodigoSicom;
}
QString deducao(const TValores& v)
{
    return campo(v.cds, "DEDUCAORECEITA");
}
QString identDeducao(const TValores& v)
{
    return campo(v.cds, "IDENTDEDUCAO");
}
QString natureza(const TValores& v)
{
    return campo(v.cds, "NATUREZARECEITA");
}
QString tipoAtualizacao(const TValores& v)
{
    return campo(v.cds, "TIPOATUALIZACAO");
}
QString fonte(const TValores& v)
{
    return campo(v.cds, "CODFONTRECURSOS");
}
// The direction of an update travels in its type: the amount goes unsigned.
QString valor(const TValores& v)
{
    return CamposCds::valor(v.cds, "VALOR").remove(QLatin1Char('-'));
}

const TTabelaCampos<TValores>& Registro10()
{
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo10},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = sequencia},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = orgao},
        {.nome = "deducaoReceita", .tipo = u"TF", .tamanho = 1, .valor = deducao},
        {.nome = "identDeducao", .tipo = u"ST", .tamanho = 2, .valor = identDeducao},
        {.nome = "naturezaReceita", .tipo = u"ST", .tamanho = 8, .valor = natureza},
        {.nome = "tipoAtualizacao", .tipo = u"IN", .tamanho = 1, .valor = tipoAtualizacao},
        {.nome = "vlAcrescidoReduzido", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

const TTabelaCampos<TValores>& Registro11()
{
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo11},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = sequencia},
        {.nome = "codFontRecursos", .tipo = u"IN", .tamanho = 3, .valor = fonte},
        {.nome = "vlFonte", .tipo = u"VL", .tamanho = 14, .valor = valor},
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

} // namespace PAREC_2022_

void TdmGera2022::GeraAM_PAREC()
{
    using PAREC_2022_::campo;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
                           {QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}};
    Abrir_Consulta(PAREC_2022_::sqlAtualizacoes(*this, false), CdsAux, periodo);
    Abrir_Consulta(PAREC_2022_::sqlAtualizacoes(*this, true), CdsAux1, periodo);
    // An update's sources by deduction flag, nature and update type.
    using CamposCds::TLinhasPorChave;
    const auto chave = [](TClientDataSet& cds) {
        return TLinhasPorChave::chave(
            {campo(cds, "DEDUCAORECEITA"), campo(cds, "NATUREZARECEITA"), campo(cds, "TIPOATUALIZACAO")});
    };
    const TLinhasPorChave fontes(CdsAux1, [&] { return chave(CdsAux1); });
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    int sequencia = 0;
    while (!CdsAux.Eof()) {
        const QString seq = QString::number(++sequencia);
        Verificar_Codigo_Deducao(campo(CdsAux, "DEDUCAORECEITA"), campo(CdsAux, "IDENTDEDUCAO"));
        Gravar_Linha(Formata_Registro(PAREC_2022_::Registro10(), PAREC_2022_::TValores{*this, CdsAux, seq}), true);
        ++Contador;
        for (const int linha : fontes.linhas(chave(CdsAux))) {
            CdsAux1.setRecNo(linha);
            Gravar_Linha(Formata_Registro(PAREC_2022_::Registro11(), PAREC_2022_::TValores{*this, CdsAux1, seq}),
                         true);
            ++Contador;
        }
        Proximo_Registro();
    }
    CdsAux1.Close();
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
