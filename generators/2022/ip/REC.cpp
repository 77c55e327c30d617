// 4.10 REC: the budget's revenue forecast per body and nature, deductions
// included (record 10), with its split by funding source (record 11).
// Unlike 2023: the funding source is the three-digit one (IN 3), and the
// file runs no check of the revenue codes; so 2022 walks it itself.
#include "generators/2022/Registros2022.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace IP_REC_2022_ {

using CamposCds::campo;
using CamposCds::valor;
using CamposCds::TLinhasPorChave;

// Revenues proper: their accounts do not begin with 9, or begin with 999.
const QString kReceita =
    QStringLiteral("(RT.CODRENUMERO NOT STARTING WITH '9' OR RT.CODRENUMERO STARTING WITH '999')");

// A revenue before its deductions, per body and nature, so that the numbers
// of the file do not depend on the database's grouping; a revenue whose
// forecast adds up to zero is sent, a deduction group only when it does not.
QString Linhas()
{
    return QStringLiteral("SELECT TE.CODAUDESP AS CODIGOORGAO, '2' AS DEDUCAORECEITA, "
                          "CAST(NULL AS VARCHAR(2)) AS IDENTDEDUCAO, "
                          "SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS NATUREZARECEITA, "
                          "RTO.NOMREC AS ESPECIFICACAO, SUM(RO.TOTOR) AS VLPREVISTO "
                          "FROM RECORC RO "
                          "JOIN RECTAB RT ON RT.CODRE = RO.CODRE "
                          "JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM "
                          "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                          "WHERE ")
           + kReceita
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 "
                            "UNION ALL "
                            "SELECT TE.CODAUDESP, '1', SUBSTRING(DED.CODRE_REF FROM 1 FOR 2), "
                            "SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 8), "
                            "CAST(:DEDUCAO AS VARCHAR(12)) || RT.NOMREC, -SUM(DED.VALOR) "
                            "FROM RECORC RO "
                            "JOIN RECORC_DEDUCOES DED ON DED.FICHA = RO.FICHA "
                            "JOIN RECTAB RT ON RT.CODRE = RO.CODRE "
                            "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                            "GROUP BY 1, 2, 3, 4, 5 HAVING SUM(DED.VALOR) <> 0 "
                            "ORDER BY 1, 4, 2 DESC, 3, 5");
}

// The sources: of the revenues proper, and of the deductions (the deduction
// accounts' own rows, beginning with 9, give entity and source, the
// deducted row the nature). `fonte` is the source of RECORC RO.
QString Fontes(const QString& fonte)
{
    return QStringLiteral("SELECT TE.CODAUDESP AS CODIGOORGAO, '2' AS DEDUCAORECEITA, "
                          "SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS NATUREZARECEITA, ")
           + fonte
           + QStringLiteral(" AS CODFONTRECURSOS, SUM(RO.TOTOR) AS VLFONTE "
                            "FROM RECORC RO "
                            "JOIN RECTAB RT ON RT.PK_RECTAB = RO.FK_RECTAB "
                            "JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM "
                            "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                            "WHERE ")
           + kReceita
           + QStringLiteral(" GROUP BY 1, 2, 3, 4 UNION ALL "
                            "SELECT TE.CODAUDESP, '1', SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 8), ")
           + fonte
           + QStringLiteral(", -SUM(DED.VALOR) "
                            "FROM RECORC_DEDUCOES DED "
                            "JOIN RECORC RO ON RO.CODRE = DED.CODRE_REF "
                            "JOIN RECORC Z ON Z.FICHA = DED.FICHA "
                            "JOIN RECTAB RT ON RT.PK_RECTAB = Z.FK_RECTAB "
                            "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                            "WHERE RO.CODRE STARTING WITH '9' "
                            "GROUP BY 1, 2, 3, 4 HAVING SUM(DED.VALOR) <> 0 ORDER BY 1, 2, 3, 4");
}

// Flag, nature and body tie a line to its sources; a deduction's identifier
// is not compared.
QString Chave(TClientDataSet& cds)
{
    return TLinhasPorChave::chave({campo(cds, "DEDUCAORECEITA"), campo(cds, "NATUREZARECEITA"), campo(cds, "CODIGOORGAO")});
}

// The revenue line numbered `codigo`: the current row of CdsAux.
void Registro10(TModuloGerador& dm, const QString& codigo)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 2,
                                        QString::number(Somente_Numeros(campo(dm.CdsAux, "CODIGOORGAO")).toLongLong()))
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(dm.CdsAux, "DEDUCAORECEITA"))
                        + Formata_Campo(QStringLiteral("ST"), 2, campo(dm.CdsAux, "IDENTDEDUCAO"))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux, "NATUREZARECEITA"))
                        + Formata_Campo(QStringLiteral("ST"), 100, campo(dm.CdsAux, "ESPECIFICACAO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "VLPREVISTO")),
                    true);
    ++dm.Contador;
}

// A funding source of the line numbered `codigo`: CdsAux1's current row.
void Registro11(TModuloGerador& dm, const QString& codigo)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("IN"), 3, campo(dm.CdsAux1, "CODFONTRECURSOS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "VLFONTE")),
                    true);
    ++dm.Contador;
}

void GeraIP_REC(TModuloGerador& dm)
{
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    dm.Abrir_Consulta(Linhas(), dm.CdsAux, {{QStringLiteral("DEDUCAO"), Variant(QStringLiteral("(DEDUÇÃO) - "))}});
    dm.Abrir_Consulta(Fontes(dm.SQL_Fonte_Recurso(QStringLiteral("RO"), false)), dm.CdsAux1);
    const TLinhasPorChave fontes(dm.CdsAux1, [&dm] { return Chave(dm.CdsAux1); });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    int numero = 0;
    while (!dm.CdsAux.Eof()) {
        const QString codigo = QString::number(++numero);
        Registro10(dm, codigo);
        for (const int recno : fontes.linhas(Chave(dm.CdsAux))) {
            dm.CdsAux1.setRecNo(recno);
            Registro11(dm, codigo);
        }
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace IP_REC_2022_
