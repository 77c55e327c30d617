// 5.03 EXEOBRAS: the works contracts of the month of every entity but a
// consortium, record 10 for the tendering modalities and dispensations,
// record 20 for dispensations and non-competitions.
// Unlike 2026: the execution kind and the process type are checked (in the
// profile's row). The shared ContratosObra write the records from this
// year's tables.
#include "generators/2025/Registros2025.h"
#include "generators/common/arquivos/OBRA/ContratosObra.h"

namespace EXEOBRAS_2025_ {

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const ContratosObra::TTabelasExecucao& tabelas()
{
    using namespace ContratosObra;
    static const TTabelasExecucao t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = CamposLicitacao::tipo10},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = CamposLicitacao::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = CamposLicitacao::unidade},
                {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = CamposLicitacao::contrato},
                {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = CamposLicitacao::exercicioContrato},
                {.nome = "contDecLicitacao", .tipo = u"ST", .tamanho = 1, .valor = CamposLicitacao::contDecLicitacao},
                {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = CamposLicitacao::exercicio},
                {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = CamposLicitacao::processo},
                {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = CamposExecucao::unidResp},
                {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = CamposLicitacao::lote},
                {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = CamposLicitacao::obra},
                {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = CamposLicitacao::objeto},
                {.nome = "linkObra", .tipo = u"ST", .tamanho = 200, .valor = CamposLicitacao::link},
            },
        .registro20 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = CamposLicitacao::tipo20},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = CamposLicitacao::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = CamposLicitacao::unidade},
                {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = CamposLicitacao::contrato},
                {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = CamposLicitacao::exercicioContrato},
                {.nome = "contDecLicitacao", .tipo = u"ST", .tamanho = 1, .valor = CamposLicitacao::contDecLicitacao},
                {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = CamposLicitacao::exercicio},
                {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = CamposLicitacao::processo},
                {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = CamposExecucao::unidResp},
                {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = CamposLicitacao::tipoProcesso},
                {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = CamposLicitacao::obra},
                {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = CamposLicitacao::objeto},
                {.nome = "linkObra", .tipo = u"ST", .tamanho = 200, .valor = CamposLicitacao::link},
            },
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return ContratosObra::Descrever(tabelas());
}

} // namespace EXEOBRAS_2025_

