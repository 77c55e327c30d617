// 4.06 REC: the month's revenue collected per nature, transfer
// regularization and amendment (record 10) and per funding source with the
// documents it must carry (record 11).
// Unlike 2022: record 11 has no credit operation's contract; the
// contributor's document is asked of the natures beginning with 1218 or
// 7218, and the agreement of the agreement natures (their twelve prefixes)
// on the sources 122, 123, 124, 142 and 163 alone, under this year's advice.
// A deduction's sources are those of its own identifier, so two deductions
// of one nature never repeat each other's totals; a transfer year counts
// only on a regularization, in the nature's line as in its sources'.
// Records: Registro10 and Registro11 (ARC's 20 and 21 take the same values).
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"
#include "generators/common/modulo/CamposCds.h"

namespace REC_2021_ {

using CamposCds::campo;
using namespace ReceitasMes;

const TTabelaCampos<TValores>& Registro10() { return Registro10_Repasse(); }
const TTabelaCampos<TValores>& Registro11() { return Registro11_Documentos(); }

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("REC"), {{"10", &Registro10()}, {"11", &Registro11()}});
}

// The natures whose contributor's document the court asks.
const QStringList& kRPPS = Naturezas_RPPS();

QString sqlPrefixos(const QString& coluna, const QStringList& prefixos)
{
    QStringList partes;
    for (const QString& p : prefixos)
        partes << coluna + QStringLiteral(" LIKE '") + p + QStringLiteral("%'");
    return QStringLiteral("(") + partes.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

QString SQL_Receitas(const TdmGera2021& dm, bool correcao, bool detalhe)
{
    const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("rd"), false);
    const QString rpps = sqlPrefixos(QStringLiteral("rto.codrenumero"), kRPPS);
    const QString convenio = dm.SQL_Receita_Convenio(QStringLiteral("rto"), QStringLiteral("rd"));
    // The year of a transfer only on its regularization, unless a reversal,
    // which sends it as kept.
    const QString ano = correcao ? QStringLiteral("NULLIF(TRIM(re.ano_repasse), '') AS anoRepasse, ")
                                 : QStringLiteral("CASE WHEN COALESCE(NULLIF(re.regularizacao_repasse, ''), 'N') = 'S' "
                                                  "THEN NULLIF(TRIM(re.ano_repasse), '') END AS anoRepasse, ");
    QString colunas = QStringLiteral("SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezaReceita, "
                                     "CASE WHEN COALESCE(NULLIF(re.regularizacao_repasse, ''), 'N') = 'S' THEN '1' "
                                     "ELSE '2' END AS regularizacaoRepasse, ")
                      + ano
                      + QStringLiteral("CASE re.emenda_parlamentar WHEN 'I' THEN '1' WHEN 'B' THEN '2' "
                                       "WHEN 'C' THEN '4' ELSE '3' END AS tipoEmenda, ");
    if (detalhe)
        colunas += SQL_Documentos(fonte, rpps, convenio);
    const QString postagens = SQL_Postagens(colunas, correcao);
    if (!detalhe)
        return QStringLiteral("SELECT deducaoReceita, identDeducao, naturezaReceita, regularizacaoRepasse, anoRepasse, "
                              "tipoEmenda, SUM(valor) AS valor FROM (")
               + postagens + QStringLiteral(") x GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1 DESC, 2, 3, 4, 5, 6");
    return QStringLiteral("SELECT deducaoReceita, identDeducao, naturezaReceita, codFontRecursos, anoRepasse, "
                          "tipoEmenda, tipoDocumento, nroDocumento, nroConvenio, dataAssinatura, SUM(valor) AS valor "
                          "FROM (")
           + postagens
           + QStringLiteral(") x GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 1 DESC, 2, 3, 4, 5, 6, 7, 8, 9, 10");
}

void Verificar_Fonte(TModuloGerador& dm, const QString& registro, const QString& natureza, TClientDataSet& cds)
{
    const auto vazio = [&](const char* coluna) { return campo(cds, coluna).trimmed().isEmpty(); };
    const auto erro = [&](const QString& texto, const QString& resolver) {
        dm.Gravar_Log({QLatin1Char('(') + registro + QStringLiteral(") ") + texto, QStringLiteral("NÃO INFORMADO."),
                       resolver, false});
    };
    Verificar_Contribuinte(dm, registro, natureza, cds);
    const QString fonte = campo(cds, "CODFONTRECURSOS");
    if (Com_Prefixo(natureza, TdmGera2021::Prefixos_Receita_Convenio())
        && TdmGera2021::Fontes_Receita_Convenio().contains(fonte)) {
        const QString r2 = QStringLiteral(
            "INFORMAR EM CONTAS > RECEITA > LANÇAMENTO > CONVÊNIO.\r"
            "OBRIGATÓRIO PARA NATUREZA DE RECEITA FOR INICIADA COM \"171810\", \"172810\", \"173810\", \"174801\", "
            "\"176801\", \"241810\", \"242810\", \"243810\", \"244801\", \"1321001\", \"1321005\", \"1718113\"  "
            "VINCULADAS ÀS FONTES DE RECURSOS 122, 123, 124, 142, 163");
        if (vazio("NROCONVENIO"))
            erro(QStringLiteral("NÚMERO DO CONVÊNIO OU INSTRUMENTO CONGÊNERE"), r2);
        if (vazio("DATAASSINATURA"))
            erro(QStringLiteral("DATA DA ASSINATURA DO CONVÊNIO OU INSTRUMENTO CONGÊNERE"), r2);
    }
}

} // namespace REC_2021_

void TdmGera2021::GeraAM_REC()
{
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    const TModuloGerador::TValores periodo = Valores_Receitas_Mes();
    TModuloGerador::TValores comConvenio = periodo;
    for (auto& v : Valores_Receita_Convenio())
        comConvenio.push_back(std::move(v));
    Abrir_Consulta(REC_2021_::SQL_Receitas(*this, false, false), CdsAux, periodo);
    Abrir_Consulta(REC_2021_::SQL_Receitas(*this, false, true), CdsAux1, comConvenio);
    ReceitasMes::Gravar_Naturezas(
        *this, CdsAux, CdsAux1, ReceitasMes::Chave_Fonte_Por_Identificador, REC_2021_::Registro10(), REC_2021_::Registro11(),
        [this](const QString& natureza, TClientDataSet& fonte) {
            REC_2021_::Verificar_Fonte(*this, QStringLiteral("11"), natureza, fonte);
        },
        nullptr);
    Fechar_Arquivo();
}
