// 4.08 AMP: the actions of the multi-year plan (record 10), each with its
// physical goals and resources per unit, function, sub-function and program
// (record 12). Every action goes without sub-actions, so no record 11.
// Records: registro10 (the action), registro12 (its goals and resources).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"

#include <QDate>

namespace AMP_ {

using CamposCds::campo;
using CamposCds::valor;

// The actions of one kind of entry in force on :DATA: not excluded by a law
// in force by then.
QString acoes(const QString& condicao)
{
    return QStringLiteral("SELECT '2' AS POSSUISUBACAO, tpa.PROJATIV AS IDACAO, "
                          "SUBSTRING(tpa.NOME FROM 1 FOR 100) AS DESCACAO, "
                          "SUBSTRING(tpa.NOME FROM 1 FOR 230) AS FINALIDADEACAO, "
                          "SUBSTRING(tpa.INDICADOR FROM 1 FOR 50) AS PRODUTO, "
                          "SUBSTRING(tpa.UNIDADE FROM 1 FOR 15) AS UNIDADEMEDIDA "
                          "FROM TABPROJATIV tpa "
                          "INNER JOIN PPA_ACOES a ON a.FK_TABPROJATIV = tpa.PK_TABPROJATIV "
                          "WHERE ")
           + condicao
           + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PPA_ACAOALT al "
                            "INNER JOIN PPA_CADASTRO c ON c.CODLEI = al.CODLEI "
                            "WHERE al.FK_PPA_ACOES = a.PK_PPA_ACOES AND al.SITUACAO = 'EX' "
                            "AND c.DTINIALT <= :DATA)");
}

bool vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

// The physical goals and resources of every action, summed per body, unit,
// function, sub-function and program, with the action's code last. An
// empty court code of a unit counts as none, as in UOC, so that the goals
// name the unit the units file gives.
const char* const kMetas =
    "SELECT te.CODAUDESP AS CODIGOORGAO, "
    "COALESCE(NULLIF(tu.CODTCE, ''), tu.ORGAO || '0' || tu.UNIDADE) AS CODUNIDADE, "
    "tf.FUNCAO AS CODFUNCAO, ts.SUBFUNCAO AS CODSUBFUNCAO, "
    "tpr.PROGRAMA AS CODPROGRAMA, CAST(' ' AS VARCHAR(4)) AS IDSUBACAO, "
    "COALESCE(SUM(pa.META1_INI), 0) AS META1ANO, "
    "COALESCE(SUM(pa.META2_INI), 0) AS META2ANO, "
    "COALESCE(SUM(pa.META3_INI), 0) AS META3ANO, "
    "COALESCE(SUM(pa.META4_INI), 0) AS META4ANO, "
    "COALESCE(SUM(pa.VLR1_INI), 0) AS RECURSOS1ANO, "
    "COALESCE(SUM(pa.VLR2_INI), 0) AS RECURSOS2ANO, "
    "COALESCE(SUM(pa.VLR3_INI), 0) AS RECURSOS3ANO, "
    "COALESCE(SUM(pa.VLR4_INI), 0) AS RECURSOS4ANO, "
    "tpa.PROJATIV AS IDACAOMETA "
    "FROM PLA_PPAACOES pa "
    "INNER JOIN TABEMPRESA te ON te.EMPRESA = pa.EMPRESA "
    "INNER JOIN PLA_PPAPROG tp ON tp.PK_PLA_PPAPROG = pa.FK_PLA_PPAPROG "
    "INNER JOIN TABPROGRAMA tpr ON tpr.PK_TABPROGRAMA = tp.FK_TABPROGRAMA "
    "INNER JOIN TABUNIDADE tu ON tu.PK_TABUNIDADE = pa.FK_TABUNIDADE "
    "INNER JOIN TABFUNCAO tf ON tf.PK_TABFUNCAO = pa.FK_TABFUNCAO "
    "INNER JOIN TABSUBFUNCAO ts ON ts.PK_TABSUBFUNCAO = pa.FK_TABSUBFUNCAO "
    "INNER JOIN TABPROJATIV tpa ON tpa.PK_TABPROJATIV = pa.FK_TABPROJATIV "
    "WHERE tpa.PROJATIV IS NOT NULL "
    "GROUP BY 15, 1, 2, 3, 4, 5, 6 ORDER BY 15, 1, 2, 3, 4, 5, 6";

// The action: the current row of CdsAux.
void registro10(TdmGERA2026& dm, const QString& idAcao)
{
    const QString descricao = campo(dm.CdsAux, "DESCACAO");
    if (vazio(descricao))
        dm.Gravar_Log({QStringLiteral("NOME DA AÇÃO"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM: MÓDULO ORÇAMENTO - DESPESA - TABELA - FUNCIONAL PROGRAMÁTICA - "
                                      "AÇÃO. Nº Ação (Projeto Ativ.) : ")
                           + idAcao,
                       false});
    QString finalidade = Remove_Quebra_Linha(campo(dm.CdsAux, "FINALIDADEACAO"));
    if (vazio(finalidade))
        finalidade = descricao;
    QString produto = campo(dm.CdsAux, "PRODUTO");
    if (vazio(produto))
        produto = finalidade;
    QString unidade = campo(dm.CdsAux, "UNIDADEMEDIDA");
    if (vazio(unidade))
        unidade = QStringLiteral("UNIDADE");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("IN"), 1, campo(dm.CdsAux, "POSSUISUBACAO"))
                        + Formata_Campo(QStringLiteral("TF"), 4, idAcao)
                        + Formata_Campo(QStringLiteral("ST"), 200, descricao)
                        + Formata_Campo(QStringLiteral("ST"), 500, finalidade)
                        + Formata_Campo(QStringLiteral("ST"), 50, produto)
                        + Formata_Campo(QStringLiteral("ST"), 15, unidade),
                    true);
    ++dm.Contador;
}

// One group of the action's goals: the current row of CdsAux1.
void registro12(TdmGERA2026& dm, const QString& idAcao)
{
    QString linha = Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                    + Formata_Campo(QStringLiteral("TF"), 2,
                                    QString::number(campo(dm.CdsAux1, "CODIGOORGAO").trimmed().toInt()))
                    + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux1, "CODUNIDADE"))
                    + Formata_Campo(QStringLiteral("TF"), 2, campo(dm.CdsAux1, "CODFUNCAO"))
                    + Formata_Campo(QStringLiteral("TF"), 3, campo(dm.CdsAux1, "CODSUBFUNCAO"))
                    + Formata_Campo(QStringLiteral("TF"), 4, campo(dm.CdsAux1, "CODPROGRAMA"))
                    + Formata_Campo(QStringLiteral("TF"), 4, idAcao)
                    + Formata_Campo(QStringLiteral("ST"), 4, campo(dm.CdsAux1, "IDSUBACAO"));
    for (const char* meta : {"META1ANO", "META2ANO", "META3ANO", "META4ANO"})
        linha += Formata_Campo(QStringLiteral("VL"), 11, valor(dm.CdsAux1, meta));
    for (const char* recurso : {"RECURSOS1ANO", "RECURSOS2ANO", "RECURSOS3ANO", "RECURSOS4ANO"})
        linha += Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, recurso));
    dm.Gravar_Linha(linha, true);
    ++dm.Contador;
}

} // namespace AMP_

void TdmGERA2026::GeraIP_AMP()
{
    using namespace AMP_;
    using CamposCds::campo;
    if (!Abrir_Arquivo(QStringLiteral("4.08 AMP - Ações e Metas")))
        return;
    Contador = 0;
    Abrir_Consulta(acoes(QStringLiteral("a.TIPO_LANC = 'NV'")) + QStringLiteral(" UNION ")
                       + acoes(QStringLiteral("a.TIPO_LANC = 'IN' AND a.CODLEI IN "
                                              "(SELECT c.CODLEI FROM PPA_CADASTRO c WHERE c.DTINIALT <= :DATA)"))
                       + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6"),
                   CdsAux, {{QStringLiteral("DATA"), Variant(QDate(AnoAtu.toInt(), 1, 1))}});
    // The goals of all actions at once, found by the action's code: the rows
    // and order of one query per action, without a query per action.
    Abrir_Consulta(QString::fromLatin1(kMetas), CdsAux1);
    // A null action code is read as the empty text, as the query per action
    // took it; the database compares codes without their trailing blanks.
    const CamposCds::TLinhasPorChave metas(CdsAux1,
                                           [this] { return CamposCds::comoComparado(campo(CdsAux1, "IDACAOMETA")); });
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const QString idAcao = campo(CdsAux, "IDACAO");
        AMP_::registro10(*this, idAcao);
        for (const int recno : metas.linhas(CamposCds::comoComparado(idAcao))) {
            CdsAux1.setRecNo(recno);
            AMP_::registro12(*this, idAcao);
        }
        Proximo_Registro();
    }
    CdsAux1.Close();
    Fechar_Arquivo();
}
