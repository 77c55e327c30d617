// The decree records of REGLIC: one line per distinct municipal decree that
// regulates procurement.
#include "generators/common/arquivos/LegislacaoLicitacao.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"

namespace LegislacaoLicitacao {

// The text goes in right after the bare word AND, so `condicao` may not be empty, must start with
// a space or a parenthesis, and needs parentheses round a top-level OR.
QString SQL_Decretos(const QString& condicao)
{
    // DISTINCT covers the kind too: a decree cited by three rows with REGISTROPRECO 'N' and one
    // with 'S' gives two lines, kinds 1 and 2. A null REGISTROPRECO falls to the ELSE and counts
    // as 2.
    return QStringLiteral("SELECT DISTINCT TE.CODAUDESP, "
                          "CASE WHEN CL.REGISTROPRECO = 'N' THEN '1' ELSE '2' END AS TIPODECRETO, "
                          "CL.DECRETO, CL.DTDECRETO, CL.DTPUBDECRETO "
                          "FROM CADLIC CL "
                          "LEFT JOIN TABEMPRESA TE ON TE.EMPRESA = CL.EMPRESA "
                          "WHERE TE.EMPRESA = :EMPRESA "
                          "AND EXTRACT(YEAR FROM CL.DTDECRETO) = :ANO AND EXTRACT(MONTH FROM CL.DTDECRETO) = :MES "
                          "AND")
           + condicao + TModuloGerador::SQL_Da_Base({"CL", "TE"})
           + QStringLiteral(" ORDER BY CL.DECRETO, CL.DTDECRETO");
}

// Neither opens CdsAux nor moves it: the caller runs the selection and advances the row, calling
// this once for each.
void Gravar_Decreto(TModuloGerador& dm)
{
    using CamposCds::campo;
    using CamposCds::data;
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(cds, "TIPODECRETO"))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "DECRETO"))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTDECRETO"))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTPUBDECRETO")),
                    true);
    ++dm.Contador;
}

} // namespace LegislacaoLicitacao
