// 4.06 REC: the month's revenue collected per nature, transfer
// regularization and amendment (record 10) and per funding source with the
// documents it must carry (record 11).
// Unlike 2021: an amendment of kind 'C' is no kind of its own (it goes as
// "other", 3); the agreement is asked of the eleven agreement prefixes
// (not 1718113) on the sources 122, 123, 124 and 142 (not 163), under this
// year's advice. A deduction's sources are those of its own identifier, so
// two deductions of one nature never repeat each other's totals; a transfer
// year counts only on a regularization, in the nature's line as in its
// sources'.
// Records: the shared Registro10_Repasse and Registro11_Documentos of the
// layouts of three-digit sources.
#include "generators/2020/Registros2020.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace REC_2020_ {

using CamposCds::campo;
using namespace ReceitasMes;

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("REC"), {{"10", &Registro10_Repasse()}, {"11", &Registro11_Documentos()}});
}

// The natures whose contributor's document the court asks, and those of
// agreements with the sources that must name their agreement.
const QStringList& kRPPS = Naturezas_RPPS();
const QStringList kConvenios = {QStringLiteral("171810"),  QStringLiteral("172810"), QStringLiteral("173810"),
                                QStringLiteral("174801"),  QStringLiteral("176801"), QStringLiteral("241810"),
                                QStringLiteral("242810"),  QStringLiteral("243810"), QStringLiteral("244801"),
                                QStringLiteral("1321001"), QStringLiteral("1321005")};
const QStringList kFontesConvenio = {QStringLiteral("122"), QStringLiteral("123"), QStringLiteral("124"),
                                     QStringLiteral("142")};

// `coluna` beginning with one of `prefixos`, each a parameter `nome`<i>.
QString sqlPrefixos(const QString& coluna, const QStringList& prefixos, const QString& nome)
{
    QStringList partes;
    for (qsizetype i = 0; i < prefixos.size(); ++i)
        partes << coluna + QStringLiteral(" LIKE :") + nome + QString::number(i);
    return QStringLiteral("(") + partes.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

void valoresPrefixos(TModuloGerador::TValores& v, const QStringList& lista, const QString& nome, bool prefixo)
{
    for (qsizetype i = 0; i < lista.size(); ++i)
        v.push_back({nome + QString::number(i), prefixo ? lista.at(i) + QLatin1Char('%') : lista.at(i)});
}

// The month's collections of the entity's budget revenue, plain revenues
// and deductions, per nature, transfer regularization and amendment, or,
// `correcao`, its reversals per nature alone; with `detalhe` per funding
// source and documents. A deduction's nature is the one of the
// account it deducts from.
QString SQL_Receitas(const TModuloGerador& dm, bool correcao, bool detalhe)
{
    // A reversal says no transfer nor amendment.
    const bool repasse = !correcao;
    const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("rd"), false);
    const QString rpps = sqlPrefixos(QStringLiteral("rto.codrenumero"), kRPPS, QStringLiteral("NATRPPS"));
    QStringList fontes;
    for (qsizetype i = 0; i < kFontesConvenio.size(); ++i)
        fontes << QStringLiteral(":FONCONV") + QString::number(i);
    const QString convenio = QStringLiteral("(") + sqlPrefixos(QStringLiteral("rto.codrenumero"), kConvenios,
                                                               QStringLiteral("NATCONV"))
                             + QStringLiteral(" AND ") + fonte + QStringLiteral(" IN (")
                             + fontes.join(QStringLiteral(", ")) + QStringLiteral("))");
    QString colunas = QStringLiteral("SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezaReceita, ");
    if (repasse)
        colunas += QStringLiteral("CASE WHEN COALESCE(NULLIF(re.regularizacao_repasse, ''), 'N') = 'S' THEN '1' "
                                  "ELSE '2' END AS regularizacaoRepasse, "
                                  "CASE WHEN COALESCE(NULLIF(re.regularizacao_repasse, ''), 'N') = 'S' "
                                  "THEN NULLIF(TRIM(re.ano_repasse), '') END AS anoRepasse, "
                                  "CASE re.emenda_parlamentar WHEN 'I' THEN '1' WHEN 'B' THEN '2' ELSE '3' END "
                                  "AS tipoEmenda, ");
    if (detalhe)
        colunas += SQL_Documentos(fonte, rpps, convenio);
    const QString postagens = SQL_Postagens(colunas, correcao);
    QStringList grupo = {QStringLiteral("deducaoReceita"), QStringLiteral("identDeducao"),
                         QStringLiteral("naturezaReceita")};
    if (repasse && !detalhe)
        grupo << QStringLiteral("regularizacaoRepasse");
    if (repasse)
        grupo << QStringLiteral("anoRepasse") << QStringLiteral("tipoEmenda");
    if (detalhe)
        grupo << QStringLiteral("codFontRecursos") << QStringLiteral("tipoDocumento") << QStringLiteral("nroDocumento")
              << QStringLiteral("nroConvenio") << QStringLiteral("dataAssinatura");
    QStringList posicoes;
    for (qsizetype i = 1; i <= grupo.size(); ++i)
        posicoes << QString::number(i);
    // The plain revenues before the deductions.
    return QStringLiteral("SELECT ") + grupo.join(QStringLiteral(", ")) + QStringLiteral(", SUM(valor) AS valor FROM (")
           + postagens + QStringLiteral(") x GROUP BY ") + posicoes.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY 1 DESC, ")
           + posicoes.mid(1).join(QStringLiteral(", "));
}

// The parameters of SQL_Receitas: the entity and the month, with the
// natures and sources of the documents with `detalhe`.
TModuloGerador::TValores Valores(const TModuloGerador& dm, bool detalhe)
{
    TModuloGerador::TValores v = dm.Valores_Receitas_Mes();
    if (detalhe) {
        valoresPrefixos(v, kRPPS, QStringLiteral("NATRPPS"), true);
        valoresPrefixos(v, kConvenios, QStringLiteral("NATCONV"), true);
        valoresPrefixos(v, kFontesConvenio, QStringLiteral("FONCONV"), false);
    }
    return v;
}

void Abrir_Receitas(TModuloGerador& dm, bool correcao, TClientDataSet& naturezas, TClientDataSet& fontes)
{
    dm.Abrir_Consulta(SQL_Receitas(dm, correcao, false), naturezas, Valores(dm, false));
    dm.Abrir_Consulta(SQL_Receitas(dm, correcao, true), fontes, Valores(dm, true));
}

// The documents a source's row must carry, by the nature of its record;
// the contributor's captions name the record `registro`, the agreement's
// record 11 in both files.
void Verificar_Fonte(TModuloGerador& dm, const QString& registro, const QString& natureza, TClientDataSet& cds)
{
    const auto vazio = [&](const char* coluna) { return campo(cds, coluna).trimmed().isEmpty(); };
    const auto erro = [&](const QString& legenda, const QString& resolver) {
        dm.Gravar_Log({legenda, QStringLiteral("NÃO INFORMADO."), resolver, false});
    };
    Verificar_Contribuinte(dm, registro, natureza, cds);
    if (Com_Prefixo(natureza, kConvenios) && kFontesConvenio.contains(campo(cds, "CODFONTRECURSOS"))) {
        const QString r2 = QStringLiteral(
            "INFORMAR EM CONTAS > RECEITA > LANÇAMENTO > CONVÊNIO.\r"
            "OBRIGATÓRIO PARA NATUREZA DE RECEITA FOR INICIADA COM \"171810\", \"172810\", \"173810\", \"174801\", "
            "\"176801\", \"241810\", \"242810\", \"243810\", \"244801\", \"1321001\" E \"1321005\"  "
            "VINCULADAS ÀS FONTES DE RECURSOS 122, 123, 124 E 142");
        if (vazio("NROCONVENIO"))
            erro(QStringLiteral("(11) NÚMERO DO CONVÊNIO OU INSTRUMENTO CONGÊNERE"), r2);
        if (vazio("DATAASSINATURA"))
            erro(QStringLiteral("(11) DATA DA ASSINATURA DO CONVÊNIO OU INSTRUMENTO CONGÊNERE"), r2);
    }
}

void GeraAM_REC(TModuloGerador& dm)
{
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    Abrir_Receitas(dm, false, dm.CdsAux, dm.CdsAux1);
    Gravar_Naturezas(
        dm, dm.CdsAux, dm.CdsAux1, Chave_Fonte_Por_Identificador, Registro10_Repasse(), Registro11_Documentos(),
        [&dm](const QString& natureza, TClientDataSet& fonte) {
            Verificar_Fonte(dm, QStringLiteral("11"), natureza, fonte);
        },
        nullptr);
    dm.Fechar_Arquivo();
}

} // namespace REC_2020_
