// 4.10 REC: the budget's revenue forecast per body and nature, deductions
// included (record 10), with its split by funding source (record 11), each
// body's line with its own sources. A deduction is named by its kind (and
// kind 95 by its nature) from the court's list, not by its revenue, and one
// without a kind is logged; a deduction group adding up to zero is sent too.
// Records: Registro10, Registro11.
#include "generators/common/arquivos/IP/REC/RECDeducoesPorTipo.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace RECDeducoesPorTipo_ {

using CamposCds::campo;
using CamposCds::valor;
using CamposCds::TLinhasPorChave;

// Revenues proper: their accounts do not begin with 9, or begin with 999.
const QString kReceita =
    QStringLiteral("(RT.CODRENUMERO NOT STARTING WITH '9' OR RT.CODRENUMERO STARTING WITH '999')");

// A revenue before its deductions, per body and nature, so that the numbers
// of the file do not depend on the database's grouping.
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
                            "CAST(NULL AS VARCHAR(100)), -SUM(DED.VALOR) "
                            "FROM RECORC RO "
                            "JOIN RECORC_DEDUCOES DED ON DED.FICHA = RO.FICHA "
                            "JOIN RECTAB RT ON RT.CODRE = RO.CODRE "
                            "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                            "GROUP BY 1, 2, 3, 4, 5 "
                            "ORDER BY 1, 4, 2 DESC, 3, 5");
}

// The sources of the revenues proper. `fonte` is the source of RECORC RO.
QString Fontes_Receitas(const QString& fonte)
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
           + kReceita + QStringLiteral(" GROUP BY 1, 2, 3, 4");
}

// Flag, nature and body tie a line to its sources, so that a body's line
// carries its own sources and not those of every entity; a deduction's
// kind is not compared.
QString Chave(TClientDataSet& cds)
{
    return TLinhasPorChave::chave({campo(cds, "DEDUCAORECEITA"), campo(cds, "NATUREZARECEITA"), campo(cds, "CODIGOORGAO")});
}

// The court's name of a deduction of kind `tipo` (of kind 95, by the
// deducted revenue's nature); none for another kind or nature.
QString Especificacao_Deducao(const QString& tipo, const QString& natureza)
{
    static const char* const kTipos[][2] = {
        {"90", "DEDUÇÕES DA RECEITA"}, {"91", "RENÚNCIA"},     {"92", "RESTITUIÇÕES"},
        {"93", "DESCONTOS CONCEDIDOS"}, {"96", "COMPENSAÇÕES"}, {"98", "RETIFICAÇÕES"},
        {"99", "OUTRAS DEDUÇÕES"},
    };
    static const char* const kFundeb[][2] = {
        {"11120111", "DEDUÇÃO DE RECEITA PARA FORMAÇÃO DO FUNDEB – ITR – MUNICÍPIOS CONVENIADOS"},
        {"17180100", "DEDUÇÃO DAS RECEITAS DE TRANSFERÊNCIAS DA UNIÃO"},
        {"17180121", "DEDUÇÃO DE RECEITA PARA FORMAÇÃO DO FUNDEB - FPM"},
        {"17180151", "DEDUÇÃO DE RECEITA PARA FORMAÇÃO DO FUNDEB - ITR"},
        {"17180611", "DEDUÇÃO DE RECEITA PARA FORMAÇÃO DO FUNDEB - ICMS DESONERAÇÃO – LC N° 87/96"},
        {"17280100", "DEDUÇÃO DAS RECEITAS DE TRANSFERÊNCIA DOS ESTADOS"},
        {"17280111", "DEDUÇÃO DE RECEITA PARA FORMAÇÃO DO FUNDEB - ICMS"},
        {"17280121", "DEDUÇÃO DE RECEITA PARA FORMAÇÃO DO FUNDEB - IPVA"},
        {"17280131", "DEDUÇÃO DE RECEITA PARA FORMAÇÃO DO FUNDEB - IPI SOBRE EXPORTAÇÃO"},
    };
    if (tipo == QLatin1String("95")) {
        for (const auto& n : kFundeb)
            if (natureza == QLatin1String(n[0]))
                return QString::fromUtf8(n[1]);
        return QString();
    }
    for (const auto& t : kTipos)
        if (tipo == QLatin1String(t[0]))
            return QString::fromUtf8(t[1]);
    return QString();
}

// The revenue line numbered `codigo`: the current row of CdsAux.
void Registro10(TModuloGerador& dm, const QString& codigo)
{
    const bool deducao = campo(dm.CdsAux, "DEDUCAORECEITA") == QLatin1String("1");
    const QString tipo = campo(dm.CdsAux, "IDENTDEDUCAO");
    const QString natureza = campo(dm.CdsAux, "NATUREZARECEITA");
    if (deducao && Texto_Em_Branco(tipo))
        dm.Gravar_Log({QStringLiteral("CÓDIGO DA DEDUÇÃO DA RECEITA DO SICOM-MG"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM MÓDULO GERADOR > CONTAS > DEDUÇÕES DA RECEITA."), false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 2,
                                        QString::number(Somente_Numeros(campo(dm.CdsAux, "CODIGOORGAO")).toLongLong()))
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(dm.CdsAux, "DEDUCAORECEITA"))
                        + Formata_Campo(QStringLiteral("ST"), 2, tipo) + Formata_Campo(QStringLiteral("ST"), 8, natureza)
                        + Formata_Campo(QStringLiteral("ST"), 100,
                                        deducao ? Especificacao_Deducao(tipo.trimmed(), natureza)
                                                : campo(dm.CdsAux, "ESPECIFICACAO"))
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

} // namespace RECDeducoesPorTipo_

QString RECDeducoesPorTipo::Fontes_Das_Contas_De_Deducao(const QString& fonte)
{
    return QStringLiteral("SELECT TE.CODAUDESP, '1', SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 8), ")
           + fonte
           + QStringLiteral(", -SUM(DED.VALOR) "
                            "FROM RECORC_DEDUCOES DED "
                            "JOIN RECORC RO ON RO.CODRE = DED.CODRE_REF "
                            "JOIN RECORC Z ON Z.FICHA = DED.FICHA "
                            "JOIN RECTAB RT ON RT.PK_RECTAB = Z.FK_RECTAB "
                            "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                            "WHERE RO.CODRE STARTING WITH '9' "
                            "GROUP BY 1, 2, 3, 4");
}

void Escritores::GeraIP_REC_Deducoes_Por_Tipo(TModuloGerador& dm)
{
    RECDeducoesPorTipo::Gerar(dm, &RECDeducoesPorTipo::Fontes_Das_Contas_De_Deducao);
}

void RECDeducoesPorTipo::Gerar(TModuloGerador& dm, TFontesDeducoes fontesDeducoes)
{
    using namespace RECDeducoesPorTipo_;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    dm.Abrir_Consulta(Linhas(), dm.CdsAux);
    const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("RO"), false);
    dm.Abrir_Consulta(Fontes_Receitas(fonte) + QStringLiteral(" UNION ALL ") + fontesDeducoes(fonte)
                          + QStringLiteral(" ORDER BY 1, 2, 3, 4"),
                      dm.CdsAux1);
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
