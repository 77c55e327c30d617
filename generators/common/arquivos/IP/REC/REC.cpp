// Records: registro10 (the revenue line), registro11 (its funding source).
#include "generators/common/arquivos/IP/REC/REC.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace IP_REC_ {

using CamposCds::campo;
using CamposCds::valor;
using CamposCds::TLinhasPorChave;

// Revenues proper: their accounts do not begin with 9, or begin with 999.
const QString kReceita = QStringLiteral("(RT.CODRENUMERO NOT STARTING WITH '9' OR RT.CODRENUMERO STARTING WITH '999')");

QString orgao(const QString& codaudesp)
{
    return QString::number(Somente_Numeros(codaudesp).toLongLong());
}

// The revenue line numbered `codigo`: the current row of CdsAux.
void registro10(TModuloGerador& dm, const QString& codigo)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 2, orgao(campo(dm.CdsAux, "CODIGOORGAO")))
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(dm.CdsAux, "DEDUCAORECEITA"))
                        + Formata_Campo(QStringLiteral("ST"), 2, campo(dm.CdsAux, "IDENTDEDUCAO"))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux, "NATUREZARECEITA"))
                        + Formata_Campo(QStringLiteral("ST"), 100, campo(dm.CdsAux, "ESPECIFICACAO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "VLPREVISTO")),
                    true);
    ++dm.Contador;
}

// A funding source of the line: the current row of CdsAux1.
void registro11(TModuloGerador& dm, const QString& codigo)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("IN"), 7, campo(dm.CdsAux1, "CODFONTRECURSOS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "VLFONTE")),
                    true);
    ++dm.Contador;
}

} // namespace IP_REC_

void Escritores::GeraIP_REC(TModuloGerador& dm)
{
    using namespace IP_REC_;
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    dm.Verificar_Codigo_Receita();

    // A revenue before its deductions, per body and nature, so the numbers
    // of the file do not depend on the database's grouping.
    dm.Abrir_Consulta(
           QStringLiteral("SELECT '10' AS TIPOREGISTRO, TE.CODAUDESP AS CODIGOORGAO, '2' AS DEDUCAORECEITA, "
                          "CAST(NULL AS VARCHAR(2)) AS IDENTDEDUCAO, "
                          "SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS NATUREZARECEITA, "
                          "COALESCE(RTO.NOMREC, RTO.NOMRE) AS ESPECIFICACAO, SUM(RO.TOTOR) AS VLPREVISTO "
                          "FROM RECORC RO "
                          "JOIN RECTAB RT ON RT.CODRE = RO.CODRE "
                          "JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM "
                          "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                          "WHERE ")
               + kReceita
               + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 HAVING SUM(RO.TOTOR) <> 0 "
                                "UNION ALL "
                                "SELECT '10', TE.CODAUDESP, '1', SUBSTRING(DED.CODRE_REF FROM 1 FOR 2), "
                                "SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 8), "
                                "CAST(:DEDUCAO AS VARCHAR(12)) || COALESCE(RT.NOMREC, RT.NOMRE), -SUM(DED.VALOR) "
                                "FROM RECORC RO "
                                "JOIN RECORC_DEDUCOES DED ON DED.FICHA = RO.FICHA "
                                "JOIN RECTAB RT ON RT.CODRE = RO.CODRE "
                                "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                                "GROUP BY 1, 2, 3, 4, 5, 6 HAVING SUM(DED.VALOR) <> 0 "
                                "ORDER BY 2, 5, 3 DESC, 4, 6"),
           dm.CdsAux, {{QStringLiteral("DEDUCAO"), Variant(QStringLiteral("(DEDUÇÃO) - "))}});
    const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("RO"), false);
    dm.Abrir_Consulta(QStringLiteral("SELECT TE.CODAUDESP AS CODIGOORGAO, '2' AS DEDUCAORECEITA, "
                                     "SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS NATUREZARECEITA, ")
                          + fonte
                          + QStringLiteral(" AS CODFONTRECURSOS, SUM(RO.TOTOR) AS VLFONTE "
                                           "FROM RECORC RO "
                                           "JOIN RECTAB RT ON RT.PK_RECTAB = RO.FK_RECTAB "
                                           "JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM "
                                           "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                                           "WHERE ")
                          + kReceita
                          + QStringLiteral(" GROUP BY 1, 2, 3, 4 HAVING SUM(RO.TOTOR) <> 0 "
                                           "UNION ALL "
                                           "SELECT TE.CODAUDESP, '1', "
                                           "SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 8), ")
                          + fonte
                          + QStringLiteral(", -SUM(DED.VALOR) "
                                           "FROM RECORC_DEDUCOES DED "
                                           "JOIN RECORC RO ON RO.CODRE = DED.CODRE_REF "
                                           "JOIN RECORC Z ON Z.FICHA = DED.FICHA "
                                           "JOIN RECTAB RT ON RT.PK_RECTAB = Z.FK_RECTAB "
                                           "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                                           "WHERE RO.CODRE STARTING WITH '9' "
                                           "GROUP BY 1, 2, 3, 4 HAVING SUM(DED.VALOR) <> 0 "
                                           "ORDER BY 1, 2, 3, 4"),
                      dm.CdsAux1);
    const auto chave = [](TClientDataSet& cds) {
        return TLinhasPorChave::chave(
            {campo(cds, "DEDUCAORECEITA"), campo(cds, "NATUREZARECEITA"), campo(cds, "CODIGOORGAO")});
    };
    const TLinhasPorChave fontes(dm.CdsAux1, [&] { return chave(dm.CdsAux1); });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    int numero = 0;
    while (!dm.CdsAux.Eof()) {
        const QString codigo = QString::number(++numero);
        IP_REC_::registro10(dm, codigo);
        for (const int recno : fontes.linhas(chave(dm.CdsAux))) {
            dm.CdsAux1.setRecNo(recno);
            IP_REC_::registro11(dm, codigo);
        }
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
