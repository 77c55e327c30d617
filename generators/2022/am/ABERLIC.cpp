// 5.12 ABERLIC: the opening of each process the month brings, its batches,
// items, items per batch, quotes and budget resources, through the walk
// 2023 takes.
// Unlike 2023: no registration checks before the file; record 16 with the
// funding source in three characters and the allocated amount.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/ABERLIC/AberturaMes.h"

namespace ABERLIC_2022_ {

using TValores = AberturaMes::TValores16;

// Record 16's one definition: both the layout description and the file writer take it from here,
// so a changed field reaches both together.
const AberturaMes::TTabela16& k16()
{
    // Built on the first call and kept, so the returned reference stays valid between calls. Two
    // organ and unit pairs must not be swapped: codOrgaoResp and codUnidadeSubResp read orgao and
    // unidade, while codOrgao and codUnidadeSub read orgaoSicom and unidadeOrcamentaria.
    static const AberturaMes::TTabela16 t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgaoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidadeOrcamentaria>},
        {.nome = "codFuncao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::funcao>},
        {.nome = "codSubFuncao", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TValores::subfuncao>},
        {.nome = "codPrograma", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::programa>},
        {.nome = "idAcao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::acao>},
        {.nome = "idSubAcao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::elemento>},
        {.nome = "naturezaDespesa", .tipo = u"ST", .tamanho = 6, .valor = Membro<&TValores::natureza>},
        {.nome = "codFontRecursos", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::fonte>},
        {.nome = "vlRecurso", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores::valor>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    // A local copy of the shared walk's tables, so adding the year's record 16 leaves the shared
    // ones as they were. It goes last, whatever records come before it.
    std::vector<TTabelaRegistro> r = AberturaMes::Tabelas();
    r.push_back(Descrever(QStringLiteral("ABERLIC"), QStringLiteral("16"), k16()));
    return r;
}

} // namespace ABERLIC_2022_

// When the file does not open, nothing is written and Fechar_Arquivo is not called. The walk
// receives the module's own item list, which the items file needs later in the run.
void TdmGera2022::GeraAM_ABERLIC()
{
    if (!Abrir_Arquivo())
        return;
    AberturaMes::Escrever(*this, listaItensRemessa, ABERLIC_2022_::k16());
    Fechar_Arquivo();
}
