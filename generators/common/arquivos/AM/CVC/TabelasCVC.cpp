/*
 * Builds the field lists of two records once each and hands them out by const reference. Each
 * entry ties a field's name, type code and size to the function that produces its text from the
 * row's value struct, so the tables hold no row data themselves.
 */
#include "generators/common/arquivos/AM/CVC/TabelasCVC.h"

// Each a function's own static: the profiles read the tables while the
// program starts, in whatever order the files are initialised.
const TTabelaCampos<EscritorCVC::TValoresVeiculo>& EscritorCVC::Campos_Veiculo10()
{
    // Entries stand in layout order, so a new field must go in at its place, not at the end. Each
    // `.valor` function has to take a `TValoresVeiculo`. The designated initialisers must follow
    // the order in which `TCampo` declares its members, or the table won't compile.
    static const TTabelaCampos<TValoresVeiculo> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Campos10::orgao},
        {.nome = "CODVEICULO", .tipo = u"ST", .tamanho = 10, .valor = Campos10::veiculo},
        {.nome = "TPVEICULO", .tipo = u"ST", .tamanho = 2, .valor = Campos10::tipoVeiculo},
        {.nome = "SUBTIPOVEICULO", .tipo = u"ST", .tamanho = 2, .valor = Campos10::subtipo},
        {.nome = "DESCVEICULO", .tipo = u"ST", .tamanho = 100, .valor = Campos10::descricao},
        {.nome = "MARCA", .tipo = u"ST", .tamanho = 50, .valor = Campos10::marca},
        {.nome = "MODELO", .tipo = u"ST", .tamanho = 50, .valor = Campos10::modelo},
        {.nome = "ANO", .tipo = u"ST", .tamanho = 4, .valor = Campos10::ano},
        {.nome = "PLACA", .tipo = u"ST", .tamanho = 8, .valor = Campos10::placa},
        {.nome = "CHASSI", .tipo = u"ST", .tamanho = 30, .valor = Campos10::chassi},
        {.nome = "NRORENAVAM", .tipo = u"ST", .tamanho = 14, .valor = Campos10::renavam},
        {.nome = "NROSERIE", .tipo = u"ST", .tamanho = 20, .valor = Campos10::serie},
        {.nome = "SITUACAO", .tipo = u"ST", .tamanho = 2, .valor = Campos10::situacao},
        {.nome = "TIPODOCUMENTO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoDocumento},
        {.nome = "NRODOCUMENTO", .tipo = u"ST", .tamanho = 14, .valor = Campos10::nroDocumento},
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Campos10::nomeEstrangeiro},
        {.nome = "TPDESLOCAMENTO", .tipo = u"ST", .tamanho = 2, .valor = Campos10::deslocamento},
    };
    // The reference stays valid after the return because the table is static, and all callers
    // share that one object.
    return t;
}

// The first call builds the table, and later calls return the same one.
const TTabelaCampos<EscritorCVC::TValoresBaixa>& EscritorCVC::Campos_Baixa50()
{
    // `dtBaixa` is the one entry of type DS, with size 8; the other sizes run from 1 (`constante`)
    // to 50 (`DESCBAIXA`).
    static const TTabelaCampos<TValoresBaixa> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos50::tipo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Campos50::orgao},
        {.nome = "CODVEICULO", .tipo = u"ST", .tamanho = 10, .valor = Campos50::veiculo},
        {.nome = "constante", .tipo = u"ST", .tamanho = 1, .valor = Campos50::constante},
        {.nome = "TIPOBAIXA", .tipo = u"ST", .tamanho = 2, .valor = Campos50::tipoBaixa},
        {.nome = "DESCBAIXA", .tipo = u"ST", .tamanho = 50, .valor = Campos50::descricao},
        {.nome = "dtBaixa", .tipo = u"DS", .tamanho = 8, .valor = Campos50::data},
    };
    return t;
}
