// 5.12 ABERLIC: the shared walk of the month's processes after the
// registration checks of the procurement files; the funding source of
// record 16 in seven characters.
// Unlike 2024: record 10 of 41 fields (no second unit field, no dispute
// mode, the procurement law always "2"); the registration type "2" for any
// rectified process, where 2024 takes the court's type of a rectification
// in a later month than the homologation; body and unit by the shared rule,
// not from the year of homologation; the modalities by the process's own
// text, not the modality register. 2024 walks its own.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/AM/ABERLIC/AberturaMes.h"

namespace ABERLIC_2023_ {

using TValores = AberturaMes::TValores16;

const AberturaMes::TTabela16& k16()
{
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
        {.nome = "codFontRecursos", .tipo = u"TF", .tamanho = 7, .valor = Membro<&TValores::fonte>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return AberturaMes::Tabelas();
}

} // namespace ABERLIC_2023_

void TdmGera2023::GeraAM_ABERLIC()
{
    if (!Abrir_Arquivo_Licitacao())
        return;
    AberturaMes::Escrever(*this, listaItensRemessa, ABERLIC_2023_::k16());
    Fechar_Arquivo();
}
