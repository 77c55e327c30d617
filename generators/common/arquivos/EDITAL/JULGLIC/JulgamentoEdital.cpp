/*
 * Builds the SQL for the judgement file and writes its record 50. Small functions each return a
 * fragment over fixed aliases (CL the process, CPL its item, CP the proposal), and
 * Selecao_Proposta and Selecao50 splice them into unions of the two phase orders. The fragments
 * are plain text, so their order, their blanks and their leading AND or WHERE matter. Registro50
 * then turns a row of the result into a line, logging what is missing.
 */
#include "generators/common/arquivos/EDITAL/JULGLIC/JulgamentoEdital.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"
#include "generators/common/motor/TArquivoCSV.h"

namespace Julgamento {

using CamposCds::campo;
using RegistrosEdital::kModalidade;

// Compared with the column as whole text, dash and accents included; a changed character would
// make Fase match no process.
const char* const kAntes = "1 – Julgamento antes da habilitação";
const char* const kDepois = "2 – Habilitação antes do julgamento";
// A null HOUVE_RETIF counts as 'N' and gives 1; any value other than 'N' gives 2.
const char* const kTipoCadastro = "CASE WHEN COALESCE(CL.HOUVE_RETIF, 'N') = 'N' THEN 1 ELSE 2 END";

// Callers append the result to ON and WHERE conditions alike. For a LEFT JOIN it goes in the ON,
// since in the WHERE it could drop rows that found no match.
QString Base(std::initializer_list<const char*> aliases)
{
    return TModuloGerador::SQL_Da_Base(aliases);
}

QString Fase(const char* fase)
{
    return QStringLiteral(" AND CL.SEQUENCIAFASES_TCE = '%1' ").arg(QString::fromUtf8(fase));
}

// `carona` is set between two ANDs without blanks, so it must be a non-empty condition with a
// blank at each end. The query holds the parameter :EMPRESA, which has to be bound before opening.
QString Condicoes(const QString& carona)
{
    return QStringLiteral(" AND CL.EMPRESA = :EMPRESA AND") + carona + QStringLiteral("AND")
           + TModuloGerador::SQL_Modalidade_Licitacao() + Base({"CL", "MA", "ML"});
}

// Ends in a comma, so another column must follow. Selecao50 sorts by position over these columns:
// the fourth is NUMLIC.
QString Processo(const char* registro)
{
    return QStringLiteral("'%1' AS TIPOREGISTRO, CL.PK_CADLIC, CL.DB, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, ")
        .arg(QLatin1String(registro));
}

// Returns text that ends inside the ON of the last join; the caller may go on with another join or
// with AND.
QString Propostas(bool porProcesso)
{
    QString s = QStringLiteral(" FROM CADLIC CL JOIN CADPROLIC CPL ON CPL.FK_CADLIC = CL.PK_CADLIC "
                               "JOIN CADEST CE ON CE.PK_CADEST = CPL.FK_CADEST ")
                + QLatin1String(kModalidade);
    // The process-wide form matches on NUMLIC and DB alone, pairing each item with all the
    // proposals of its process; Julgado limits it to processes judged that way.
    if (porProcesso)
        s += QStringLiteral("JOIN CADPRO_PROPOSTA CP ON CP.NUMLIC = CPL.NUMLIC AND CP.DB = CPL.DB ");
    else
        // The item's own batch: a process's other batches carry other winners.
        s += QStringLiteral("LEFT JOIN CADLOTELIC LT ON LT.PK_CADLOTELIC = CPL.FK_CADLOTELIC "
                            "AND LT.FK_CADLIC = CL.PK_CADLIC ")
             + Base({"LT"})
             + QStringLiteral("JOIN CADPRO_PROPOSTA CP ON (CP.FK_CADLOTELIC = LT.PK_CADLOTELIC "
                              "OR CP.FK_CADPROLIC = CPL.PK_CADPROLIC) ");
    // Continues the ON of either branch. A proposal with a zero or null price or quantity does not
    // join, and the item goes with it if no other proposal is left.
    return s + QStringLiteral("AND CP.VAUN1 > 0 AND CP.QUAN1 > 0 AND CP.SUBEM >= 1 AND CP.STATUS = 'C' ");
}

QString Julgado(bool porProcesso)
{
    if (!porProcesso)
        return QString();
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM CADPRO_STATUS ST WHERE ST.NUMLIC = CL.NUMLIC "
                          "AND ST.DB = CL.DB AND ST.FK_CADLOTELIC IS NULL AND ST.FK_CADPROLIC IS NULL) ");
}

// Climbs from the final proposal through the item detail and the item to the process, and stops
// before the WHERE so that more joins can be added.
QString Finais()
{
    return QStringLiteral(" FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                          "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                          "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC ")
           + QLatin1String(kModalidade);
}

// Opens the WHERE itself, so it must come after the last join and be followed by AND conditions.
QString Homologado()
{
    return QStringLiteral(" WHERE CL.COMP = '3' AND CL.DTHOM IS NOT NULL ") + Fase(kDepois);
}

// `colunas` and `colunasFinais` each bring their own SELECT and must agree in number and order of
// columns, as the union lines them up by position.
QString Selecao_Proposta(const TSelecao& s, const QString& ordem, const QString& carona)
{
    const auto antes = [&](bool porProcesso) {
        // `itemProposta` belongs to the ON of the breakdown: an item whose breakdown fails it
        // stays, with CPI null, and its product code then comes from CP.
        return s.colunas + Propostas(porProcesso)
               + QStringLiteral("LEFT JOIN CADPRO_PROPOSTA_ITEM CPI ON CPL.NUMLIC = CPI.NUMLIC "
                                "AND CPL.ITEM = CPI.ITEM ")
               + s.itemProposta + Base({"CPI"})
               + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE CD ON CD.FK_CADPROLIC = CPL.PK_CADPROLIC ") + Base({"CD"})
               + QStringLiteral("LEFT JOIN PROLIC P ON CL.DB = P.DB AND CL.NUMLIC = P.NUMLIC "
                                "AND P.CODIF = COALESCE(CPI.CODIF, CP.CODIF) "
                                "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ")
               + Base({"DF"}) + QStringLiteral(" WHERE CL.DTJULGAMENTO_TCE IS NOT NULL ") + Fase(kAntes) + s.condicao
               + Condicoes(carona) + Julgado(porProcesso) + Base({"CPL", "CE", "CP"});
    };
    // UNION removes rows repeated within or between the first two selections; UNION ALL keeps
    // every final row. The phase conditions exclude each other, so no process comes from both
    // sides.
    return antes(false) + QStringLiteral(" UNION ") + antes(true) + QStringLiteral(" UNION ALL ") + s.colunasFinais
           + Finais()
           + QStringLiteral("JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL "
                            "JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                            "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ")
           + Base({"DF"}) + Homologado() + s.finalPositivo + QStringLiteral(" AND CP.SUBEM = 1 ") + s.condicao
           + Condicoes(carona) + Base({"CP", "CE", "CD", "CPL", "CF", "P"}) + QStringLiteral(" ORDER BY ") + ordem;
}

QString Selecao50(const QString& carona)
{
    const auto parte = [&](const char* homologacao, const char* julgamento, const QString& condicao) {
        // Processo fills its own %1 before being joined here. Do not call arg() on the whole text:
        // Qt would read the %14 of '%14133%' as a place marker. A null ARTIGO_INCISO falls to the
        // ELSE and gives '2'.
        return QStringLiteral("SELECT ") + Processo("50")
               + QStringLiteral("CL.PROCLIC AS NROPROCESSO_KWIM, CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' "
                                "OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END AS LEILICITACAO, "
                                "EXTRACT(YEAR FROM ")
               + QLatin1String(homologacao)
               + QStringLiteral(") AS EXERCICIOHOMOLOGACAO, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, ")
               + QLatin1String(julgamento)
               + QStringLiteral(" AS DTJULGAMENTO, CL.ART109_JULG_GAVRO AS PRESENCALICITANTES, "
                                "CL.RENUN_PRAZO_RECUR_JULG_GAVRO AS RENUNCIAPRAZO, ")
               + QLatin1String(kTipoCadastro) + QStringLiteral(" AS TIPOCADASTRO, CL.SEQUENCIAFASES_TCE FROM CADLIC CL")
               + QLatin1String(kModalidade) + condicao + Condicoes(carona);
    };
    return parte("CL.DATAE", "CL.DTJULGAMENTO_TCE",
                 QStringLiteral(" WHERE CL.DTJULGAMENTO_TCE IS NOT NULL ") + Fase(kAntes))
           + QStringLiteral(" UNION ALL ") + parte("CL.DTHOM", "CAST(CL.DTREAL AS DATE)", Homologado())
           + QStringLiteral(" ORDER BY 4, 1, 2, 3");
}

bool Positivo(TClientDataSet& cds, const char* nome)
{
    return cds.FieldByName(QString::fromLatin1(nome)).AsCurrency() > Decimal();
}

// Looks for the key as a substring of the lines that start with "10;", so its fields must be
// joined by ";" in the file's order. An empty list gives false.
bool Consta_No_Original(const QStringList& linhas, const QString& chave)
{
    const QString escrita = TArquivoCSV::AplicarBrancos(chave);
    for (const QString& linha : linhas)
        if (linha.startsWith(QLatin1String("10;")) && linha.contains(escrita))
            return true;
    return false;
}

// Missing answers are only logged; the line is written all the same. `v` is a copy, so the
// caller's values stay as they were.
void Registro50(TModuloGerador& dm, TClientDataSet& cds, const RegistrosEdital::TTabelaItem& tabela,
                RegistrosEdital::TValoresItem v, bool conselhoPorFase)
{
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Processo: ") + campo(cds, "NROPROCESSO_KWIM");
    const QString fases =
        QStringLiteral("INFORMAR EM COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO");
    const QString data = CamposCds::data(cds, "DTJULGAMENTO");
    if (Texto_Em_Branco(data))
        dm.Gravar_Log({QStringLiteral("(40) DATA DO JULGAMENTO"), naoInformado,
                       conselhoPorFase && campo(cds, "SEQUENCIAFASES_TCE").trimmed().startsWith(u'1')
                           ? QStringLiteral("INFORMAR EM COMPRAS > LICITAÇÕES > CADASTRO DE LICITAÇÃO > "
                                            "TRIBUNAL DE CONTAS")
                           : fases,
                       false});
    // Under the new procurement law the court asks neither.
    QString presenca, renuncia;
    // Only '2' is asked for the two answers; with '1' both columns stay empty and nothing is
    // logged.
    if (campo(cds, "LEILICITACAO").trimmed() == QLatin1String("2")) {
        presenca = campo(cds, "PRESENCALICITANTES");
        renuncia = campo(cds, "RENUNCIAPRAZO");
        if (Texto_Em_Branco(presenca))
            dm.Gravar_Log(
                {QStringLiteral("(40) HOUVE A PRESENÇA DOS PREPOSTOS DOS LICITANTES?"), naoInformado, fases, false});
        if (Texto_Em_Branco(renuncia))
            dm.Gravar_Log({QStringLiteral("(40) HOUVE RENÚNCIA A PRAZO RECURSAL?"), naoInformado, fases, false});
    }
    v.data = data;
    v.presenca = presenca;
    v.renuncia = renuncia;
    dm.Gravar_Linha(Formata_Registro(tabela, v), true);
    ++dm.Contador;
}

} // namespace Julgamento
