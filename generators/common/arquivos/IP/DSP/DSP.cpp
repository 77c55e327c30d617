// 4.09 DSP: the budget law's expenditure lines with their funding sources;
// a line carries no flag of a municipal amendment.
#include "generators/common/arquivos/IP/DSP/DSP.h"
#include "generators/common/modulo/TModuloGerador.h"

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDSP::TTabelas& Escritores::TabelasDSP()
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
                {.nome = "vlTotalRecurso", .tipo = u"VL", .tamanho = 14, .valor = total},
            },
        .registro11 = EscritorDSP::Registro11(),
    };
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_DSP()
{
    return EscritorDSP::Descrever(TabelasDSP());
}

void Escritores::GeraIP_DSP(TModuloGerador& dm) { EscritorDSP::Gerar(dm, TabelasDSP()); }
