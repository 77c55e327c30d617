// 4.09 DSP: the budget law's expenditure lines with their funding sources,
// each line with the flag of a municipal amendment spent on it after its
// nature.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/IP/DSP/EscritorDSP.h"

#include <optional>

QSet<QString> TdmGERA2026::Emendas_Municipais_IP()
{
    // The appropriations that a municipal amendment is spent on: same unit,
    // function, sub-function, program, action, application code and federal
    // source; each under the key of the line it belongs to.
    QSet<QString> r;
    try {
        Abrir_Consulta(QStringLiteral("SELECT DISTINCT DS.COD_RELACIONAMENTO_TCE AS CODDESPESA, DS.FUNCAO AS CODFUNCAO, "
                                      "DS.SUBFUNCAO AS CODSUBFUNCAO, DS.PROGRAMA AS CODPROGRAMA, DS.PROJATIV AS IDACAO, ")
                           + EscritorDSP::SQL_Unidade()
                           + QStringLiteral(" AS CODUNIDADE FROM EP_EMENDA E "
                                            "JOIN EP_DOTACAO ED ON ED.FK_EP_EMENDA = E.PK_EP_EMENDA "
                                            "JOIN TABACAO A ON A.PK_TABACAO = ED.FK_TABACAO "
                                            "JOIN VINCODIGO V ON V.PK_VINCODIGO = ED.FK_VINCODIGO "
                                            "JOIN VINGRUPO G ON G.PK_VINGRUPO = V.FK_VINGRUPO "
                                            "JOIN FONTE_STN F ON F.PK_FONTE_STN = ED.FK_FONTE_STN "
                                            "JOIN DESORC DS ON DS.CODLO = ED.CODLO AND DS.FUNCAO = ED.FUNCAO "
                                            "AND DS.SUBFUNCAO = ED.SUBFUNCAO AND DS.PROGRAMA = ED.PROGRAMA "
                                            "AND DS.PROJATIV = A.PROJATIV AND DS.ACAO = A.ACAO "
                                            "AND DS.VINGRUPO = G.VINGRUPO AND DS.VINCODIGO = V.VINCODIGO "
                                            "AND DS.FONTE_STN = F.FONTE_STN "
                                            "LEFT JOIN TABUNIDADE TU ON TU.CODLO = DS.PODER || DS.ORGAO || DS.UNIDADE "
                                            "WHERE E.ESFERA_ORIGEM = 'MUNICIPAL'"),
                       CdsAux2);
        for (; !CdsAux2.Eof(); CdsAux2.Next())
            r.insert(EscritorDSP::Chave_Linha(CdsAux2));
        CdsAux2.Close();
    } catch (...) {
        // The flags stay "2" when the amendments cannot be read.
        r.clear();
        try {
            CdsAux2.Close();
        } catch (...) {
        }
    }
    return r;
}

void TdmGERA2026::GeraIP_DSP()
{
    // Read once the lines are numbered, at the first line.
    std::optional<QSet<QString>> emendas;
    EscritorDSP::Gerar(*this, [this, &emendas] {
        if (!emendas)
            emendas = Emendas_Municipais_IP();
        return Formata_Campo(QStringLiteral("TF"), 1,
                             emendas->contains(EscritorDSP::Chave_Linha(CdsAux)) ? QStringLiteral("1")
                                                                                 : QStringLiteral("2"));
    });
}
