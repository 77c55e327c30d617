// 4.09 DSP: the budget law's expenditure lines with their funding sources.
// This year's own: each line carries the flag of a municipal amendment
// spent on it after its nature (record 10's field 11).
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/IP/DSP/EscritorDSP.h"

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

namespace DSP_2026_ {

// The flag of a municipal amendment spent on the line: "1" or "2".
QString emenda(const EscritorDSP::TValores& v)
{
    auto& dm = static_cast<TdmGERA2026&>(v.dm);
    if (!dm.emendasIP)
        dm.emendasIP = dm.Emendas_Municipais_IP();
    return dm.emendasIP->contains(EscritorDSP::Chave_Linha(dm.CdsAux)) ? QStringLiteral("1") : QStringLiteral("2");
}

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised.
const EscritorDSP::TTabelas& tabelas()
{
    using namespace EscritorDSP::Campos10;
    static const EscritorDSP::TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = tipo},
                {.nome = "codDespesa", .tipo = u"ST", .tamanho = 15, .valor = codigo},
                {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
                {.nome = "codFuncao", .tipo = u"TF", .tamanho = 2, .valor = funcao},
                {.nome = "codSubFuncao", .tipo = u"TF", .tamanho = 3, .valor = subfuncao},
                {.nome = "codPrograma", .tipo = u"TF", .tamanho = 4, .valor = programa},
                {.nome = "idAcao", .tipo = u"TF", .tamanho = 4, .valor = acao},
                {.nome = "idSubAcao", .tipo = u"ST", .tamanho = 4, .valor = subAcao},
                {.nome = "naturezaDespesa", .tipo = u"TF", .tamanho = 6, .valor = naturezaDespesa},
                {.nome = "emendaMunicipal", .tipo = u"TF", .tamanho = 1, .valor = emenda},
                {.nome = "vlTotalRecurso", .tipo = u"VL", .tamanho = 14, .valor = total},
            },
        .registro11 = EscritorDSP::Registro11(),
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDSP::Descrever(tabelas());
}

} // namespace DSP_2026_

void TdmGERA2026::GeraIP_DSP()
{
    emendasIP.reset();
    EscritorDSP::Gerar(*this, DSP_2026_::tabelas());
    emendasIP.reset();
}
