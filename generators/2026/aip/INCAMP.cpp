// 4.03 INCAMP: the actions that the month's budget-alteration laws of the
// entity included, each followed by its goals. This year's own: the actions
// and goals of the budget-alteration laws, and the unit of measure in the
// court's 15 characters.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMPTodasInclusoes.h"
#include "generators/common/arquivos/AIP/INCAMP/InclusaoAcoes.h"

#include <QDate>

namespace INCAMP_2026_ {

// The joins and conditions that the actions and their goals share.
const char* const kOrigem = "FROM PLA_PPAACOES AC "
                            "JOIN TABPROJATIV TP ON TP.PK_TABPROJATIV = AC.FK_TABPROJATIV "
                            "JOIN PLA_PPAPROG PRO ON PRO.PK_PLA_PPAPROG = AC.FK_PLA_PPAPROG "
                            "JOIN TABPROGRAMA TABPRO ON TABPRO.PK_TABPROGRAMA = PRO.FK_TABPROGRAMA "
                            "JOIN AUTORCAM CAD ON CAD.PK_AUTORCAM = AC.FK_AUTORCAM ";
const char* const kCondicao = "WHERE CAD.TIPOLEI = 'LAO' "
                              "AND CAST(CAD.DT_INSERIR AS DATE) BETWEEN :INICIO AND :FIM "
                              "AND AC.EMPRESA = :EMPRESA ";

QDate Dia(const QString& texto)
{
    return QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"));
}

} // namespace INCAMP_2026_

void TdmGERA2026::GeraAIP_INCAMP()
{
    using namespace INCAMP_2026_;
    InclusaoAcoes::Gravar(
        *this,
        {.acoes = QStringLiteral("SELECT DISTINCT TP.PROJATIV AS IDACAO, TP.NOME AS DESCACAO, "
                        "SUBSTRING(TABPRO.OBJETIVO FROM 1 FOR 500) AS FINALIDADEACAO, "
                        "SUBSTRING(TP.INDICADOR FROM 1 FOR 50) AS PRODUTO, TP.UNIDADE AS UNIDADEMEDIDA ")
             + QLatin1String(kOrigem) + QLatin1String(kCondicao) + QStringLiteral("ORDER BY 1, 2, 3"),
         // An empty unit court code is no code: the units' file registers that
         // unit under its body, "0" and unit, and so every file names it.
         .metas = QStringLiteral("SELECT COALESCE(NULLIF(TRIM(TU.CODTCE), ''), TU.ORGAO || '0' || TU.UNIDADE) "
                        "AS CODUNIDADESUB, "
                        "F.FUNCAO AS CODFUNCAO, SF.SUBFUNCAO AS CODSUBFUNCAO, "
                        "TABPRO.PROGRAMA AS CODPROGRAMA, TP.PROJATIV AS IDACAO, "
                        "SUM(AC.META1_ATU) AS METAS1ANO, SUM(AC.META2_ATU) AS METAS2ANO, "
                        "SUM(AC.META3_ATU) AS METAS3ANO, SUM(AC.META4_ATU) AS METAS4ANO, "
                        "SUM(AC.VLR1_ATU) AS RECURSOS1ANO, SUM(AC.VLR2_ATU) AS RECURSOS2ANO, "
                        "SUM(AC.VLR3_ATU) AS RECURSOS3ANO, SUM(AC.VLR4_ATU) AS RECURSOS4ANO ")
             + QLatin1String(kOrigem)
             + QStringLiteral("JOIN TABFUNCAO F ON F.PK_TABFUNCAO = AC.FK_TABFUNCAO "
                              "JOIN TABSUBFUNCAO SF ON SF.PK_TABSUBFUNCAO = AC.FK_TABSUBFUNCAO "
                              "LEFT JOIN TABUNIDADE TU ON TU.PK_TABUNIDADE = AC.FK_TABUNIDADE ")
             + QLatin1String(kCondicao) + QStringLiteral("GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5"),
         .valores = {{QStringLiteral("INICIO"), Variant(Dia(DataINI))},
                     {QStringLiteral("FIM"), Variant(Dia(DataFIM))},
                     {QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}},
         .tabelas = Escritores::TabelasINCAMP_Unidade_Quinze()});
}
