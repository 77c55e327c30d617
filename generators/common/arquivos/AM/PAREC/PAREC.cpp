// 5.04 PAREC: the month's updates of the revenue estimate (record 10) and
// their funding sources (record 11).
// Records: registro10 (the update per nature), registro11 (its funding
// sources).
#include "generators/common/arquivos/AM/PAREC/PAREC.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace PAREC_ {

using CamposCds::campo;

// The direction of an update travels in its type: the amount goes unsigned.
QString semSinal(double v)
{
    return Formata_Valor(v, 2).remove(QLatin1Char('-'));
}

// The month's updates of the entity's estimates, plain revenues then
// deductions, per deduction identifier, nature and update type and,
// `comFonte`, funding source; a deduction's nature is that of the account
// it deducts from.
QString sqlAtualizacoes(const TModuloGerador& dm, bool comFonte)
{
    const QString filtro = QStringLiteral(
        " WHERE rd.empresa = :EMPRESA AND EXTRACT(MONTH FROM rp.dtlan) = :MES "
        "AND EXTRACT(YEAR FROM rp.dtlan) = :ANO AND rp.valor <> 0 ");
    const QString origem = QStringLiteral(" JOIN rectab rto ON rto.codre = rt.codre_origem AND rto.db = rt.db ");
    const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("rd"), false);
    const QString grupo = comFonte ? QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ") : QStringLiteral(" GROUP BY 1, 2, 3, 4 ");
    const QString daFonte = comFonte ? fonte + QStringLiteral(" AS codFontRecursos, ") : QString();
    return QStringLiteral("SELECT '2' AS deducaoReceita, ") + daFonte
           + QStringLiteral("CAST(NULL AS VARCHAR(2)) AS identDeducao, ")
           + QStringLiteral("SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezaReceita, "
                            "CASE WHEN rp.valor > 0 THEN '1' ELSE '2' END AS tipoAtualizacao, "
                            "SUM(rp.valor) AS valor "
                            "FROM recalp rp "
                            "JOIN recdis rd ON rd.ficha = rp.ficha "
                            "JOIN rectab rt ON rt.pk_rectab = rd.fk_rectab ")
           + origem + filtro
           + QStringLiteral("AND (rt.codrenumero NOT LIKE '9%' OR rt.codrenumero LIKE '999%') ") + grupo
           + QStringLiteral(" UNION SELECT '1' AS deducaoReceita, ") + daFonte
           + QStringLiteral("SUBSTRING(rd.codre FROM 1 FOR 2) AS identDeducao, ")
           + QStringLiteral("SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezaReceita, "
                            "CASE WHEN rp.valor > 0 THEN '2' ELSE '1' END AS tipoAtualizacao, "
                            "SUM(rp.valor) AS valor "
                            "FROM recalp rp "
                            "JOIN recdis rd ON rd.ficha = rp.ficha "
                            "JOIN recdis ded ON ded.ficha = rp.ficha_deduz "
                            "JOIN rectab rt ON rt.pk_rectab = ded.fk_rectab ")
           + origem + filtro + grupo;
}

// The update per nature: the current row of CdsAux, numbered `seq`.
void registro10(TModuloGerador& dm, const QString& seq)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString deducao = campo(cds, "DEDUCAORECEITA");
    const QString ident = campo(cds, "IDENTDEDUCAO");
    dm.Verificar_Codigo_Deducao(deducao, ident);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, seq)
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("TF"), 1, deducao)
                        + Formata_Campo(QStringLiteral("ST"), 2, ident)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "NATUREZARECEITA"))
                        + Formata_Campo(QStringLiteral("IN"), 1, campo(cds, "TIPOATUALIZACAO"))
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        semSinal(cds.FieldByName(QStringLiteral("VALOR")).AsFloat())),
                    true);
}

// A funding source of record `seq`: the current row of CdsAux1.
void registro11(TModuloGerador& dm, const QString& seq)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, seq)
                        + Formata_Campo(QStringLiteral("IN"), 7, campo(cds, "CODFONTRECURSOS"))
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        semSinal(cds.FieldByName(QStringLiteral("VALOR")).AsFloat())),
                    true);
}

} // namespace PAREC_

void Escritores::GeraAM_PAREC(TModuloGerador& dm)
{
    using PAREC_::campo;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Verificar_Codigo_Receita();
    dm.Contador = 0;
    const TModuloGerador::TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                                           {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                                           {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};
    dm.Abrir_Consulta(PAREC_::sqlAtualizacoes(dm, false), dm.CdsAux, periodo);
    dm.Abrir_Consulta(PAREC_::sqlAtualizacoes(dm, true), dm.CdsAux1, periodo);
    // An update's sources looked up by deduction flag, identifier, nature
    // and kind, in their order: two deductions of one nature never repeat
    // each other's sources.
    using CamposCds::TLinhasPorChave;
    const auto chave = [](TClientDataSet& cds) {
        return TLinhasPorChave::chave({campo(cds, "DEDUCAORECEITA"), campo(cds, "IDENTDEDUCAO"),
                                       campo(cds, "NATUREZARECEITA"), campo(cds, "TIPOATUALIZACAO")});
    };
    const TLinhasPorChave fontes(dm.CdsAux1, [&] { return chave(dm.CdsAux1); });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    int sequencia = 0;
    while (!dm.CdsAux.Eof()) {
        const QString seq = QString::number(++sequencia);
        const QString daAtualizacao = chave(dm.CdsAux);
        PAREC_::registro10(dm, seq);
        ++dm.Contador;
        for (const int linha : fontes.linhas(daAtualizacao)) {
            dm.CdsAux1.setRecNo(linha);
            PAREC_::registro11(dm, seq);
            ++dm.Contador;
        }
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
