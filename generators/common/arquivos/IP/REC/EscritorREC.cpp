// Records: registro10 (the revenue line), registro11 (its funding source).
#include "generators/common/arquivos/IP/REC/EscritorREC.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace IP_REC_ {

using CamposCds::campo;
using CamposCds::valor;
using CamposCds::TLinhasPorChave;

QString orgao(const QString& codaudesp)
{
    // Passing through a number drops leading zeros, so "02" becomes "2"; a code without any digit
    // becomes "0".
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
    // `codigo` repeats the number of the record 10 written just before, which is what ties a
    // source to its line.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("IN"), 7, campo(dm.CdsAux1, "CODFONTRECURSOS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "VLFONTE")),
                    true);
    ++dm.Contador;
}

} // namespace IP_REC_

QString EscritorREC::SQL_Receita()
{
    // An account 17180121 passes, 95171801 does not, 99900000 does. The outer parentheses keep the
    // OR together when a condition is joined to it, and the query that takes this text must call
    // RECTAB by the alias RT.
    return QStringLiteral("(RT.CODRENUMERO NOT STARTING WITH '9' OR RT.CODRENUMERO STARTING WITH '999')");
}

QString EscritorREC::SQL_Fontes_Receitas(const QString& fonte)
{
    // In a union the first SELECT names the columns, so this text goes before that of the
    // deductions, which has no aliases. It ends at the GROUP BY, which lets the caller add a
    // HAVING. The nature is that of the account of origin, so accounts sharing one origin are
    // summed together.
    return QStringLiteral("SELECT TE.CODAUDESP AS CODIGOORGAO, '2' AS DEDUCAORECEITA, "
                          "SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS NATUREZARECEITA, ")
           + fonte
           + QStringLiteral(" AS CODFONTRECURSOS, SUM(RO.TOTOR) AS VLFONTE "
                            "FROM RECORC RO "
                            "JOIN RECTAB RT ON RT.PK_RECTAB = RO.FK_RECTAB "
                            "JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM "
                            "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                            "WHERE ")
           + SQL_Receita() + QStringLiteral(" GROUP BY 1, 2, 3, 4");
}

QString EscritorREC::SQL_Fontes_Deducoes(const QString& fonte)
{
    // Deductions are stored positive and sent negative: 500.00 becomes -500.00. Without its dots,
    // an origin such as 1.7.1.8.01.2.1 gives the eight digits 17180121, the form the record 10 is
    // matched by. The text already has its HAVING, so only an ORDER BY or another union can
    // follow.
    return QStringLiteral("SELECT TE.CODAUDESP, '1', SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 8), ")
           + fonte
           + QStringLiteral(", -SUM(DED.VALOR) "
                            "FROM RECORC_DEDUCOES DED "
                            "JOIN RECORC RO ON RO.CODRE = DED.CODRE_REF "
                            "JOIN RECORC Z ON Z.FICHA = DED.FICHA "
                            "JOIN RECTAB RT ON RT.PK_RECTAB = Z.FK_RECTAB "
                            "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                            "WHERE RO.CODRE STARTING WITH '9' "
                            "GROUP BY 1, 2, 3, 4 HAVING SUM(DED.VALOR) <> 0");
}

// Both queries are loaded first, then each row of CdsAux is written as a record 10 followed at
// once by its records 11. The order of the file is therefore that of `consultaLinhas`, and within
// a line that of `consultaFontes`.
void EscritorREC::Gerar(TModuloGerador& dm, const QString& consultaLinhas, const QString& consultaFontes,
                        const TModuloGerador::TValores& valoresLinhas)
{
    using namespace IP_REC_;
    // Cleared before the opening can fail, so that an early return does not keep the count of an
    // earlier file.
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    dm.Verificar_Codigo_Receita();
    dm.Abrir_Consulta(consultaLinhas, dm.CdsAux, valoresLinhas);
    dm.Abrir_Consulta(consultaFontes, dm.CdsAux1);
    // Reads both datasets, so the two queries must return these three columns under the same names
    // and with values written alike. The kind of deduction is not in the key, as the sources have
    // no such column.
    const auto chave = [](TClientDataSet& cds) {
        return TLinhasPorChave::chave(
            {campo(cds, "DEDUCAORECEITA"), campo(cds, "NATUREZARECEITA"), campo(cds, "CODIGOORGAO")});
    };
    // Holds row numbers of CdsAux1 by key, so that dataset must stay open and in the same order
    // until the loop ends.
    const TLinhasPorChave fontes(dm.CdsAux1, [&] { return chave(dm.CdsAux1); });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    int numero = 0;
    while (!dm.CdsAux.Eof()) {
        // Numbers run from 1 in row order: a first line with two sources gives records 10, 11 and
        // 11 numbered 1, and the next record 10 is number 2.
        const QString codigo = QString::number(++numero);
        IP_REC_::registro10(dm, codigo);
        for (const int recno : fontes.linhas(chave(dm.CdsAux))) {
            // registro11 reads the current row, so the cursor is placed first. A line without
            // sources skips this loop and stays a lone record 10.
            dm.CdsAux1.setRecNo(recno);
            IP_REC_::registro11(dm, codigo);
        }
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
    // Every row of CdsAux adds at least its record 10 to the count, so zero means that the query
    // of lines came back empty.
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
