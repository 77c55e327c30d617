// 4.03 INCAMP: the actions that the month's budget-alteration laws of the
// entity included (record 10), each followed by its goals per unit,
// function, sub-function and program (record 12). No sub-actions.
// Records: registro10 (the included action), registro12 (its goals).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>

namespace INCAMP_ {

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

using CamposCds::campo;
using CamposCds::valor;

// The action: the current row of CdsAux.
void registro10(TdmGERA2026& dm, const QString& acao)
{
    // The unit of measure is the court's 15-character field, as in the
    // planning file of actions: two characters would make "UN" of both
    // "UNIDADE" and "UNIDADE FAMILIAR".
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("TF"), 1, QStringLiteral("2"))
                        + Formata_Campo(QStringLiteral("TF"), 4, acao)
                        + Formata_Campo(QStringLiteral("ST"), 200, campo(dm.CdsAux, "DESCACAO").left(200))
                        + Formata_Campo(QStringLiteral("ST"), 500, campo(dm.CdsAux, "FINALIDADEACAO").left(500))
                        + Formata_Campo(QStringLiteral("ST"), 50, campo(dm.CdsAux, "PRODUTO"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(dm.CdsAux, "UNIDADEMEDIDA").left(15)),
                    true);
    ++dm.Contador;
}

// One group of the action's goals: the current row of CdsAux1.
void registro12(TdmGERA2026& dm, const QString& acao)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux1, "CODUNIDADESUB"))
                        + Formata_Campo(QStringLiteral("TF"), 2, campo(dm.CdsAux1, "CODFUNCAO"))
                        + Formata_Campo(QStringLiteral("TF"), 3, campo(dm.CdsAux1, "CODSUBFUNCAO"))
                        + Formata_Campo(QStringLiteral("TF"), 4, Somente_Numeros(campo(dm.CdsAux1, "CODPROGRAMA")))
                        + Formata_Campo(QStringLiteral("TF"), 4, acao)
                        + Formata_Campo(QStringLiteral("ST"), 4, QString())
                        + Formata_Campo(QStringLiteral("VL"), 11, valor(dm.CdsAux1, "METAS1ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 11, valor(dm.CdsAux1, "METAS2ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 11, valor(dm.CdsAux1, "METAS3ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 11, valor(dm.CdsAux1, "METAS4ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "RECURSOS1ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "RECURSOS2ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "RECURSOS3ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "RECURSOS4ANO")),
                    true);
    ++dm.Contador;
}

} // namespace INCAMP_

void TdmGERA2026::GeraAIP_INCAMP()
{
    using CamposCds::campo;
    using namespace INCAMP_;
    if (!Abrir_Arquivo(QStringLiteral("4.03 INCAMP - Inclusão de Ações e Metas")))
        return;
    Contador = 0;
    Verificar_Importacao_PPA();
    const TValores valores{{QStringLiteral("INICIO"), Variant(Dia(DataINI))},
                           {QStringLiteral("FIM"), Variant(Dia(DataFIM))},
                           {QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
    Abrir_Consulta(QStringLiteral("SELECT DISTINCT TP.PROJATIV AS IDACAO, TP.NOME AS DESCACAO, "
                                  "SUBSTRING(TABPRO.OBJETIVO FROM 1 FOR 500) AS FINALIDADEACAO, "
                                  "SUBSTRING(TP.INDICADOR FROM 1 FOR 50) AS PRODUTO, TP.UNIDADE AS UNIDADEMEDIDA ")
                       + QLatin1String(kOrigem) + QLatin1String(kCondicao) + QStringLiteral("ORDER BY 1, 2, 3"),
                   CdsAux, valores);
    Abrir_Consulta(QStringLiteral("SELECT COALESCE(TU.CODTCE, TU.ORGAO || '0' || TU.UNIDADE) AS CODUNIDADESUB, "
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
                       + QLatin1String(kCondicao)
                       + QStringLiteral("GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5"),
                   CdsAux1, valores);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const CamposCds::TLinhasPorChave metasDaAcao(CdsAux1, [this] { return campo(CdsAux1, "IDACAO"); });
    while (!CdsAux.Eof()) {
        const QString acao = campo(CdsAux, "IDACAO");
        INCAMP_::registro10(*this, acao);
        for (const int linha : metasDaAcao.linhas(acao)) {
            CdsAux1.setRecNo(linha);
            INCAMP_::registro12(*this, acao);
        }
        Proximo_Registro();
    }
    CdsAux1.Close();
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
